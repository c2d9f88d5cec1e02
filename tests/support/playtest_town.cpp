/*
 * Drives the player of a running playtest by stick and drag, or sets the scene directly. Walk
 * takes corners from the navigation mesh, StickTowards turns each heading into a tilt relative to
 * the camera, and Frames lets the game move before the next reading. The Arrange methods skip play
 * and write poses, view, money, clock, inventory or window size. Code after a Fail call counts on
 * it not returning: PlayerObject, for one, dereferences straight after its check.
 */
#include "foundation/clock/time_manager.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/records/item_data.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "player/camera/k_third_person_camera.h"
#include "player/stats/status_manager.h"
#include "tests/support/playtest.h"

namespace {

constexpr float kCornerReach = 0.35f;  // metres
// Closer to a corner than this, Walk eases the stick in proportion: 1 away gives a tilt of 0.5,
// and from 0.6 inwards kGentlestTilt holds.
constexpr float kBrakingDistance = 2;
constexpr float kGentlestTilt = 0.3f;
constexpr int kFramesPerPlan = 10;
constexpr float kPatience = 1.2f;  // seconds without headway before a step aside
constexpr int kMostSidesteps = 8;
constexpr float kLongestWalk = 240;  // seconds

// Needs at least one camera, since back() on an empty list is undefined.
const Object& ViewPoint() { return Camera::All().back()->Owner(); }

float FlatDistance(Vec3 a, Vec3 b) { return Length(Flat(a - b)); }

// The height test keeps a spot on the floor above or below from counting as reached, however small
// the flat distance.
bool Near(Vec3 from, Vec3 goal, float reach) {
  return FlatDistance(from, goal) <= reach && std::abs(from.y - goal.y) < 2;
}

}  // namespace

Object& Playtest::PlayerObject() const {
  if (!PlayerLoad::player) Fail("there is no player");
  return *PlayerLoad::player;
}

Object& Playtest::Nearest(std::string_view name) const {
  const Vec3 here = PlayerObject().Position();
  Object* nearest = nullptr;
  const auto consider = [&](Object& object) {
    if (!object.Active() || object.Name() != name) return;
    // On a tie the object visited first stays.
    if (nearest && Distance(nearest->Position(), here) <= Distance(object.Position(), here)) return;
    nearest = &object;
  };
  for (Object* root : World::Roots()) root->Walk(consider);
  if (!nearest) Fail(fmt::format("nothing is called \"{}\"", name));
  return *nearest;
}

// Undoing the camera's yaw gives the direction in the camera's own axes: with the camera at yaw
// 90, a goal along world +x becomes stick (0, 1). Height is dropped and the length normalised, so
// `tilt` alone sets how far the stick goes.
void Playtest::StickTowards(Vec3 direction, float tilt) {
  const Vec3 local = Euler(0, -ViewPoint().EulerAngles().y, 0) * Normalized(Flat(direction));
  Stick(Vec2(local.x, local.z) * tilt);
}

// Plans afresh on each call and only sets the stick, so the caller runs the frames and calls
// again. Corners already underfoot are passed over; with none left, or no path, it heads straight
// for the goal.
void Playtest::SteerTowards(Vec3 goal) {
  const Vec3 here = PlayerObject().Position();
  const std::vector<Vec3> corners = NavMesh::FindPath(here, goal).corners;
  const auto next = std::ranges::find_if(
      corners, [&](Vec3 corner) { return FlatDistance(corner, here) > kCornerReach; });
  StickTowards((next == corners.end() ? goal : *next) - here);
}

// Drags, waits and measures again, because the camera may move as it turns. It stops within half a
// degree, or after 20 drags without failing.
void Playtest::LookAt(Vec3 point) {
  constexpr float kPixelsPerDegree = 4;
  const Vec2 start = Screen::Size() * Vec2(0.45f, 0.55f);
  for (int drag = 0; drag < 20; ++drag) {
    const Vec3 wanted = EulerAnglesOf(LookRotation(point - ViewPoint().Position()));
    const Vec3 angles = ViewPoint().EulerAngles();
    const Vec2 off(DeltaAngle(angles.y, wanted.y), -DeltaAngle(angles.x, wanted.x));
    if (Length(off) < 0.5f) return;
    // The drag scales with screen height: 10 degrees off takes 40 pixels at a height of 720 and 80
    // at 1440.
    Drag(start, start + off * kPixelsPerDegree * (Screen::Size().y / 720), 0.1f);
    Wait(0.2f);
  }
}

void Playtest::WalkTo(std::string_view name, float reach) { WalkTo(Ref(Nearest(name)), reach); }

void Playtest::WalkTo(Ref<Object> object, float reach) {
  // The position is read anew on each call, so a moving object is followed.
  Walk([object] { return object->Position(); }, reach, object->Name());
}

void Playtest::WalkTo(Vec3 point, float reach) {
  Walk([point] { return point; }, reach, fmt::format("({}, {}, {})", point.x, point.y, point.z));
}

void Playtest::Walk(const std::function<Vec3()>& goal, float reach, std::string_view name) {
  const auto here = [this] { return PlayerObject().Position(); };
  const auto giveUp = [&](std::string_view why) {
    const Vec3 at = here();
    Fail(fmt::format("{} {} at ({:.1f}, {:.1f}, {:.1f})", why, name, at.x, at.y, at.z));
  };
  const float deadline = Time::Now() + kLongestWalk;
  std::vector<Vec3> corners;
  Vec3 mark = here();
  float markTime = Time::Now();
  int sidesteps = 0;

  for (int frame = 0; !Near(here(), goal(), reach); ++frame) {
    // Frame 0 plans too, so `corners` is filled before its first use.
    if (frame % kFramesPerPlan == 0) corners = NavMesh::FindPath(here(), goal()).corners;
    if (corners.empty()) giveUp("there is no way to");
    while (corners.size() > 1 && Near(here(), corners.front(), kCornerReach)) {
      corners.erase(corners.begin());
    }
    // The path can end short of the goal, for instance beside something solid. That still counts
    // as arriving within `reach` + 2.
    if (corners.size() == 1 && Near(here(), corners.front(), kCornerReach)) {
      if (!Near(here(), goal(), reach + 2)) giveUp("the way ends short of");
      break;
    }
    const Vec3 ahead = corners.front() - here();
    StickTowards(ahead, Clamp(Length(Flat(ahead)) / kBrakingDistance, kGentlestTilt, 1));
    Frames();

    if (Time::Now() > deadline) giveUp("ran out of time on the way to");
    if (Time::Now() - markTime < kPatience) continue;
    // Headway is judged once per kPatience. Sidesteps alternate sides and grow longer, from 0.3 s
    // for the first to 1 s for the eighth; the ninth gives up. The count is not reset during a
    // walk.
    if (Distance(here(), mark) < 0.25f) {
      if (++sidesteps > kMostSidesteps) giveUp("stuck on the way to");
      StickTowards(Euler(0, sidesteps % 2 ? 80 : -80, 0) * ahead, 0.6f);
      Wait(0.2f + 0.1f * sidesteps);
    }
    mark = here();
    markTime = Time::Now();
  }
  Stick({});
  Wait(0.3f);
}

void Playtest::ArrangePlayerAt(Vec3 position, float yaw) {
  PlayerObject().SetPose(position, Euler(0, yaw, 0));
  // Speed from before the move would otherwise carry on at the new place.
  Player<RigidBody>()->SetVelocity({});
  kThirdPersonCamera::instance()->Init();
  Wait(0.3f);
}

void Playtest::ArrangePlayerNear(Ref<Object> object, float distance) {
  const Vec3 wanted = object->Position() + Flat(object->Forward()) * distance;
  // The spot in front of the object may be off the mesh, so the nearest ground is taken and the
  // yaw is worked out from there.
  const std::optional<Vec3> ground = NavMesh::Nearest(wanted, distance + 2);
  if (!ground) Fail(fmt::format("there is no ground near {}", object->Name()));
  ArrangePlayerAt(*ground, YawOf(object->Position() - *ground));
}

void Playtest::ArrangeView(Vec3 from, Vec3 at) {
  // The follow camera stays off afterwards, leaving the pose set here alone.
  kThirdPersonCamera::instance()->SetEnabled(false);
  Camera::Main()->Owner().SetPose(from, LookRotation(at - from));
  Frames(2);
}

void Playtest::ArrangeMoney(int yen) { StatusManager::money.SetValue(yen); }

void Playtest::ArrangeTime(int hour, int minute) {
  Manager<TimeManager>()->SetClock(hour, minute);
  Frames(2);
}

void Playtest::ArrangeItem(const std::string& itemId) {
  InventoryData::inventoryData.inventory.push_back(itemId);
}

void Playtest::ArrangeWindow(int width, int height) {
  Screen::Resize(width, height);
  Frames(2);
}
