#pragma once

#include <memory>

#include "platform/core/color.h"

struct Texture;

/// What is painted over a sky's gradient. The hills and rooftops are the same in every one.
struct Panorama {
  Color horizon;
  Color cloud;
  Color cloudShade;
  Color farHills;
  Color nearHills;
  Color disc;   // the sun or the moon
  Vec2 discAt;  // heading and elevation, in degrees
  int clouds = 17;
  bool night = false;  // stars, a crescent and lit windows
  int seed = 1;
};

std::shared_ptr<Texture> PaintPanorama(const Panorama& panorama);
