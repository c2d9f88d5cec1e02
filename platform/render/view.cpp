/*
 * Decides what a camera sees. NoteLatest takes a view from each camera whose mask differs from a
 * default LayerMask, and Latest lends them out until the next NoteLatest refills the list. Sees
 * tests distance, layer, frustum, hidden object and, last, the rooms.
 */
#include "platform/render/view.h"

#include "platform/render/camera.h"
#include "platform/render/interior.h"
#include "platform/render/renderer.h"

namespace {

std::vector<View> latest;

}  // namespace

Frustum::Frustum(const Mat4& worldToClip) {
  const Mat4 rows = glm::transpose(worldToClip);
  for (int axis = 0; axis < 3; ++axis) {
    // Inside the picture -w <= x <= w, so w + x and w - x are both at least 0: two planes for each
    // axis, facing inward.
    planes_[axis * 2] = rows[3] + rows[axis];
    planes_[axis * 2 + 1] = rows[3] - rows[axis];
  }
  // Unit normals turn the plane equations into distances that can be compared with a radius.
  for (Vec4& plane : planes_) plane /= Length(Vec3(plane));
}

bool Frustum::Touches(Vec3 center, float radius) const {
  return std::ranges::all_of(
      planes_, [&](const Vec4& plane) { return Dot3(plane, center) + plane.w >= -radius; });
}

bool Frustum::Touches(const Bounds& box) const {
  const Vec3 center = box.Center();
  const Vec3 half = box.Size() / 2.0f;
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    // The box's reach along the normal: half sizes (1, 2, 3) against the normal (0, 1, 0) give 2.
    return Dot3(plane, center) + plane.w >= -Dot3(glm::abs(Vec3(plane)), half);
  });
}

bool View::Sees(const Renderer& renderer, const Sphere& extent) const {
  const float distance = Distance(position, extent.center) - extent.radius;
  return distance < std::min(farClip, renderer.drawDistance) &&
         layers.Has(renderer.Owner().GetLayer()) && frustum.Touches(extent.center, extent.radius) &&
         !(hidden && renderer.Owner().IsUnder(*hidden)) && distance < ReachInto(renderer.Room());
}

float View::ReachInto(const Interior* other) const {
  if (other == room) return farClip;
  // Sees then fails at any distance, even from inside the extent.
  if (other && other->DistanceTo(position) > other->seenFrom) return -kInfinity;
  return room ? std::min(farClip, room->outlook) : farClip;
}

std::span<const View> View::Latest() { return latest; }

void View::NoteLatest() {
  latest.clear();
  for (const Camera* camera : Camera::All()) {
    if (camera->cullingMask != LayerMask()) latest.push_back(camera->CurrentView());
  }
}
