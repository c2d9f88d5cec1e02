#pragma once

#include <filesystem>

#include "platform/render/texture.h"

class QuadList;

/// The drawing end of the frame. No graphics device is touched until a picture is wanted: by a
/// window, or by a call here, which then opens one off screen.
class Graphics {
 public:
  /// Of the last picture, counting every pass.
  struct Work {
    int draws = 0;
    int triangles = 0;
  };

  /// Fills the list that is laid over each picture: the canvases.
  static inline void (*paintOverlay)(QuadList&) = nullptr;

  /// Draws the screen as the world stands and gives its pixels. Time does not matter here, so it
  /// looks as it would on a graphics card, whatever the device.
  static Texture Snapshot();
  /// The same, but at the quality that a window gets on this device.
  static Texture SnapshotAsShown();
  /// Draws the screen as a window would show it, and waits until the device has finished.
  static void DrawAndWait();
  /// Before the next picture that is shown, has the device take in all that the world holds, so
  /// that the wait falls on a loading screen and not on the first sight of each thing.
  static void PrepareWorld();
  /// For whoever reads a texture that the device may have taken in.
  static void RecallPixels(Texture& texture);
  static Work LastWork();
  /// Since launch, counting those that the render interval allows but nobody looks at.
  static int FramesRendered();

  // For the engine.
  static void EndFrame();
  static void Shutdown();
};

/// Makes missing folders. Logs why when it fails.
[[nodiscard]] bool SavePng(const Texture& picture, const std::filesystem::path& file);
