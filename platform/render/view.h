#pragma once

#include <array>
#include <span>

#include "platform/core/math.h"
#include "platform/scene/object.h"

class Interior;
class Renderer;
struct Sphere;

/// The space that a projection takes in.
class Frustum {
 public:
  Frustum() = default;
  explicit Frustum(const Mat4& worldToClip);

  bool Touches(Vec3 center, float radius) const;
  bool Touches(const Bounds& box) const;

 private:
  std::array<Vec4, 6> planes_;
};

/// What one camera sees at one moment.
struct View {
  Vec3 position;
  Vec3 right = kRight;
  Vec3 up = kUp;
  Vec3 forward = kForward;
  Mat4 worldToClip;
  Frustum frustum;
  float nearClip = 0;
  float farClip = 0;
  float halfHeight = 1;  // of the picture, one metre ahead
  LayerMask layers;
  Ref<Object> hidden;
  const Interior* room = nullptr;  // that the camera is in

  /// By layer, distance, frustum and room; `extent` is the renderer's own, or a little more.
  bool Sees(const Renderer& renderer, const Sphere& extent) const;
  /// How far it sees things that are in `other`, or outdoors when that is null.
  float ReachInto(const Interior* other) const;

  /// One for each running camera that draws anything, as they stood at the end of the last frame.
  static std::span<const View> Latest();
  static void NoteLatest();
};
