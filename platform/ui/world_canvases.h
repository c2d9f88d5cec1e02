#pragma once

#include <span>

#include "platform/core/math.h"

class Canvas;
class Object;

/// A canvas in the world, and where it is drawn.
struct PlacedCanvas {
  const Canvas* canvas;
  float depth;  // metres ahead of the eye
  Mat4 toWorld;
};

/// Those near enough to read, from far to near. Valid until the next call.
std::span<const PlacedCanvas> PlaceWorldCanvases(const Object& eye);
