#pragma once

#include "platform/render/device/draw_queue.h"

/// The depths that the sun sees of the ground just ahead of a camera.
class ShadowMap {
 public:
  ShadowMap();

  /// Chooses the patch of ground, and gives the sun's view of it.
  Onlooker Aim(const View& view, Vec3 toSun) const;
  void BindForDrawing() const;
  void BindForReading() const;

  /// From the world to the map's texture coordinates and depth.
  static Mat4 Lookup(const Onlooker& sun);

 private:
  int size_;
  GlObject depths_{GlObject::Kind::kTexture};
  GlObject framebuffer_{GlObject::Kind::kFramebuffer};
};
