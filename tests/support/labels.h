#pragma once

#include "platform/ui/widget.h"

class Camera;
class Canvas;

/// Where the plate of the text on a canvas in the world is drawn, from 0 to 1 across the view of
/// the camera, and how far ahead of it.
struct DrawnPlate {
  Rect seen;
  float depth;
};
DrawnPlate PlateThrough(const Camera& camera, const Canvas& canvas);
