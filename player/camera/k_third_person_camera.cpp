#include "player/camera/k_third_person_camera.h"

#include "foundation/records/launch_app.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace {

constexpr float kWallGap = 0.2f;
constexpr float kInsideTheHead = 0.3f;  // metres from the pivot
constexpr float kHighAltitude = 15;
constexpr float kNewcomersLowestPitch = -20;

float ClampAngle(float angle, float low, float high) {
  return Clamp(std::fmod(angle, 360.0f), low, high);
}

}  // namespace

Ref<kThirdPersonCamera> kThirdPersonCamera::instance() {
  static Ref<kThirdPersonCamera> found;
  if (!found) found = Object::FindComponent<kThirdPersonCamera>();
  return found;
}

void kThirdPersonCamera::Init() {
  if (!target) return;
  if (LaunchApp::counter < LaunchApp::CHECK_CNT && LaunchApp::counterAd < LaunchApp::CHECK_CNT_AD) {
    yMinLimit = kNewcomersLowestPitch;
  }
  // A ride calls this again, when the near plane may be the one for flying high.
  if (!_camera) camera_near = Get<Camera>()->nearClip;
  _camera = Get<Camera>();
  currentTarget = target;
  currentTargetPos = target->Position() + kUp * offSetPlayerPivot;
  if (!targetLookAt) targetLookAt = Object::Create("targetLookAt");
  targetLookAt->SetPose(target->Position(), target->Rotation());
  mouseY = DeltaAngle(0, target->EulerAngles().x);
  mouseX = target->EulerAngles().y;
  distance = defaultDistance;
  currentHeight = height;
}

void kThirdPersonCamera::SetMainTarget(Ref<Object> newTarget) {
  target = newTarget;
  Init();
}

void kThirdPersonCamera::SetTarget(Ref<Object> newTarget) {
  currentTarget = newTarget ? newTarget : target;
}

Ray kThirdPersonCamera::ScreenPointToRay(Vec2 point) const {
  return Get<Camera>()->ScreenPointToRay(point);
}

void kThirdPersonCamera::RotateCamera(float x, float y) {
  movementSpeed = {x, -y};
  if (lockCamera) {
    const Vec3 angles = currentTarget->Root().LocalEuler();
    mouseY = angles.x;
    mouseX = angles.y;
    return;
  }
  mouseY = ClampAngle(mouseY - yMouseSensitivity * y, yMinLimit, yMaxLimit);
  mouseX = ClampAngle(mouseX + xMouseSensitivity * x, xMinLimit, xMaxLimit);
}

void kThirdPersonCamera::OnPhysicsStep() {
  if (updateMode == UpdateMode::FIX_UPDATE) UpdateCamera();
}

void kThirdPersonCamera::OnAfterFrame() {
  if (updateMode == UpdateMode::LATE_UPDATE) UpdateCamera();
}

void kThirdPersonCamera::UpdateCamera() {
  if (!target || !targetLookAt) return;
  Owner().SetInterpolated(updateMode == UpdateMode::FIX_UPDATE);
  CameraMovement();
  // Backed against a wall the camera comes up close behind the player, who is hidden only once
  // the camera would be inside the head.
  const bool crowded = distance < kInsideTheHead;
  _camera->hidden = crowded ? target : nullptr;
  _camera->nearClip = target->Position().y > kHighAltitude ? camera_near_h : camera_near;
}

void kThirdPersonCamera::CameraMovement() {
  if (!currentTarget) return;
  distance = Lerp(distance, defaultDistance, smoothFollow * Time::Delta());
  cullingDistance = Lerp(cullingDistance, distance, Time::Delta());
  Object& orbit = *targetLookAt;
  const Vec3 direction = Normalized(forward * orbit.Forward() + rightOffset * orbit.Right());

  currentTargetPos = TargetPosition() + kUp * offSetPlayerPivot;
  desired_cPos = currentTargetPos + kUp * height;
  CheckHeadRoom();
  PullIn(direction);

  const Vec3 offset = direction * distance;
  lookPoint = current_cPos + orbit.Forward() * 2.0f + orbit.Right() * Dot3(offset, orbit.Right());
  orbit.SetPose(current_cPos, Slerp(orbit.Rotation(), Euler(mouseY, mouseX, 0),
                                    smoothCameraRotation * Time::Delta()));
  Owner().SetPosition(current_cPos + offset);
  Owner().LookAt(lookPoint);
  movementSpeed = {};
}

// Between physics steps a free camera has to follow the target as it is drawn, or it judders.
Vec3 kThirdPersonCamera::TargetPosition() const {
  const bool asDrawn = !Time::InPhysicsStep() && !Owner().Parent();
  return asDrawn ? Vec3(currentTarget->DrawnMatrix()[3]) : currentTarget->Position();
}

void kThirdPersonCamera::CheckHeadRoom() {
  const auto roof = Physics::SphereCast({currentTargetPos, kUp}, checkHeightRadius,
                                        cullingHeight + kWallGap, BlockingLayers());
  if (!roof) return;
  cullingHeight =
      Lerp(height, cullingHeight, InverseLerp(height, cullingHeight, roof->distance - kWallGap));
}

void kThirdPersonCamera::PullIn(Vec3 direction) {
  float wantedHeight = height;
  if (const auto wall =
          CullingRayCast(desired_cPos, NearPlaneCorners(desired_cPos + direction * distance),
                         distance + kWallGap)) {
    distance = std::max(*wall - kWallGap, 0.0f);
    if (distance < defaultDistance) {
      wantedHeight = Lerp(cullingHeight, height, (*wall - cullingMinDist) / cullingMinDist);
    }
  }
  // Sitting down or taking aim moves the view instead of cutting to it.
  currentHeight = Lerp(currentHeight, wantedHeight, smoothFollow * Time::Delta());
  current_cPos = currentTargetPos + kUp * currentHeight;

  if (const auto wall = CullingRayCast(
          current_cPos, NearPlaneCorners(current_cPos + direction * distance), distance)) {
    distance = Clamp(*wall - kWallGap, 0, defaultDistance);
  }
}

// Whoever sits in a car sees out of it: its own body is no wall.
LayerMask kThirdPersonCamera::BlockingLayers() const {
  return currentTarget->Parent() ? cullingLayer.Without(Layer::Zarn) : cullingLayer;
}

kThirdPersonCamera::Corners kThirdPersonCamera::NearPlaneCorners(Vec3 point) const {
  const float halfHeight = _camera->nearClip * std::tan(Radians(_camera->fieldOfView / 2));
  const Vec3 up = targetLookAt->Up() * (halfHeight + clipPlaneMargin);
  const Vec3 right = targetLookAt->Right() * (halfHeight * _camera->Aspect() + clipPlaneMargin);
  const Vec3 middle = point + targetLookAt->Forward() * _camera->nearClip;
  return {middle - right - up, middle + right - up, middle - right + up, middle + right + up};
}

std::optional<float> kThirdPersonCamera::CullingRayCast(Vec3 from, const Corners& corners,
                                                        float length) {
  std::optional<float> nearest;
  for (const Vec3 corner : corners) {
    const auto hit =
        Physics::Raycast({from, corner - from}, nearest.value_or(length), BlockingLayers());
    if (hit) nearest = cullingDistance = hit->distance;
  }
  return nearest;
}
