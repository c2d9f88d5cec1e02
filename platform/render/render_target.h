#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/texture.h"

/// An off-screen image with 8-bit RGBA colour and 24-bit depth that a camera can draw into.
class RenderTarget {
 public:
  RenderTarget(int width, int height) : size_(width, height) {}
  /// One that is `scale` times the screen's size, and stays so when the window is resized.
  explicit RenderTarget(float scale) : scale_(scale) {}

  /// At least one pixel each way.
  glm::ivec2 Size() const;
  /// What was last drawn into it; black if nothing was.
  Texture ReadPixels() const;
  /// Frees the device's copy. Drawing into it makes a new one.
  void Release() { device.reset(); }

  mutable std::shared_ptr<class Framebuffer> device;

 private:
  glm::ivec2 size_{0};
  float scale_ = 0;
};

/// Steps that a camera runs after it has drawn everything.
struct CommandList {
  std::string name;
  /// Each is stretched over the screen.
  std::vector<std::shared_ptr<RenderTarget>> copiesToScreen;
};
