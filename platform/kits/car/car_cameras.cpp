/*
 * Films a car from one of three views, placing the camera after the frame's other work. Follow
 * measures the car once and resets the swing, the reach and the glance, which OnAfterFrame and
 * Chase then carry from frame to frame. The roadside view borrows its place from a CarFixedCamera,
 * which keeps its stand until the car is out of range or out of sight.
 */
#include "platform/kits/car/car_cameras.h"

#include "platform/core/enum_names.h"
#include "platform/kits/car/car_controller.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace {

constexpr float kSwingRate = 4;  // per second
constexpr float kClearance = 0.25f;

Bounds BodyOf(const Object& car) {
  Bounds body;
  for (const Ref<BoxCollider>& box : car.GetAllInChildren<BoxCollider>()) {
    if (box->IsTrigger()) continue;
    const Vec3 middle = car.PointToLocal(box->Owner().PointToWorld(box->Center()));
    body.Include(middle - box->Size() / 2.0f);
    body.Include(middle + box->Size() / 2.0f);
  }
  return body;
}

}  // namespace

Vec3 CarFixedCamera::StandFor(Vec3 subject, Vec3 heading) {
  // The stand begins at infinity, so the first call picks a new one.
  if (Distance(stand_, subject) < range && !Physics::Linecast(subject, stand_, Layer::Default)) {
    return stand_;
  }
  // With a range of 28 this is 19.6 ahead, 4 aside and 2 up, about 20 away, so a fresh stand is
  // within range.
  const Vec3 wanted = subject + heading * (range * 0.7f) + Cross(kUp, heading) * 4.0f + kUp * 2.0f;
  stand_ = Physics::ClearReach(subject, wanted, kClearance, Layer::Default);
  return stand_;
}

void CarChaseCamera::Follow(Ref<CarController> car) {
  car_ = car;
  if (!car) return;
  body_ = BodyOf(car->Owner());
  if (autoFocus) {
    distance = body_.Size().z * 1.3f;
    height = body_.max.y * 1.5f;
  }
  // Starting at the car's own yaw puts the camera straight behind it, with no swing round from the
  // last car.
  yaw_ = YawOf(car->Owner().Forward());
  reach_ = 1;
  glance_ = {};
  camera->fieldOfView = minFov;
  OnAfterFrame();
}

void CarChaseCamera::NextView() {
  view = kEnumValues<View>[(IndexOf(view) + 1) % kEnumCount<View>];
  if (view == View::kRoadside && !(roadside && roadside->Enabled())) view = View::kChase;
}

void CarChaseCamera::OnAfterFrame() {
  if (!car_) return;
  // Columns 3, 2 and 1 serve as the position, the forward and the up direction.
  const Mat4 drawn = car_->Owner().DrawnMatrix();
  const Vec3 position = drawn[3];
  const Quat rotation = LookRotation(drawn[2], drawn[1]);
  const float wantedFov = Lerp(minFov, maxFov, car_->Speed() / car_->topSpeed);
  camera->fieldOfView = Lerp(camera->fieldOfView, wantedFov, 3 * Time::Delta());

  Object& eye = camera->Owner();
  switch (view) {
    case View::kChase:
      return Chase(position, rotation);
    case View::kBonnet:
      return eye.SetPose(position + rotation * Vec3(0, body_.max.y * 0.85f, body_.max.z * 0.7f),
                         rotation * Euler(5, 0, 0));
    case View::kRoadside:
      eye.SetPosition(roadside->StandFor(position + kUp, Normalized(Flat(drawn[2]))));
      return eye.LookAt(position + kUp);
  }
}

void CarChaseCamera::LookAround() {
  constexpr float kDegreesPerUnit = 0.15f;
  glance_ +=
      Vec2(TouchControls::Axis("Mouse X"), -TouchControls::Axis("Mouse Y")) * kDegreesPerUnit;
  // Wrapping the sideways angle lets the glance return the short way round.
  glance_ = {DeltaAngle(0, glance_.x), Clamp(glance_.y, -10, 50)};
  // The glance returns faster the faster the car goes: at 50 km/h at a rate of 2 per second, and
  // at rest not at all.
  glance_ = Lerp(glance_, Vec2(), car_->Speed() / 25 * Time::Delta());
}

void CarChaseCamera::Chase(Vec3 position, Quat rotation) {
  LookAround();
  yaw_ = LerpAngle(yaw_, YawOf(rotation * kForward), kSwingRate * Time::Delta());
  const Vec3 focus = position + kUp * (body_.max.y * 0.9f);
  // The focus height is taken off again because the arm starts there. With a height of 2 and a
  // body top of 1.4, the focus is at 1.26 and the arm rises 0.74.
  const Vec3 arm =
      Euler(glance_.y, yaw_ + glance_.x, 0) * Vec3(0, height - body_.max.y * 0.9f, -distance);
  const Vec3 furthest = Physics::ClearReach(focus, focus + arm, kClearance, Layer::Default);
  const float clear = Distance(focus, furthest) / Length(arm);
  // A wall pulls the camera in at once, but it eases out again when the way clears.
  reach_ = std::min(clear, Lerp(reach_, 1, kSwingRate * Time::Delta()));
  camera->Owner().SetPose(focus + arm * reach_, LookRotation(-arm));
}
