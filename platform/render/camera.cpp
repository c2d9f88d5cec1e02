/*
 * Keeps the list of running cameras and converts between world, viewport and screen points. The
 * conversions all rest on HalfSize, the extent of the picture one metre ahead, so they agree with
 * each other. CurrentView gathers pose, projection and culling data into the one View that a
 * picture is drawn from.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/interior.h"
#include "platform/render/render_target.h"
#include "platform/render/screen.h"
#include "platform/render/view.h"

namespace {

std::vector<Camera*> running;

/// Half the picture's width and height, one metre ahead.
Vec2 HalfSize(const Camera& camera) {
  // At 60 degrees the half height is tan 30, about 0.577; an aspect of 2 makes the half width
  // 1.155.
  return Vec2(camera.Aspect(), 1) * std::tan(Radians(camera.fieldOfView) / 2);
}

}  // namespace

Ref<Camera> Camera::Main() {
  for (Camera* camera : All()) {
    if (camera->Owner().HasTag("MainCamera")) return camera;
  }
  return nullptr;
}

std::span<Camera* const> Camera::All() {
  // Sorted at each call, because `order` may change while a camera runs. The serial settles ties.
  std::ranges::sort(running, {}, [](Camera* c) { return std::pair(c->order, c->Serial()); });
  return running;
}

void Camera::OnEnabled() { running.push_back(this); }
void Camera::OnDisabled() { std::erase(running, this); }

float Camera::Aspect() const {
  const Vec2 size = target ? Vec2(target->Size()) : Screen::Size();
  return size.x / size.y;
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  return ViewportPointToRay(point / Screen::Size());
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
  const Vec3 ahead((point * 2.0f - 1.0f) * HalfSize(*this), 1);
  return {ViewportToWorld({point, nearClip}), Normalized(Owner().DirectionToWorld(ahead))};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  // z is 1 here, so scaling by point.z gives a depth along the forward axis, not a length along
  // the ray.
  const Vec3 ahead((Vec2(point) * 2.0f - 1.0f) * HalfSize(*this), 1);
  return Owner().Position() + Owner().DirectionToWorld(ahead * point.z);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 local = Owner().DirectionToLocal(point - Owner().Position());
  // A point level with the camera has no projection, and dividing by its z would fail. Points
  // behind come out mirrored with a negative z, so check z before using x and y.
  if (local.z == 0) return {};
  return {Vec2(local) / (HalfSize(*this) * local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  return WorldToViewport(point) * Vec3(Screen::Size(), 1);
}

View Camera::CurrentView() const {
  // Built from position and rotation alone, so the object's scale does not distort the view.
  const Mat4 pose = Owner().DrawCorrection() * Compose(Owner().Position(), Owner().Rotation());
  const Mat4 worldToClip =
      glm::perspective(Radians(fieldOfView), Aspect(), nearClip, farClip) * glm::inverse(pose);
  return {.position = pose[3],
          .right = pose[0],
          .up = pose[1],
          .forward = pose[2],
          .worldToClip = worldToClip,
          .frustum = Frustum(worldToClip),
          .nearClip = nearClip,
          .farClip = farClip,
          .halfHeight = HalfSize(*this).y,
          .layers = cullingMask,
          .hidden = hidden,
          .room = Interior::At(pose[3])};
}
