#include "player/camera/k_third_person_camera.h"

#include "foundation/records/launch_app.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace {

constexpr float kWallGap = 0.2f;
constexpr float kInsideTheHead = 0.12f;  // metres from the pivot
// Tried in turn, to either side: a view from behind that turns as little as it can.
constexpr float kAsideSteps[] = {30, 60, 90, 120, 150};  // degrees
constexpr float kAsideSpeed = 150;                       // degrees per second
// With less room than this where it looks from, it rises and looks down past her shoulder, all the
// way up with the second left.
constexpr float kCloseUp = 1.8f;  // metres
constexpr float kCramped = 0.5f;  // metres
// Craned up: high enough to see all of her, not so high that she is small.
constexpr float kCraneRise = 0.7f;      // metres
constexpr float kCranePitch = 50;       // degrees, looking down
constexpr float kCraneDistance = 1.0f;  // metres
constexpr float kCraneSpeed = 3.0f;     // of the whole way, per second
constexpr float kThin = 0.45f;          // metres to either side of something narrow
constexpr float kHeightSmoothing = 10;  // per second
constexpr float kLensRadius = 0.06f;
constexpr float kViewRadius = 0.12f;  // the near plane's reach, and a little more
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
  crane = 0;
  aside = 0;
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
  const bool crowded = distance < kInsideTheHead && crane < 0.5f;
  _camera->hidden = crowded ? target : nullptr;
  _camera->nearClip = target->Position().y > kHighAltitude ? camera_near_h : camera_near;
}

void kThirdPersonCamera::CameraMovement() {
  if (!currentTarget) return;
  currentTargetPos = TargetPosition() + kUp * offSetPlayerPivot;
  TurnAside();
  CraneOverHer();
  // Craned up, it also comes in close, to look down on her rather than from on high.
  const float wantedDistance =
      Lerp(defaultDistance, std::min(kCraneDistance, defaultDistance), crane);
  distance = Lerp(distance, wantedDistance, smoothFollow * Time::Delta());
  cullingDistance = Lerp(cullingDistance, distance, Time::Delta());
  const Quat view = ViewRotation();
  const Vec3 direction = Normalized(view * Vec3(rightOffset, 0, forward));

  desired_cPos = currentTargetPos + kUp * (height + crane * kCraneRise);
  CheckHeadRoom();
  PullIn(direction, view);

  const Vec3 offset = direction * distance;
  const Vec3 right = view * kRight;
  lookPoint = current_cPos + view * kForward * 2.0f + right * Dot3(offset, right);
  Object& orbit = *targetLookAt;
  orbit.SetPose(current_cPos, Slerp(orbit.Rotation(), Euler(mouseY, mouseX, 0),
                                    smoothCameraRotation * Time::Delta()));
  Owner().SetPosition(current_cPos + offset);
  Owner().LookAt(lookPoint);
  movementSpeed = {};
}

// Turned aside, the view swings round her as a whole; the crane tips it further down than the
// orbit. Both move smoothly by themselves and are not slowed again.
Quat kThirdPersonCamera::ViewRotation() const {
  const float tilt = crane * std::max(kCranePitch - mouseY, 0.0f);
  return Euler(0, aside, 0) * targetLookAt->Rotation() * Euler(tilt, 0, 0);
}

// Between physics steps a free camera has to follow the target as it is drawn, or it judders.
Vec3 kThirdPersonCamera::TargetPosition() const {
  const bool asDrawn = !Time::InPhysicsStep() && !Owner().Parent();
  return asDrawn ? Vec3(currentTarget->DrawnMatrix()[3]) : currentTarget->Position();
}

// Over her as she lies, or over her shoulder where no side has room, as far as the ceiling lets it.
void kThirdPersonCamera::CraneOverHer() {
  const Vec3 from = currentTargetPos + kUp * height;
  float wanted = [&] {
    if (lockCamera || !mayCrane) return 0.0f;
    if (lookDown) return 1.0f;
    return InverseLerp(std::min(kCloseUp, defaultDistance), kCramped, roomAside_);
  }();
  if (const auto roof =
          Physics::SphereCast({from, kUp}, kViewRadius, kCraneRise + kWallGap, BlockingLayers())) {
    wanted = std::min(wanted, std::max(roof->distance - kWallGap, 0.0f) / kCraneRise);
  }
  crane =
      MoveTowards(crane, wanted, (wanted > crane ? kCraneSpeed : kCraneSpeed / 2) * Time::Delta());
}

// Seated, or at a shower, with her back to a wall, a camera pulled in behind her would be inside
// her, and one raised over her would see only the crown of her head: it goes round her instead,
// level, to where there is room to see her and the way ahead.
void kThirdPersonCamera::TurnAside() {
  const auto [wanted, room] = WantedAside();
  roomAside_ = room;
  aside = MoveTowards(aside, wanted, (wanted == 0 ? kAsideSpeed / 2 : kAsideSpeed) * Time::Delta());
}

kThirdPersonCamera::Aside kThirdPersonCamera::WantedAside() const {
  const Vec3 from = currentTargetPos + kUp * height;
  const auto room = [&](float turn) { return RoomBehind(from, Euler(mouseY, mouseX + turn, 0)); };
  float best = 0, most = room(0);
  if (lockCamera || !mayTurnAside || lookDown) return {0, most};
  const float enough = std::min(kCloseUp, defaultDistance);
  if (most >= enough) return {0, most};
  // The side it has already gone to comes first, so that it never swings back through behind her.
  const float side = aside < 0 ? -1 : 1;
  const auto tryTurns = [&](float way) {
    for (const float step : kAsideSteps) {
      const float here = room(way * step);
      if (here >= enough) return std::optional(Aside{way * step, here});
      if (here > most) best = way * step, most = here;
    }
    return std::optional<Aside>();
  };
  if (const auto turn = tryTurns(side)) return *turn;
  if (aside != 0) return {best, most};
  if (const auto turn = tryTurns(-side)) return *turn;
  return {best, most};
}

// A fence bar, a lamp post or a trunk that merely passes behind her leaves room to either side of
// it, or above and below: it is looked past, not pulled in front of.
float kThirdPersonCamera::RoomBehind(Vec3 from, Quat turn) const {
  const Vec3 back = Normalized(turn * Vec3(rightOffset, 0, forward)) * defaultDistance;
  const float length = defaultDistance;
  const auto wall = NearestWall(from, NearPlaneCorners(from + back, turn), length);
  if (!wall) return length;
  if (Physics::CheckSphere(from + back, kViewRadius, BlockingLayers())) return *wall;
  const auto clear = [&](Vec3 offset) {
    return !Physics::Raycast({from + offset * kThin, back}, length, BlockingLayers());
  };
  const Vec3 right = turn * kRight;
  const Vec3 up = turn * kUp;
  const bool narrow = (clear(right) && clear(-right)) || (clear(up) && clear(-up));
  return narrow ? length : *wall;
}

void kThirdPersonCamera::CheckHeadRoom() {
  const auto roof = Physics::SphereCast({currentTargetPos, kUp}, checkHeightRadius,
                                        cullingHeight + kWallGap, BlockingLayers());
  if (!roof) return;
  cullingHeight =
      Lerp(height, cullingHeight, InverseLerp(height, cullingHeight, roof->distance - kWallGap));
}

void kThirdPersonCamera::PullIn(Vec3 direction, Quat view) {
  float wantedHeight = height;
  if (const auto wall =
          CullingRayCast(desired_cPos, NearPlaneCorners(desired_cPos + direction * distance, view),
                         distance + kWallGap)) {
    // A wall further off than the camera has drawn back to lets it go on drawing back smoothly.
    distance = std::clamp(*wall - kWallGap, 0.0f, distance);
    if (distance < defaultDistance) {
      wantedHeight = Lerp(cullingHeight, height, (*wall - cullingMinDist) / cullingMinDist);
    }
  }
  // Sitting down or taking aim moves the view instead of cutting to it; the crane eases itself.
  currentHeight = Lerp(currentHeight, wantedHeight, kHeightSmoothing * Time::Delta());
  current_cPos = currentTargetPos + kUp * (currentHeight + crane * kCraneRise);

  if (const auto wall = CullingRayCast(
          current_cPos, NearPlaneCorners(current_cPos + direction * distance, view), distance)) {
    distance = Clamp(*wall - kWallGap, 0, defaultDistance);
  }
  // The edge of a partition or a post can slip between the corner rays: a sweep of the near plane's
  // reach keeps the lens out of it.
  if (const auto edge =
          Physics::SphereCast({current_cPos, direction}, kLensRadius, distance, BlockingLayers())) {
    distance = std::min(distance, edge->distance);
  }
}

// Whoever sits in a car sees out of it: its own body is no wall.
LayerMask kThirdPersonCamera::BlockingLayers() const {
  return currentTarget->Parent() ? cullingLayer.Without(Layer::Zarn) : cullingLayer;
}

kThirdPersonCamera::Corners kThirdPersonCamera::NearPlaneCorners(Vec3 point, Quat view) const {
  const float halfHeight = _camera->nearClip * std::tan(Radians(_camera->fieldOfView / 2));
  const Vec3 up = view * kUp * (halfHeight + clipPlaneMargin);
  const Vec3 right = view * kRight * (halfHeight * _camera->Aspect() + clipPlaneMargin);
  const Vec3 middle = point + view * kForward * _camera->nearClip;
  return {middle - right - up, middle + right - up, middle - right + up, middle + right + up};
}

std::optional<float> kThirdPersonCamera::CullingRayCast(Vec3 from, const Corners& corners,
                                                        float length) {
  const auto nearest = NearestWall(from, corners, length);
  if (nearest) cullingDistance = *nearest;
  return nearest;
}

std::optional<float> kThirdPersonCamera::NearestWall(Vec3 from, const Corners& corners,
                                                     float length) const {
  std::optional<float> nearest;
  for (const Vec3 corner : corners) {
    const auto hit =
        Physics::Raycast({from, corner - from}, nearest.value_or(length), BlockingLayers());
    if (hit) nearest = hit->distance;
  }
  return nearest;
}
