#include <gtest/gtest.h>

#include "content/town/town_plan.h"
#include "foundation/loading/player_load.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/view.h"
#include "player/camera/k_third_person_camera.h"
#include "player/movement/k_third_person_controller.h"
#include "tests/support/playtest.h"
#include "tests/support/staying.h"

namespace {

// The follow camera looks down no more than this by itself, with her own view level: the way ahead
// stays in the upper part of the picture and the floor by her in the lower.
constexpr float kSteepest = 30;  // degrees
// Her head's share of the picture's height, at most: a third of it is a close-up of her face.
constexpr float kLargestHead = 1.0f / 3;
constexpr float kHeadRadius = 0.12f;  // metres

/// Where it is drawn, between the physics steps in which it moves.
Vec3 Drawn(const Object& object) { return object.DrawnMatrix()[3]; }

/// Watches every frame for a view that hides the game: from inside her, from inside a wall, from
/// overhead, with her head out of the picture, or with a jump in or out.
class ViewWatch {
 public:
  explicit ViewWatch(Playtest& game) : game_(game) {
    game.afterFrame = [this] { Check(); };
  }
  ~ViewWatch() { game_.afterFrame = nullptr; }

  /// Watches while `play` runs and gives what went wrong, once each.
  std::string During(const std::function<void()>& play) {
    faults_.clear();
    lastAway_.reset();
    lastEye_.reset();
    watching_ = true;
    play();
    watching_ = false;
    return faults_;
  }

 private:
  struct Limb {
    Bone from, to;
    float radius;
  };

  void Check() {
    const Camera& camera = *Camera::Main();
    const Vec3 eye = Drawn(camera.Owner());
    Animator& body = *Player<Animator>();
    const Vec3 head = Drawn(*body.BoneObject(Bone::Head)) + kUp * 0.08f;
    const float lookingDown = Degrees(std::asin(-camera.Owner().Forward().y));
    // Beyond whatever the player has tipped it down to.
    const float steepest = std::max(kSteepest, kThirdPersonCamera::instance()->mouseY + 2);
    const Vec3 onScreen = camera.WorldToViewport(head);
    const float reach = Distance(eye, head);
    // Turning moves the camera round her but leaves it as far from her.
    const float away = Distance(eye, Drawn(game_.PlayerObject()));
    // Where it comes to rest, not where it passes on the way.
    const bool settled = lastEye_ && Distance(eye, *lastEye_) < 0.01f;
    const float headShare = kHeadRadius / (reach * std::tan(Radians(camera.fieldOfView / 2)));
    lastEye_ = eye;
    const char* fault = camera.hidden                               ? "hidden"
                        : Inside(body, eye)                         ? "inside her"
                        : Physics::CheckSphere(eye, 0.03f, kSolids) ? "in a solid"
                        : lookingDown > steepest                    ? "overhead"
                        : settled && headShare > kLargestHead       ? "too near"
                        : onScreen.z <= 0 || std::abs(onScreen.x - 0.5f) > 0.45f ||
                                std::abs(onScreen.y - 0.5f) > 0.47f
                            ? "head off screen"
                        : lastAway_ && std::abs(away - *lastAway_) > 0.25f ? "popped"
                                                                           : nullptr;
    lastAway_ = away;
    if (watching_ && fault && faults_.find(fault) == std::string::npos) {
      faults_ += fmt::format("{} ({:.2f} m, {:.0f}° down); ", fault, reach, lookingDown);
    }
  }

  // Her limbs as capsules round their bones, a little fuller than she is drawn.
  static bool Inside(Animator& body, Vec3 eye) {
    static constexpr Limb kLimbs[] = {
        {Bone::Hips, Bone::Neck, 0.2f},
        {Bone::Neck, Bone::Head, 0.16f},
        {Bone::LeftUpperLeg, Bone::LeftFoot, 0.11f},
        {Bone::RightUpperLeg, Bone::RightFoot, 0.11f},
        {Bone::LeftUpperArm, Bone::LeftHand, 0.08f},
        {Bone::RightUpperArm, Bone::RightHand, 0.08f},
    };
    return std::ranges::any_of(kLimbs, [&](const Limb& limb) {
      const Vec3 a = Drawn(*body.BoneObject(limb.from));
      const Vec3 b =
          Drawn(*body.BoneObject(limb.to)) + (limb.to == Bone::Head ? kUp * 0.1f : Vec3());
      const Vec3 along = b - a;
      const float t = Clamp(Dot3(eye - a, along) / std::max(Dot3(along, along), 1e-6f), 0, 1);
      return Distance(eye, a + along * t) < limb.radius;
    });
  }

  static constexpr LayerMask kSolids = {Layer::Default, Layer::Zarn, Layer::Sightline};
  Playtest& game_;
  bool watching_ = false;
  std::string faults_;
  std::optional<float> lastAway_;
  std::optional<Vec3> lastEye_;
};

/// Turns the view a little to either side and back, as a player looks about.
void LookAbout(Playtest& game) {
  for (const float turn : {-200.0f, 400.0f, -200.0f}) {
    game.Drag({640, 380}, {640 + turn, 380}, 0.8f);
    game.Wait(0.3f);
  }
}

TEST(CameraView, InTheSmallRoomsSheAndTheRoomStayInView) {
  Playtest game;
  game.StartNewGame();
  ViewWatch watch(game);
  const plan::Lot& home = plan::kPlayerHome;
  const plan::Lot& sushi = plan::kSushiBar;
  const struct {
    const char* name;
    const char* stay;  // where she sits, or null where she stands and backs away
    Vec3 at;
    float yaw;
  } places[] = {
      {"toilet", "Toilet", {}, 0},
      {"shower", "Shower_Base", {}, 0},
      {"bath", "Bath", {}, 0},
      {"sushi_register", "Register", sushi.ToWorld({0, 0, 2}), 0},
      // In the middle of each, turned round to go out again.
      {"toilet_standing", nullptr, home.ToWorld({0.3f, 0, 8.6f}), home.front.yaw + 180},
      {"bathroom_standing", nullptr, home.ToWorld({3.9f, 0, 8.6f}), home.front.yaw + 180},
      {"sushi_behind_counter", nullptr, sushi.ToWorld({-1, 0, sushi.size.z - 1.5f}),
       sushi.front.yaw + 90},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.name);
    if (place.stay) {
      if (place.at != Vec3()) game.ArrangePlayerAt(place.at);
      Use(game, place.stay);
    } else {
      game.ArrangePlayerAt(place.at, place.yaw);
    }
    // Level, the way she faces.
    const Object& player = game.PlayerObject();
    game.LookAt(player.Position() + Flat(player.Forward()) * 30.0f + kUp * 1.2f);
    game.Wait(1);
    // Seated she is watched while the view settles; standing, while she looks about.
    const std::string faults = watch.During([&] {
      if (!place.stay) LookAbout(game);
      game.Wait(1.5f);
    });
    EXPECT_EQ(faults, "");
    game.Shot(place.name);
    if (place.stay) GetUp(game);
  }
}

TEST(CameraView, BackingIntoTheSmallRoomsWallsSheAndTheWayAheadStayInView) {
  Playtest game;
  game.StartNewGame();
  ViewWatch watch(game);
  const plan::Lot& home = plan::kPlayerHome;
  const plan::Lot& sushi = plan::kSushiBar;
  const struct {
    const char* name;
    Vec3 at;
    float yaw;  // she faces this way and backs the other, into the wall
  } places[] = {
      {"toilet", home.ToWorld({0.3f, 0, 8.6f}), home.front.yaw + 180},
      {"bathroom", home.ToWorld({3.9f, 0, 8.6f}), home.front.yaw + 180},
      // Along the aisle behind the counter, to the wall at its end.
      {"sushi_aisle", sushi.ToWorld({-1, 0, sushi.size.z - 1.5f}), sushi.front.yaw + 90},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.name);
    game.ArrangePlayerAt(place.at, place.yaw);
    game.LookAt(place.at + Euler(0, place.yaw, 0) * Vec3(0, 1.2f, 30));
    game.Wait(1);
    const std::string faults = watch.During([&] {
      game.Stick({0, -1}, 2);
      game.Stick({});
      game.Wait(1);
      game.Shot(fmt::format("{}_backed_up", place.name));
      LookAbout(game);
      game.Shot(fmt::format("{}_looking_about", place.name));
      // And off again, the way she faced.
      game.Stick({0, 1}, 1);
      game.Stick({});
      game.Wait(0.5f);
    });
    EXPECT_EQ(faults, "");
  }
}

TEST(CameraView, BesideAShutGlassDoorTheLensStaysOutOfTheShop) {
  Playtest game;
  game.StartNewGame();
  ViewWatch watch(game);
  const plan::Lot& salon = plan::kHairSalon;
  // On the pavement to one side of the door, too far off to open it, looking away across it.
  const Vec3 at = salon.ToWorld({salon.doorX + 1.9f, 0, -0.8f});
  game.ArrangePlayerAt(at, salon.front.yaw + 180);
  const Vec3 away = Normalized(salon.ToWorld({0.78f, 0, -0.63f}) - salon.ToWorld({}));
  const Vec3 intoTheShop = Normalized(salon.ToWorld({0, 0, 1}) - salon.ToWorld({}));
  float deepest = -1;
  game.beforeFrame = [&] {
    const Vec3 eye = Camera::Main()->Owner().DrawnMatrix()[3];
    deepest = std::max(deepest, Dot3(eye - salon.ToWorld({}), intoTheShop));
  };
  const std::string faults = watch.During([&] {
    game.LookAt(at + away * 30.0f + kUp * 1.2f);
    game.Wait(1.5f);
  });
  game.beforeFrame = nullptr;
  EXPECT_EQ(faults, "");
  EXPECT_LT(deepest, 0.0f);
  game.Shot("beside_a_shut_door");
}

TEST(CameraView, FlyingAndTurningTheViewRoundStaysOutOfHer) {
  Playtest game;
  game.StartNewGame();
  ViewWatch watch(game);
  game.ArrangePlayerAt({-45, 0, 3}, 90);
  game.Hold("B", 2.5f);
  game.Stick({0, 1});
  game.Wait(1.5f);
  ASSERT_TRUE(Player<kThirdPersonController>()->isFlyFoward);
  const std::string faults = watch.During([&] {
    for (int i = 0; i < 12; ++i) game.Drag({400, 380}, {880, 380}, 0.15f);
    for (int i = 0; i < 6; ++i) game.Drag({880, 380}, {400, 380}, 0.15f);
    // Up at her from below, turning, and back.
    for (const float rise : {320.0f, -320.0f}) {
      for (int i = 0; i < 4; ++i) game.Drag({640, 300}, {760, 300 + rise / 4}, 0.15f);
    }
    game.Wait(0.5f);
    // Round towards the camera and to either side.
    for (const Vec2 way : {Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1)}) {
      game.Stick(way);
      game.Wait(1.5f);
    }
    // Dashing, and turning as she goes.
    game.Hold("Y");
    for (int i = 0; i < 6; ++i) game.Drag({400, 380}, {700, 380}, 0.2f);
    game.Release("Y");
  });
  EXPECT_EQ(faults, "");
  game.Shot("flying_turning");
  game.Stick({});
}

TEST(CameraView, WalkingPastAShopBannerTheLensNeverShowsTheClothFromInside) {
  Playtest game;
  game.StartNewGame();
  ViewWatch watch(game);
  // The convenience store's, at the kerb side of its pavement; she walks along its line, so that
  // the camera behind her goes through the cloth.
  const Vec3 mast = plan::kConvenienceStore.ToWorld({-6.4f, 0, -0.7f});
  game.ArrangePlayerAt(mast + Vec3(3, 0, 0), 270);
  const Object& banner = game.Nearest("ShopFlag");
  ASSERT_LT(Distance(banner.Position(), mast), 0.1f);
  const MeshRenderer& cloth = *banner.Get<MeshRenderer>();
  const Bounds shape = cloth.SharedMesh()->MeasureBounds();
  int framesInside = 0, framesSeenFromInside = 0;
  game.beforeFrame = [&] {
    // So near the cloth that it would fill the view.
    const Vec3 eye = banner.PointToLocal(Camera::Main()->Owner().DrawnMatrix()[3]);
    if (!Bounds{shape.min - Vec3(0.2f), shape.max + Vec3(0.2f)}.Contains(eye)) return;
    ++framesInside;
    framesSeenFromInside += cloth.Enabled() && cloth.SharedMaterial()->color.a > 0.05f;
  };
  game.LookAt(mast + Vec3(-30, 1.2f, 0));
  const std::string faults = watch.During([&] {
    game.Stick({0, 1}, 1.3f);
    game.Shot("through_a_banner");
    game.Stick({0, 1}, 2.7f);
    game.Stick({});
    game.Wait(0.5f);
  });
  EXPECT_EQ(faults, "");
  EXPECT_GT(framesInside, 0);
  EXPECT_EQ(framesSeenFromInside, 0);
  game.Shot("past_a_banner");
}

TEST(CameraView, TippedAllTheWayDownItLooksOnHerFromBehindNotOnHerCrown) {
  Playtest game;
  game.StartNewGame();
  const struct {
    const char* name;
    Vec3 at;
  } places[] = {
      {"hall", plan::kPlayerHome.ToWorld({0, 0, 1.2f})},
      {"street", plan::kSpawn.position},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.name);
    game.ArrangePlayerAt(place.at, plan::kSpawn.yaw);
    for (int i = 0; i < 8; ++i) game.Drag({640, 360}, {640, 300}, 0.2f);
    game.Wait(1);
    const Object& eye = Camera::Main()->Owner();
    EXPECT_LE(Degrees(std::asin(-eye.Forward().y)), 60.5f);
    game.Shot(fmt::format("{}_tipped_down", place.name));
  }
}

}  // namespace
