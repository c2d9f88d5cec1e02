#pragma once

#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/ref.h"

/// A picture, as plain data: rows from the top, alpha not premultiplied. Nothing changes it once it
/// has been drawn, and from then on only the device may have its pixels: see
/// Graphics::RecallPixels.
struct Texture {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
  bool repeats = false;
  bool mipmaps = true;

  /// The renderer's own copy, made when the texture is first drawn.
  mutable Transient<std::shared_ptr<struct DeviceTexture>> device;
};

inline Color32 Unpremultiplied(Color32 pixel) {
  if (pixel.a == 0 || pixel.a == 255) return pixel;
  for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = *channel * 255 / pixel.a;
  return pixel;
}
