#pragma once

#include <epoxy/gl.h>

#include <span>

#include "platform/core/color.h"
#include "platform/render/graphics.h"

/// Owns one object of the device.
class GlObject {
 public:
  enum class Kind { kBuffer, kVertexArray, kTexture, kFramebuffer, kRenderbuffer, kProgram };

  explicit GlObject(Kind kind);
  GlObject(const GlObject&) = delete;
  ~GlObject();

  operator GLuint() const { return name_; }

 private:
  Kind kind_;
  GLuint name_ = 0;
};

/// Where each shader finds the parts of a vertex.
enum class Attribute : GLuint { kPosition, kNormal, kUv, kColor, kGlow };

/// Feeds an attribute from the bound buffer. Colours are bytes, and all else is floats.
void PointAttribute(Attribute attribute, size_t stride, size_t offset);
/// Feeds all of them from a bound buffer of Vertex.
void PointAtVertices();

template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& values, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), usage);
}

/// Binds the texture to unit 0 and gives it clamped storage of one level.
void Allocate(GLuint texture, GLenum format, glm::ivec2 size, GLint filter);
void BindTexture(int unit, GLuint texture);
void Switch(GLenum capability, bool on);
/// For a pass that lays flat pictures over one another.
void UseFlatState(bool blended);

/// From the bound 32-bit indices. Both add to the tally.
void DrawTriangles(size_t firstIndex, size_t indexCount);
void DrawScreenTriangle();
Graphics::Work& Tally();
/// Software GL fills no pixel until it is flushed. Called between draws, this has its threads fill
/// those of the triangles so far while this one goes on with the next.
void KeepDeviceBusy();

inline Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }
inline Vec4 Rgba(Color color) { return {Rgb(color), color.a}; }

/// A buffer of corners that is filled anew for each picture and drawn as quads.
class QuadStream {
 public:
  /// Leaves its vertex array and buffer bound.
  template <class Corner>
  void Fill(const std::vector<Corner>& corners) {
    Bind();
    Upload(GL_ARRAY_BUFFER, corners_, corners, GL_STREAM_DRAW);
    Reserve(corners.size() / 4);
  }
  void Bind() const { glBindVertexArray(array_); }
  static void Draw(size_t firstQuad, size_t count) { DrawTriangles(firstQuad * 6, count * 6); }

 private:
  void Reserve(size_t quads);

  GlObject array_{GlObject::Kind::kVertexArray};
  GlObject corners_{GlObject::Kind::kBuffer};
  GlObject indices_{GlObject::Kind::kBuffer};
  size_t capacity_ = 0;
};
