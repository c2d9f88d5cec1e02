#pragma once

#include <span>

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/object.h"

class Canvas;
class Object;

/// Keeps the speech bubbles and other texts in the world that settle on screen from being drawn
/// over its object's place on the screen: one that would cover it sinks below it.
class KeepsBubblesOut : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  static const std::vector<const KeepsBubblesOut*>& All();
};

/// A canvas in the world, and where it is drawn.
struct PlacedCanvas {
  const Canvas* canvas;
  float depth;  // metres ahead of the eye
  Mat4 toWorld;
};

/// Those near enough to read, from far to near. Valid until the next call. The screen's edges and
/// keep-outs count only when the eye is a camera.
std::span<const PlacedCanvas> PlaceWorldCanvases(const Object& eye);
