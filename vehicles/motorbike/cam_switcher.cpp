/*
 * Runs two cameras, one active at a time, after each frame's updates. A button picks between the
 * orbit and the chase camera; the active one is placed from the target's drawn position and then
 * checked for obstacles. The orbit camera eases towards angles that the player sets, while the
 * chase camera trails the target's heading and height.
 */
#include "vehicles/motorbike/cam_switcher.h"

#include "platform/kits/touch/touch_controls.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "vehicles/motorbike/control_hub.h"

namespace {

/// A critically damped spring that arrives in about `seconds`.
void SmoothTowards(float& value, float& velocity, float goal, float seconds) {
  // The time must not be zero. The exponential keeps the motion stable at uneven frame rates.
  const float rate = 2 / seconds;
  const float decay = std::exp(-rate * Time::Delta());
  // Needs the old velocity and value, so it comes before both are updated.
  const float swing = (velocity + rate * (value - goal)) * Time::Delta();
  velocity = (velocity - rate * swing) * decay;
  value = goal + (value - goal + swing) * decay;
}

}  // namespace

void camSwitcher::OnStart() {
  outsideControls = controlHub::Find();
  ctrlHub = outsideControls->Owner();
  if (const auto body = Get<RigidBody>()) body->frozenRotation = RigidBody::kAllAxes;
  currentTargetAngle = cameraTarget->EulerAngles().z;
}

void camSwitcher::Follow(Object& target) {
  cameraTarget = target;
  const Quat heading = Euler(0, target.EulerAngles().y, 0);
  // Set at once, without easing, so the camera doesn't sweep over from the old target.
  backCamera->Owner().SetPose(target.Position() + heading * Vec3(0, height, -dist), heading);
}

void camSwitcher::OnAfterFrame() {
  if (TouchControls::Pressed("Y")) camType = !camType;
  const Vec3 target = cameraTarget->DrawnMatrix()[3];
  if (camType) {
    Use(*aroundCamera, *backCamera);
    Orbit(target);
  } else {
    Use(*backCamera, *aroundCamera);
    Chase(target);
  }
  Object& eye = currentCamera->Owner();
  // Done last so that it covers both cameras. Chase eases its height from this corrected position
  // in the next frame.
  eye.SetPosition(Physics::ClearReach(target, eye.Position(), 0.2f, Layer::Default));
}

void camSwitcher::Use(Camera& camera, Camera& other) {
  other.SetEnabled(false);
  other.Owner().SetActive(false);
  camera.SetEnabled(true);
  camera.Owner().SetActive(true);
  currentCamera = camera;
}

void camSwitcher::Orbit(Vec3 target) {
  x += TouchControls::Axis("Mouse X") * xSpeed;
  // Only the pitch is limited; the yaw may grow without end, so the player can circle freely.
  y = Clamp(y - TouchControls::Axis("Mouse Y") * ySpeed, yMinLimit, yMaxLimit);
  SmoothTowards(xSmooth, xVelocity, x, smoothTime);
  SmoothTowards(ySmooth, yVelocity, y, smoothTime);
  distance = Clamp(distance * (1 + Input::Axis("Mouse ScrollWheel")), distanceMin, distanceMax);

  Object& eye = aroundCamera->Owner();
  eye.SetLocalEuler({ySmooth, xSmooth, 0});
  // The forward direction depends on the angles set just above, so the order matters.
  eye.SetPosition(target - eye.Forward() * distance);
}

void camSwitcher::WidenWithThrottle() {
  constexpr float kRestingView = 60;
  float& view = backCamera->fieldOfView;
  // Full throttle widens by 20 degrees a second while the return takes back 10, so 60 to 85 takes
  // about 2.5 seconds.
  view = Clamp(view + outsideControls->Vertical * 20 * Time::Delta(), 50, 85);
  if (view < kRestingView) view += 10 * Time::Delta();
  if (view > kRestingView) view -= 10 * Time::Delta();
}

void camSwitcher::Chase(Vec3 target) {
  WidenWithThrottle();
  Object& eye = backCamera->Owner();
  const Mat4 drawn = cameraTarget->DrawnMatrix();
  const Vec3 angles = EulerAnglesOf(LookRotation(drawn[2], drawn[1]));
  // Covers a share of the remaining turn, about 5% a frame at 60 frames a second, so the camera
  // swings in behind after a bend.
  const float yaw = LerpAngle(eye.EulerAngles().y, angles.y, 3 * Time::Delta());
  Vec3 position = target - Euler(0, yaw, 0) * kForward * dist;
  position.y = Lerp(eye.Position().y, target.y + height, 2 * Time::Delta());
  // Takes a tenth of the bike's roll: 30 degrees tilt the view by 3.
  currentTargetAngle = DeltaAngle(0, angles.z) / 10;
  eye.SetPose(position, Euler(height * 10, yaw, currentTargetAngle));
}
