/*
 * Moves textures between main memory and the device. Bind uploads on first use and keeps the
 * pixels; TakeOver uploads and lets them go; GiveBack reads them back when they are needed again.
 * UploadPixels does the work for the first two: it premultiplies, then builds the mipmaps on the
 * processor.
 */
#include "platform/render/device/device_texture.h"

#include <bit>

#include "platform/render/device/context.h"

namespace {

/// In place, to the next mipmap. Software GL would compile a shader and stop its threads for this.
void Halve(std::vector<Color32>& pixels, glm::ivec2& size) {
  const glm::ivec2 half = glm::max(size / 2, 1);
  // An odd side loses its middle line, which keeps both edges where they are.
  const auto blockAt = [](int index, int side) {
    return index * 2 + (side % 2 && index * 4 > side);
  };
  // In a picture one pixel wide or high the neighbour is the pixel itself, so the mean still has
  // four terms and reads nothing outside.
  const int right = size.x > 1 ? 1 : 0;
  const int below = size.y > 1 ? size.x : 0;
  for (int y = 0; y < half.y; ++y) {
    const Color32* row = &pixels[blockAt(y, size.y) * size.x];
    for (int x = 0; x < half.x; ++x) {
      const Color32* block = row + blockAt(x, size.x);
      Color32 mean;
      for (const auto channel : {&Color32::r, &Color32::g, &Color32::b, &Color32::a}) {
        // Adding 2 rounds to the nearest: a sum of 3 gives 5 / 4 = 1, where plain division would
        // give 0.
        mean.*channel = (block[0].*channel + block[right].*channel + block[below].*channel +
                         block[below + right].*channel + 2) /
                        4;
      }
      // Working in place is sound because each result lands no later in the array than the block
      // it came from, and later blocks lie further on.
      pixels[y * half.x + x] = mean;
    }
  }
  size = half;
}

void UploadPixels(const Texture& texture, std::vector<Color32> pixels) {
  for (Color32& pixel : pixels) {
    if (pixel.a == 255) continue;
    // Done before the halving, so that transparent pixels add no colour to the means. A channel of
    // 200 at alpha 128 becomes 100.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = *channel * pixel.a / 255;
  }
  *texture.device = std::make_shared<DeviceTexture>();
  BindTexture(0, (*texture.device)->name);
  glm::ivec2 size(texture.width, texture.height);
  // Enough levels to reach a single pixel: a 256 by 64 texture gets 9, for widths from 256 down to
  // 1.
  const int levels = texture.mipmaps ? std::bit_width<unsigned>(std::max(size.x, size.y)) : 1;
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
  for (int level = 0; level < levels; ++level) {
    if (level > 0) Halve(pixels, size);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
  }

  // Blending two mipmaps reads twice as many texels, which is costly when the processor does it.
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
  // Passes a copy, so the texture's own pixels stay as they were. The upload leaves it bound to
  // unit 0.
  UploadPixels(*texture, texture->pixels);
}

void DeviceTexture::TakeOver(Texture& texture) {
  std::vector<Color32> pixels = std::exchange(texture.pixels, {});
  // The pixels are gone either way; one that is already on the device is not uploaded again.
  if (!*texture.device && !pixels.empty()) UploadPixels(texture, std::move(pixels));
}

void DeviceTexture::GiveBack(Texture& texture) {
  // Pixels still in memory are kept, and without a device copy there is nothing to read.
  if (!texture.pixels.empty() || !*texture.device) return;
  const GlObject reader(GlObject::Kind::kFramebuffer);
  // This changes the framebuffer binding, so a caller in the middle of drawing has to bind its own
  // again.
  glBindFramebuffer(GL_FRAMEBUFFER, reader);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         (*texture.device)->name, 0);
  texture.pixels.resize(static_cast<size_t>(texture.width) * texture.height);
  glReadPixels(0, 0, texture.width, texture.height, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.pixels.data());
  // Undoes the premultiplying as far as rounding allows. A pixel with alpha 0 was stored as black,
  // so its former colour is lost.
  for (Color32& pixel : texture.pixels) pixel = Unpremultiplied(pixel);
}
