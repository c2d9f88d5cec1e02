#pragma once

#include "platform/ui/widget.h"

class Camera;

/// The root of a tree of widgets. Later children are drawn over earlier ones.
class Canvas : public Component {
 public:
  /// A screen canvas scales so that this much always shows; one side may show more.
  static constexpr Vec2 kReferenceSize{800, 450};

  /// In the world, a canvas unit is a unit of the object's local X and Y. The canvas is placed by
  /// its object's widget about that origin, reads from behind, and takes no pointer.
  bool inWorld = false;
  float worldSharpness = 6;  // pixels of text per canvas unit
  bool neverHidden = false;  // by what stands in front of it in the world
  /// One text that faces the camera: it grows with distance, makes way for nearer bubbles, stays
  /// whole on screen like `keptInView`, and is drawn in front of whoever it floats over.
  bool bubble = false;
  /// A text that slides to stay whole on screen and clear of the keep-outs, as long as what it
  /// floats over is in view.
  bool keptInView = false;
  Ref<Camera> worldCamera;
  int order = 0;  // on screen: higher is drawn later

  void OnEnabled() override;
  void OnDisabled() override;

  float PixelsPerUnit() const;
  Rect Area() const;

  /// Those that are running, back to front.
  static const std::vector<Canvas*>& All();
};

/// Makes the screen canvas of its object follow the window's width or height instead of fitting.
class CanvasScaler : public Component {
 public:
  float match = 0;  // 0 the width, 1 the height
};

/// That of the canvas which the object is on; 1 if it is on none.
float PixelsPerUnitOf(const Object& object);
