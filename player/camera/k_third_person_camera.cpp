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
// With less room than this where it looks from, it goes round her where she stays, or rises over
// her as she lies, all the way up with the second left.
constexpr float kCloseUp = 1.8f;  // metres
constexpr float kCramped = 0.5f;  // metres
// Past her shoulder, from beside her head: far enough out to see her face on and the way ahead,
// all the way out by the time the pulled-in lens would be at the back of her head.
constexpr float kRoomForShoulder = 1.6f;  // metres behind her head
constexpr float kNoRoomBehind = 0.8f;     // metres
constexpr float kShoulderWidth = 0.5f;    // metres out from her head
constexpr float kShoulderRise = 0.25f;    // metres, to the height of her eyes
constexpr float kOverHerHead = 0.2f;      // metres more, crossing behind her
constexpr float kBetterSide = 0.15f;      // metres more room
constexpr float kCornered = 0.5f;         // metres out from her head, either way
constexpr float kLeastSide = 0.45f;       // metres: a side with less is closing in
// Quick enough to keep ahead of her as she backs into a wall, each frame a step of a few
// centimetres.
constexpr float kShoulderSpeed = 6.0f;  // of the whole way, per second
constexpr float kSideSpeed = 3.0f;      // metres per second
constexpr float kSteepest = 28;         // degrees down, unless the player tips it further
constexpr float kLookAhead = 1.4f;      // metres before her, where it looks past her head
// Craned up over her as she lies: high enough to see all of her, not so high that she is small.
constexpr float kCraneRise = 0.7f;      // metres
constexpr float kCranePitch = 50;       // degrees, looking down
constexpr float kCraneDistance = 1.0f;  // metres
constexpr float kCraneSpeed = 3.0f;     // of the whole way, per second
constexpr float kThin = 0.45f;          // metres to either side of something narrow
constexpr float kHeightSmoothing = 10;  // per second
constexpr float kLensRadius = 0.06f;
constexpr float kViewRadius = 0.12f;  // the near plane's reach, and a little more
// Beside her head the lens is near it: a wider view keeps her head from filling the picture and
// shows more of the room round her.
constexpr float kWideAngle = 80;  // degrees from bottom to top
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
  if (!_camera) {
    camera_near = Get<Camera>()->nearClip;
    fieldOfView_ = Get<Camera>()->fieldOfView;
  }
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
  shoulder = 0;
  sideShift_ = 0;
  cornered_ = false;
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
  _camera->fieldOfView = Lerp(fieldOfView_, kWideAngle, shoulder);
  // Backed against a wall the camera comes up close behind the player, who is hidden only once
  // the camera would be inside the head, not stepped out beside it or over it.
  const bool crowded = distance < kInsideTheHead && crane < 0.5f && shoulder < 0.5f;
  _camera->hidden = crowded ? target : nullptr;
  _camera->nearClip = target->Position().y > kHighAltitude ? camera_near_h : camera_near;
}

void kThirdPersonCamera::CameraMovement() {
  if (!currentTarget) return;
  currentTargetPos = TargetPosition() + kUp * offSetPlayerPivot;
  TurnAside();
  CraneOverHer();
  StepToShoulder();
  // Craned up, it also comes in close, to look down on her rather than from on high.
  // Beside her it stays near until it has eased back behind her.
  const float near = std::min(kCraneDistance, defaultDistance);
  const float wantedDistance = Lerp(Lerp(defaultDistance, near, crane), near, shoulder);
  distance = Lerp(distance, wantedDistance, smoothFollow * Time::Delta());
  cullingDistance = Lerp(cullingDistance, distance, Time::Delta());
  const Quat view = ViewRotation();
  const Vec3 direction = Normalized(view * Vec3(rightOffset, 0, forward));

  desired_cPos = currentTargetPos + kUp * (height + crane * kCraneRise) + ShoulderShift(view);
  CheckHeadRoom();
  PullIn(direction, view);

  const Vec3 offset = direction * distance;
  const Vec3 right = view * kRight;
  lookPoint = current_cPos + view * kForward * 2.0f + right * Dot3(offset, right);
  if (shoulder > 0) lookPoint = Lerp(lookPoint, PastHerHead(current_cPos + offset, view), shoulder);
  lookPoint = NoSteeperThanTheOrbit(current_cPos + offset, lookPoint);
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
    if (lockCamera) return 0.0f;
    if (lookDown) return 1.0f;
    if (!mayCrane) return 0.0f;
    return InverseLerp(std::min(kCloseUp, defaultDistance), kCramped, roomAside_);
  }();
  if (const auto roof =
          Physics::SphereCast({from, kUp}, kViewRadius, kCraneRise + kWallGap, BlockingLayers())) {
    wanted = std::min(wanted, std::max(roof->distance - kWallGap, 0.0f) / kCraneRise);
  }
  crane =
      MoveTowards(crane, wanted, (wanted > crane ? kCraneSpeed : kCraneSpeed / 2) * Time::Delta());
}

// Walking or standing with her back to a wall, a camera pulled in behind her would be inside her
// head, and one raised over her would see only its crown; turning round her would turn the way the
// stick sends her. Instead the lens steps out beside her head, level but for a little rise, keeping
// the player's yaw. It keeps to one side, and goes over to the other only as that one closes in.
void kThirdPersonCamera::StepToShoulder() {
  const bool allowed = mayLookPastShoulder && !lockCamera && !lookDown && crane < 0.01f;
  const Vec3 head = currentTargetPos + kUp * height;
  // The room where it looks from now, which while it goes round her is not yet the room it goes to.
  const float roomNow = RoomBehind(head, Euler(mouseY, mouseX + aside, 0));
  const float wanted = allowed ? InverseLerp(kRoomForShoulder, kNoRoomBehind, roomNow) : 0.0f;
  shoulder = MoveTowards(shoulder, wanted,
                         (wanted > shoulder ? kShoulderSpeed : kShoulderSpeed / 4) * Time::Delta());

  const Vec3 right = Normalized(Flat(Euler(0, aside, 0) * targetLookAt->Rotation() * kRight));
  const auto roomOn = [&](float side) { return RoomBeside(head, right * side); };
  const Quat turn = Euler(mouseY, mouseX + aside, 0);
  // How far from her head the lens gets out on a side: a wall behind that shoulder keeps it near.
  const auto clearance = [&](float side) {
    const float out = std::min(roomOn(side), kShoulderWidth);
    const float back = std::max(RoomBehind(head + right * (side * out), turn) - kWallGap, 0.0f);
    return std::hypot(out, back);
  };
  const float here = clearance(shoulderSide_), there = clearance(-shoulderSide_);
  // Still behind her it takes the side with more room; out beside her it goes over to the other
  // only once this one closes in, as when the player turns the view into the wall.
  const bool behindHer = shoulder < 0.1f && std::abs(sideShift_) < 0.02f;
  if (behindHer ? there > here + 0.05f : here < kLeastSide && there > here + kBetterSide) {
    shoulderSide_ = -shoulderSide_;
  }
  // Backed into a corner, with no room to either side either, it goes round her after all.
  if (aside == 0) cornered_ = allowed && shoulder > 0.3f && std::max(here, there) < kCornered;
  const float reach = std::min(roomOn(shoulderSide_), kShoulderWidth) * shoulder;
  sideShift_ = MoveTowards(sideShift_, shoulderSide_ * reach, kSideSpeed * Time::Delta());
  // A wall closing in at the side it is on brings it in at once, as pulling in does behind.
  const float onSide = sideShift_ < 0 ? -1 : 1;
  sideShift_ = onSide * std::min(std::abs(sideShift_), roomOn(onSide));
}

// A sweep finds what the lens would graze; a ray, what stands within the sweep's reach of her head,
// as a door jamb does while she stands in the doorway.
float kThirdPersonCamera::RoomBeside(Vec3 head, Vec3 side) const {
  const float length = kShoulderWidth + kWallGap;
  float room = kShoulderWidth;
  if (const auto wall = Physics::SphereCast({head, side}, kViewRadius, length, BlockingLayers())) {
    room = std::max(wall->distance + kViewRadius - kWallGap, 0.0f);
  }
  if (const auto wall = Physics::Raycast({head, side}, length, BlockingLayers())) {
    room = std::min(room, std::max(wall->distance - kWallGap, 0.0f));
  }
  return room;
}

// Pulled in, stepped aside or looking past her head, it never looks down on her more than the
// player has tipped the orbit, or than shows the way ahead in the upper part of the picture.
Vec3 kThirdPersonCamera::NoSteeperThanTheOrbit(Vec3 eye, Vec3 point) const {
  if (lookDown || crane > 0) return point;
  const Vec3 along = point - eye;
  const float steepest = Radians(std::max(kSteepest, mouseY));
  const float level = Length(Flat(along));
  const float lowest = -level * std::tan(steepest);
  return along.y >= lowest ? point : eye + Flat(along) + kUp * lowest;
}

// Between her head and the way ahead, nearer her head, which stays well in from the side.
Vec3 kThirdPersonCamera::PastHerHead(Vec3 eye, Quat view) const {
  const Vec3 head = currentTargetPos + kUp * (height + kShoulderRise);
  const Vec3 ahead = head + view * kForward * kLookAhead;
  const auto towards = [&](Vec3 point) { return Normalized(point - eye + Vec3(0, 1e-4f, 0)); };
  return eye + Normalized(towards(head) * 1.5f + towards(ahead)) * 2.0f;
}

// Going over to her other shoulder, it passes behind and over her head.
Vec3 kThirdPersonCamera::ShoulderShift(Quat view) const {
  return Normalized(Flat(view * kRight)) * sideShift_ +
         kUp * (shoulder * kShoulderRise + Crossing() * kOverHerHead);
}

float kThirdPersonCamera::Crossing() const {
  return shoulder * (1 - std::min(std::abs(sideShift_) / kShoulderWidth, 1.0f));
}

// Seated, or at a shower, with her back to a wall, a camera pulled in behind her would be inside
// her, and one raised over her would see only the crown of her head: it goes round her instead,
// level, to where there is room to see her and the way ahead.
void kThirdPersonCamera::TurnAside() {
  const auto [wanted, room] = WantedAside();
  roomAside_ = room;
  const float speed = (cornered_ ? 2 : 1) * (wanted == 0 ? kAsideSpeed / 2 : kAsideSpeed);
  aside = MoveTowards(aside, wanted, speed * Time::Delta());
}

kThirdPersonCamera::Aside kThirdPersonCamera::WantedAside() const {
  const Vec3 from = currentTargetPos + kUp * height;
  const auto room = [&](float turn) { return RoomBehind(from, Euler(mouseY, mouseX + turn, 0)); };
  float best = 0, most = room(0);
  if (lockCamera || !(mayTurnAside || cornered_) || lookDown) return {0, most};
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
    // Beside her head it stays level with it, to see her face rather than her shoulder.
    wantedHeight = Lerp(wantedHeight, height, shoulder);
  }
  // Sitting down or taking aim moves the view instead of cutting to it; the crane eases itself.
  currentHeight = Lerp(currentHeight, wantedHeight, kHeightSmoothing * Time::Delta());
  current_cPos =
      currentTargetPos + kUp * (currentHeight + crane * kCraneRise) + ShoulderShift(view);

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

// Of the scene's own view: widened beside her head, the view would otherwise change the room it
// judges by as it widens.
kThirdPersonCamera::Corners kThirdPersonCamera::NearPlaneCorners(Vec3 point, Quat view) const {
  const float halfHeight = _camera->nearClip * std::tan(Radians(fieldOfView_ / 2));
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
