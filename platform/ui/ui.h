#pragma once

#include "platform/ui/widget.h"

class QuadList;

/// Sends fingers to controls, and paints the canvases.
class Ui {
 public:
  /// The topmost graphic's object that catches a finger at this window pixel, if any.
  static Ref<Object> ObjectAt(Vec2 pixel);
  /// The object whose controls would get that finger.
  static Ref<Object> ControlAt(Vec2 pixel);
  /// Where an object of a screen canvas lies, in window pixels.
  static Rect PixelAreaOf(const Object& object);

  // For the engine.
  static void BeginFrame();
  static void Paint(QuadList& quads);
  static void Shutdown();
};
