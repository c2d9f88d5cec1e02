/*
 * Wraps the global state of GL: ownership of object names, vertex layout, textures, blending, and
 * draw calls that count themselves. Several helpers act on whatever is bound and leave their own
 * bindings behind, so the order of calls matters.
 */
#include "platform/render/device/gl.h"

#include "platform/render/device/context.h"
#include "platform/render/mesh.h"

GlObject::GlObject(Kind kind) : kind_(kind) {
  switch (kind) {
    case Kind::kBuffer:
      glGenBuffers(1, &name_);
      break;
    case Kind::kVertexArray:
      glGenVertexArrays(1, &name_);
      break;
    case Kind::kTexture:
      glGenTextures(1, &name_);
      break;
    case Kind::kFramebuffer:
      glGenFramebuffers(1, &name_);
      break;
    case Kind::kRenderbuffer:
      glGenRenderbuffers(1, &name_);
      break;
    case Kind::kProgram:
      name_ = glCreateProgram();
      break;
  }
}

GlObject::~GlObject() {
  // Without a context no GL call may be made, and the names have gone with it.
  if (!Context::IsOpen()) return;
  switch (kind_) {
    case Kind::kBuffer:
      glDeleteBuffers(1, &name_);
      break;
    case Kind::kVertexArray:
      glDeleteVertexArrays(1, &name_);
      break;
    case Kind::kTexture:
      glDeleteTextures(1, &name_);
      break;
    case Kind::kFramebuffer:
      glDeleteFramebuffers(1, &name_);
      break;
    case Kind::kRenderbuffer:
      glDeleteRenderbuffers(1, &name_);
      break;
    case Kind::kProgram:
      glDeleteProgram(name_);
      break;
  }
}

void PointAttribute(Attribute attribute, size_t stride, size_t offset) {
  // Indexed by the values of Attribute, so both must keep the same order.
  constexpr GLint kComponents[] = {3, 3, 2, 4, 1};
  const auto slot = static_cast<GLuint>(attribute);
  const bool bytes = attribute == Attribute::kColor;
  glEnableVertexAttribArray(slot);
  // Bytes are also normalized, so a colour of 255 reaches the shader as 1.0.
  glVertexAttribPointer(slot, kComponents[slot], bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                        static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
}

void PointAtVertices() {
  PointAttribute(Attribute::kPosition, sizeof(Vertex), offsetof(Vertex, position));
  PointAttribute(Attribute::kNormal, sizeof(Vertex), offsetof(Vertex, normal));
  PointAttribute(Attribute::kUv, sizeof(Vertex), offsetof(Vertex, uv));
  PointAttribute(Attribute::kColor, sizeof(Vertex), offsetof(Vertex, color));
  PointAttribute(Attribute::kGlow, sizeof(Vertex), offsetof(Vertex, glow));
}

void Allocate(GLuint texture, GLenum format, glm::ivec2 size, GLint filter) {
  BindTexture(0, texture);
  // This storage is immutable: another size takes another texture, so Framebuffer::Fit builds a
  // whole new object.
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void BindTexture(int unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void UseFlatState(bool blended) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  Switch(GL_BLEND, blended);
  // Expects colours already multiplied by their alpha: half-transparent white has to arrive as 0.5
  // in all four channels.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Graphics::Work& Tally() {
  static Graphics::Work work;
  return work;
}

void KeepDeviceBusy() {
  constexpr int kTrianglesPerFlush = 8000;
  static int flushes = 0;
  const int due = Tally().triangles / kTrianglesPerFlush;
  // Going from 7900 triangles to 24100 raises the count from 0 to 3 but flushes once. If the tally
  // is set back, the count follows it down without a flush.
  if (std::exchange(flushes, due) < due && Context::IsSoftware()) glFlush();
}

void DrawTriangles(size_t firstIndex, size_t indexCount) {
  if (indexCount == 0) return;
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
  ++Tally().draws;
  Tally().triangles += static_cast<int>(indexCount / 3);
}

void DrawScreenTriangle() {
  // No vertex data is fed, so the vertex shader has to place the three corners itself.
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++Tally().draws;
  ++Tally().triangles;
}

void QuadStream::Reserve(size_t quads) {
  if (quads <= capacity_) return;
  // Doubling keeps a slowly growing stream from uploading at each step. The pattern does not
  // depend on the corners: quad 1 is 4, 5, 6, 4, 6, 7 whatever is drawn.
  capacity_ = quads * 2;
  std::vector<uint32_t> indices;
  for (uint32_t quad = 0; quad < capacity_; ++quad) {
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
  }
  // The vertex array remembers its index buffer, so Fill binds the array before it comes here.
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, indices, GL_STATIC_DRAW);
}
