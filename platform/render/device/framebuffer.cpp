/*
 * Keeps an image in textures that later passes can sample, with an optional multisampled twin that
 * takes the drawing. The twin's colour reaches its texture through Resolve, while its depth
 * follows when DepthTexture is asked for it. Reading and copying use the textures' side, so a
 * multisampled source has to be resolved first.
 */
#include "platform/render/device/framebuffer.h"

namespace {

constexpr GLsizei kSamples = 4;

}  // namespace

Framebuffer::Framebuffer(const Format& format) : format_(format) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  Allocate(color_, GL_RGBA8, format.size, GL_LINEAR);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  if (format.depth) {
    Allocate(depth_, GL_DEPTH_COMPONENT24, format.size, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  }
  if (!format.multisampled) return;
  samples_ = std::make_unique<Samples>();
  glBindFramebuffer(GL_FRAMEBUFFER, samples_->framebuffer);
  AttachSamples(samples_->color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  AttachSamples(samples_->depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void Framebuffer::AttachSamples(GLuint renderbuffer, GLenum storage, GLenum attachment) const {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, storage, Size().x, Size().y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

Framebuffer& Framebuffer::Fit(std::shared_ptr<Framebuffer>& slot, const Format& format) {
  // A reused framebuffer keeps its old contents. Replacing one leaves references from earlier
  // calls dangling unless someone else shares it.
  if (!slot || slot->format_ != format) slot = std::make_shared<Framebuffer>(format);
  return *slot;
}

void Framebuffer::BindForDrawing() {
  glBindFramebuffer(GL_FRAMEBUFFER, samples_ ? samples_->framebuffer : framebuffer_);
  glViewport(0, 0, Size().x, Size().y);
  // New drawing makes the depth texture stale, but only where there are samples to resolve.
  depthResolved_ = !samples_;
}

void Framebuffer::BlitFrom(GLuint source, GLbitfield what) {
  GLint drawing = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  glBlitFramebuffer(0, 0, Size().x, Size().y, 0, 0, Size().x, Size().y, what, GL_NEAREST);
  // GL_FRAMEBUFFER sets both targets, so reading also ends up at what was bound for drawing.
  glBindFramebuffer(GL_FRAMEBUFFER, drawing);
}

void Framebuffer::Resolve() {
  if (samples_) BlitFrom(samples_->framebuffer, GL_COLOR_BUFFER_BIT);
}

GLuint Framebuffer::DepthTexture() {
  // Without samples the flag is always true, so samples_ is not touched. With them, only the first
  // call after BindForDrawing pays for a blit.
  if (!std::exchange(depthResolved_, true)) BlitFrom(samples_->framebuffer, GL_DEPTH_BUFFER_BIT);
  return depth_;
}

void Framebuffer::CopyColorFrom(const Framebuffer& source) {
  BlitFrom(source.framebuffer_, GL_COLOR_BUFFER_BIT);
}

Texture Framebuffer::ReadPixels() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return ReadBoundPixels(Size());
}

Texture ReadBoundPixels(glm::ivec2 size) {
  Texture picture{size.x, size.y, std::vector<Color32>(size.x * size.y)};
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  const auto row = [&](int y) { return picture.pixels.begin() + y * size.x; };
  // GL gives the bottom row first, so rows trade places about the middle: of five, 0 and 1 swap
  // with 4 and 3, and 2 stays.
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  for (Color32& pixel : picture.pixels) pixel.a = 255;
  return picture;
}
