#pragma once

#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/ref.h"

/// A picture, as plain data: rows from the top, alpha not premultiplied.
struct Texture {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
  bool repeats = false;
  bool mipmaps = true;
  /// Raise it after changing the pixels of a texture that has been drawn.
  int revision = 0;

  /// The renderer's own copy, made when the texture is first drawn.
  mutable Transient<std::shared_ptr<struct DeviceTexture>> device;
};
