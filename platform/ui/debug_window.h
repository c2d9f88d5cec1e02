#pragma once

#include <string>
#include <vector>

#include "platform/ui/graphic.h"

class QuadList;

/// A modal window for developers, laid over everything. Whoever wants it describes it anew in each
/// frame, in units of a virtual screen from the top left corner.
class DebugWindow {
 public:
  static void Begin(const std::string& title, Vec2 virtualScreen, Vec2 corner, Vec2 size);
  /// Placed from the window's corner.
  static void Label(const std::string& text, Vec2 corner, Vec2 size, float fontSize, Color color);

  /// While it is, no finger reaches a canvas.
  static bool Open();
  /// This frame's title and labels.
  static std::vector<Text> Texts();

  // For the engine.
  static void Paint(QuadList& quads);
  static void Close();
  static void Shutdown();
};
