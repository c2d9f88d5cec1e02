#include "platform/render/device/device_texture.h"

#include "platform/render/device/context.h"

namespace {

void UploadPixels(const Texture& texture) {
  std::vector<Color32> pixels = texture.pixels;
  for (Color32& pixel : pixels) {
    if (pixel.a == 255) continue;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = *channel * pixel.a / 255;
  }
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
  if (!texture || texture->pixels.empty()) texture = &white;

  std::shared_ptr<DeviceTexture>& device = *texture->device;
  const bool stale = !device || device->revision != texture->revision;
  if (!device) device = std::make_shared<DeviceTexture>();
  BindTexture(0, device->name);
  if (!stale) return;
  device->revision = texture->revision;
  UploadPixels(*texture);
}
