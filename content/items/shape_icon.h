#pragma once

#include <memory>

#include "content/modelling/shape.h"

struct Sprite;

/// A picture of a shape as seen from -Z, outlined, on nothing. It is drawn without a graphics
/// device, so turn the shape to its best side first.
std::shared_ptr<Sprite> IconOf(const Shape& shape);
