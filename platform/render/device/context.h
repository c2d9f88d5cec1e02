#pragma once

#include "platform/core/math.h"

struct SDL_Window;

/// The process's one OpenGL ES 3 context. Opening it throws when that cannot be done.
class Context {
 public:
  static void OpenWindow(glm::ivec2 size, bool fullScreen);
  /// Opens one without a window, unless there is one.
  static void Require();
  /// For good: device objects that go later have nothing left to free.
  static void Close();

  static bool IsOpen();
  static bool HasWindow();
  /// The processor does the drawing.
  static bool IsSoftware();
  static SDL_Window* Handle();
  /// Shows what was drawn into the window.
  static void Present(int swapInterval);
};
