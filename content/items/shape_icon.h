#pragma once

#include <memory>

#include "content/modelling/shape.h"

struct Sprite;
struct Texture;

/// A picture of a shape as seen from -Z, outlined, on nothing. It is drawn without a graphics
/// device, so turn the shape to its best side first.
std::shared_ptr<Sprite> IconOf(const Shape& shape);

/// One of several shapes in a picture. A texture multiplies its colours, and may be partly clear.
struct IconLayer {
  Shape shape;
  std::shared_ptr<Texture> texture;
};

/// The same of what lies in `frame`, `pixels` across. Partly clear layers come last.
std::shared_ptr<Sprite> IconOf(std::span<const IconLayer> layers, const Bounds& frame, int pixels);
