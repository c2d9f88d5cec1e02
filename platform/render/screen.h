#pragma once

#include <filesystem>
#include <functional>

#include "platform/core/math.h"

/// In pixels from the screen's bottom left corner.
struct PixelRect {
  Vec2 min;
  Vec2 max;

  bool operator==(const PixelRect&) const = default;
};

/// What the game is shown on: the window or, without one, an image of the same size.
class Screen {
 public:
  static inline int targetFrameRate = 60;  // 0: no limit; ignored under vertical sync
  static inline int vSyncCount = 0;
  static inline int renderInterval = 1;  // 2 draws every second frame

  /// In real pixels, of which a high-DPI window has more than it has points.
  static int Width() { return size_.x; }
  static int Height() { return size_.y; }
  static Vec2 Size() { return size_; }
  /// The part that no notch or rounded corner covers: on the desktop, all of it.
  static PixelRect SafeArea() { return {{}, Size()}; }
  /// For the window, and for tests.
  static void Resize(int width, int height) { size_ = glm::max(glm::ivec2(width, height), 1); }

  /// Saves this frame as a PNG file once it is complete. A failure is logged, and `whenLost` runs.
  static void Capture(std::filesystem::path file, std::function<void()> whenLost = {});

 private:
  static inline glm::ivec2 size_{1280, 720};
};
