#include "platform/render/device/device_texture.h"

#include "platform/render/device/context.h"

namespace {

void UploadPixels(const Texture& texture, std::vector<Color32> pixels) {
  for (Color32& pixel : pixels) {
    if (pixel.a == 255) continue;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = *channel * pixel.a / 255;
  }
  *texture.device = std::make_shared<DeviceTexture>();
  BindTexture(0, (*texture.device)->name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, pixels.data());
  if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);

  const GLint mipmapped =
      Context::IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
  const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? mipmapped : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

void DeviceTexture::Bind(const Texture* texture) {
  static const Texture white{1, 1, {Color32()}, false, false};
  if (texture && *texture->device) return BindTexture(0, (*texture->device)->name);
  if (!texture || texture->pixels.empty()) return Bind(&white);
  UploadPixels(*texture, texture->pixels);
}

void DeviceTexture::TakeOver(Texture& texture) {
  std::vector<Color32> pixels = std::exchange(texture.pixels, {});
  if (!*texture.device && !pixels.empty()) UploadPixels(texture, std::move(pixels));
}

void DeviceTexture::GiveBack(Texture& texture) {
  if (!texture.pixels.empty() || !*texture.device) return;
  const GlObject reader(GlObject::Kind::kFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, reader);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         (*texture.device)->name, 0);
  texture.pixels.resize(static_cast<size_t>(texture.width) * texture.height);
  glReadPixels(0, 0, texture.width, texture.height, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.pixels.data());
  for (Color32& pixel : texture.pixels) pixel = Unpremultiplied(pixel);
}
