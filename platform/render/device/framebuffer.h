#pragma once

#include <memory>

#include "platform/render/device/gl.h"

/// An image on the device to draw into and then read from.
class Framebuffer {
 public:
  struct Format {
    glm::ivec2 size;
    bool depth = false;
    bool multisampled = false;

    bool operator==(const Format&) const = default;
  };

  explicit Framebuffer(const Format& format);

  /// Gives the one in `slot`, after replacing it if it is missing or has another format.
  static Framebuffer& Fit(std::shared_ptr<Framebuffer>& slot, const Format& format);

  glm::ivec2 Size() const { return format_.size; }
  bool Multisampled() const { return format_.multisampled; }
  void BindForDrawing();
  /// Brings what was drawn into the two textures.
  void Resolve();
  GLuint ColorTexture() const { return color_; }
  GLuint DepthTexture();
  /// Replaces its colours with those of another of the same size.
  void CopyColorFrom(const Framebuffer& source);
  Texture ReadPixels() const;

 private:
  struct Samples {
    GlObject framebuffer{GlObject::Kind::kFramebuffer};
    GlObject color{GlObject::Kind::kRenderbuffer};
    GlObject depth{GlObject::Kind::kRenderbuffer};
  };

  void AttachSamples(GLuint renderbuffer, GLenum storage, GLenum attachment) const;
  void BlitFrom(GLuint source, GLbitfield what);

  Format format_;
  GlObject framebuffer_{GlObject::Kind::kFramebuffer};
  GlObject color_{GlObject::Kind::kTexture};
  GlObject depth_{GlObject::Kind::kTexture};
  std::unique_ptr<Samples> samples_;
  bool depthResolved_ = true;
};

/// Reads the bound framebuffer as an opaque picture.
Texture ReadBoundPixels(glm::ivec2 size);
