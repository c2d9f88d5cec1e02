/*
 * Exercises the player on foot: gaits, jumps, flight, swimming, steps, obstacles and the camera
 * that follows her. Each test starts its own game, puts the player at a known place and heading,
 * holds the stick or a button, and then compares measured positions with fixed limits. Yaw 90
 * faces along positive x, and a stick pushed fully forward right after placing her walks that way.
 * Tests of single frames use the game's afterFrame hook, so their checks also run during waits and
 * walks. Input set without a duration stays in force until it is changed, which many of the
 * measurements depend on.
 */
#include <gtest/gtest.h>

#include "content/town/town_plan.h"
#include "foundation/loading/player_load.h"
#include "foundation/records/setup_data.h"
#include "platform/animation/animator.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/view.h"
#include "player/actions/action_handler.h"
#include "player/camera/k_third_person_camera.h"
#include "player/movement/k_third_person_controller.h"
#include "player/movement/k_third_person_input.h"
#include "player/stats/status_manager.h"
#include "tests/support/playtest.h"
#include "tests/support/riding.h"

namespace {

using WalkMode = kThirdPersonInput::WalkMode;

/// The west end of the sports field, north of the goal, with fifty clear metres to the east.
constexpr Vec3 kField{-24, 0, 115};

// Looks the controller up again on each call and dereferences it, so a game with a player must be
// running.
kThirdPersonController& Body() { return *Player<kThirdPersonController>(); }

/// Metres per second over the ground, during the next second.
float Pace(Playtest& game) {
  // Measures the straight line between two points a second apart. Turning or doubling back
  // therefore gives too low a pace, and climbing or falling does not count.
  const Vec3 from = game.PlayerObject().Position();
  game.Wait(1);
  return Length(Flat(game.PlayerObject().Position() - from));
}

void Land(Playtest& game) {
  // Being on the ground is not enough by itself: the flight must have ended too, so that a low
  // pass over the ground is not taken for a landing.
  game.WaitUntil([] { return Body().isGrounded && !Body().isFlying; }, 20, "the landing");
}

TEST(OnFoot, EachGaitHasItsSpeedAndStopsWithTheStick) {
  Playtest game;
  game.StartNewGame();
  EXPECT_LT(Distance(game.PlayerObject().Position(), plan::kSpawn.position), 0.1f);
  game.Shot("at_the_door");

  const struct {
    const char* name;
    WalkMode mode;
    float tilt;
    bool crouching;
    float speed;
  } gaits[] = {{"sprinting", WalkMode::SPRINT, 1, false, 6},
               {"running", WalkMode::RUN, 1, false, 3},
               {"walking", WalkMode::WALK, 1, false, 1.65f},
               {"strolling", WalkMode::RUN, 0.4f, false, 1},
               {"crouching", WalkMode::SPRINT, 1, true, 3}};
  for (const auto& gait : gaits) {
    game.ArrangePlayerAt(kField, 90);
    Player<kThirdPersonInput>()->walkMode = gait.mode;
    // Crouching is switched on here and not switched off again, which works because that row is
    // the last. A row added after it would start crouched.
    if (gait.crouching) game.Press("A");
    game.Stick({0, gait.tilt});
    // Half a second to get up to speed, so that the pace leaves out the start.
    game.Wait(0.5f);
    // The margin grows with the speed: 6 m/s may be off by 0.35, and the stroll's 1 m/s by 0.1.
    EXPECT_NEAR(Pace(game), gait.speed, 0.05f * gait.speed + 0.05f) << gait.name;
    game.Shot(gait.name);
    game.Stick({});
    game.Wait(0.15f);
    // Counted from 0.15 seconds after the stick is let go, she may slide no more than 2 cm in the
    // next second.
    EXPECT_LT(Pace(game), 0.02f) << gait.name;
  }
}

TEST(OnFoot, ASprintIsDrawnWithoutJudder) {
  Playtest game;
  game.StartNewGame();
  game.ArrangePlayerAt(kField, 90);
  game.Stick({0, 1});
  game.Wait(1);
  // Takes the position from the matrix used for drawing, whose last column is the translation,
  // because judder shows in what is drawn.
  const auto drawn = [](const Object& object) { return Vec3(object.DrawnMatrix()[3]); };
  for (int frame = 0; frame < 30; ++frame) {
    const Vec3 player = drawn(game.PlayerObject());
    const Vec3 eye = drawn(Camera::Main()->Owner());
    game.Frames();
    const Vec3 stride = drawn(game.PlayerObject()) - player;
    // At an even 6 m/s each frame must move her by the same step along x, within 8 mm. The camera
    // must then move by her actual step within 5 mm, or she would seem to shake in the picture.
    EXPECT_LT(Distance(stride, kRight * 6.0f * Playtest::kFrame), 0.008f) << frame;
    EXPECT_LT(Distance(drawn(Camera::Main()->Owner()) - eye, stride), 0.005f) << frame;
  }
}

TEST(OnFoot, LosingTheControlsEndsASprintAndAFlight) {
  Playtest game;
  game.StartNewGame();
  game.ArrangePlayerAt(kField, 90);
  game.Stick({0, 1});
  game.Wait(1);
  // The stick is still fully forward, so the low pace must come from the change of mode.
  Player<ActionHandler>()->UpdateActionMode(ActionManager::ActionMode::TALK);
  EXPECT_LT(Pace(game), 0.3f);
  // Control is given back first, so that the flight below can begin. The stick is still forward
  // during it.
  Player<ActionHandler>()->UpdateActionMode(ActionManager::ActionMode::IDLE);

  game.Hold("B", 1);
  // Taken away in mid-air, about a second into the climb. She has five seconds to come down to the
  // ground instead of hanging there.
  Player<ActionHandler>()->UpdateInputMode(kThirdPersonInput::InputMode::DEAD);
  EXPECT_TRUE(game.Happens([&] { return game.PlayerObject().Position().y < 0.1f; }, 5));
}

TEST(OnFoot, AStandingAttackTurnsToTheNearestTargetInSight) {
  Playtest game;
  game.StartNewGame();
  game.ArrangePlayerAt(kField, 90);
  // The offsets put targets 1.2 m to the north, 1.5 m to the west and 1.8 m to the south of her,
  // while she faces east.
  for (const Vec3 offset : {Vec3(0, 0, 1.2f), Vec3(-1.5f, 0, 0), Vec3(0, 0, -1.8f)}) {
    Object& target = Object::Create("Target");
    target.SetPosition(kField + offset);
    target.SetLayer(Layer::Enemy);
    target.Add<CapsuleCollider>(0.2f, 1.6f, kUp * 0.8f);
  }
  // Stands between her and the nearest target. With that one out of sight, the western one is the
  // nearest that she can see, hence the yaw of 270 below.
  Object::Create("Screen").Add<BoxCollider>(Vec3(1, 3, 0.1f), kField + Vec3(0, 0, 0.7f));
  game.Wait(10);

  game.Hold("X", 0.2f);
  // With the setting untouched, an attack leaves her heading alone; the same press after it is
  // switched on must turn her.
  EXPECT_NEAR(game.PlayerObject().EulerAngles().y, 90, 0.1f);
  SetupData::setupData.attack = true;
  game.Hold("X", 0.2f);
  EXPECT_NEAR(game.PlayerObject().EulerAngles().y, 270, 0.5f);
}

TEST(OnFoot, AJumpClearsAMetreButNotFromACrouch) {
  Playtest game;
  game.StartNewGame();
  const auto highestAfterJump = [&] {
    float highest = 0;
    game.Press("Y");
    // Samples her height and then lets a frame pass, 45 times, which has to cover the top of the
    // jump.
    for (int frame = 0; frame < 45; ++frame, game.Frames()) {
      highest = std::max(highest, game.PlayerObject().Position().y);
    }
    return highest;
  };
  EXPECT_NEAR(highestAfterJump(), 1.5f, 0.3f);
  EXPECT_TRUE(Body().isGrounded);

  game.Press("A");
  EXPECT_LT(highestAfterJump(), 0.02f);
  // The jump button must neither lift her nor make her stand up, so the second press of A is what
  // ends the crouch.
  EXPECT_EQ(Player<kThirdPersonInput>()->focusSelectedValue.Value(), FocusList::FocusType::CROUCH);
  game.Press("A");
  EXPECT_GT(highestAfterJump(), 1);
}

TEST(OnFoot, FlyingLevelsOutDashesAndGivesGravityBack) {
  Playtest game;
  game.StartNewGame();
  game.ArrangePlayerAt({-60, 0, 0}, 90);
  game.Hold("B", 2.5f);
  game.Stick({0, 1});
  game.Wait(2);
  ASSERT_TRUE(Body().isFlyFoward);
  // Taken once she is flying level, as the reference for the check that a second of forward flight
  // neither climbs nor sinks by more than 1.5 m.
  const float height = game.PlayerObject().Position().y;
  EXPECT_GT(height, 15);
  EXPECT_NEAR(Pace(game), 4.5f, 0.2f);
  EXPECT_NEAR(game.PlayerObject().Position().y, height, 1.5f);
  game.LookAt(game.PlayerObject().Position() + Vec3(40, -20, 0));
  game.Shot("flying");

  game.Hold("Y");
  game.Wait(0.2f);
  EXPECT_NEAR(Pace(game), 24, 1);
  game.Release("Y");
  game.Stick({});
  Land(game);
  // Checked after the landing, since flight is what may have switched gravity off.
  EXPECT_TRUE(Player<RigidBody>()->useGravity);
}

TEST(OnFoot, ThereIsNoWayOutOfTheWorldAndADashOverheats) {
  Playtest game;
  game.StartNewGame();
  const Object& player = game.PlayerObject();
  for (const float yaw : {0, 90, 180, 270}) {
    game.ArrangePlayerAt({0, 20, 0}, yaw);
    // For the first two headings she climbs for nine seconds to try the ceiling; for the other two
    // she barely rises and tries the sides from a low height.
    game.Hold("B", yaw < 180 ? 9 : 0.2f);
    game.Stick({0, 1});
    game.Wait(0.3f);
    game.Hold("Y");
    // The button stays down, and the dash must still run after 9.5 seconds but have cut out a
    // second later.
    game.Wait(9.5f);
    EXPECT_TRUE(Body().isDash);
    game.Wait(1);
    EXPECT_FALSE(Body().isDash);
    game.Release("Y");
    EXPECT_LT(player.Position().y, plan::kCeiling);
    game.Stick({});
    Land(game);
    // Measured after landing, with a metre to spare around the town. The height check below
    // catches a fall through the ground outside or inside it.
    EXPECT_TRUE(plan::kTown.Grown(1).Contains(player.Position())) << yaw;
    EXPECT_GT(player.Position().y, -0.1f) << yaw;
  }
}

TEST(OnFoot, SwimmingBuildsStrengthUntilThePlayerIsTooHungry) {
  Playtest game;
  game.StartNewGame();
  game.ArrangePlayerAt({plan::kPool.Center().x, 0, plan::kPool.south - 2});
  const float strength = StatusManager::strength.Value();
  StatusManager::stamina.SetValue(15);

  float way = 1;
  const auto swimLengths = [&] {
    const float z = game.PlayerObject().Position().z;
    // She turns back 3 m before the north edge and 5 m after the south one. Between the two the
    // direction is left as it was, so she swims whole lengths.
    if (z > plan::kPool.north - 3) way = -1;
    if (z < plan::kPool.south + 5) way = 1;
    game.Stick({0, way * 0.5f});
  };
  // The comma runs the steering first and then gives the text check as the result, so she is
  // steered each time the condition is tried.
  game.WaitUntil([&] { return swimLengths(), game.Shows("Strength increased by 5!"); }, 30);
  EXPECT_TRUE(Body().isSwim);
  game.Shot("swimming");
  game.WaitUntil([&] { return swimLengths(), game.Shows("I have to eat something!"); }, 30);
  // She swam on after the gain until the hunger message, and strength must still have risen by 5
  // just once.
  EXPECT_EQ(StatusManager::strength.Value(), strength + 5);

  game.WalkTo({plan::kPool.Center().x, 0, plan::kPool.south - 2});
  EXPECT_FALSE(Body().isSwim);
}

TEST(OnFoot, RunningBuildsVitalityButSneakingDoesNot) {
  Playtest game;
  game.StartNewGame();
  game.ArrangePlayerAt(kField, 90);
  kThirdPersonInput& input = *Player<kThirdPersonInput>();
  const float vitality = StatusManager::vitality.Value();
  StatusManager::stamina.SetValue(25);
  // One short of the limit, so that a short run is enough to earn the gain.
  input.runCount = input.vitalityUpLimit - 1;

  game.Press("A");
  game.Stick({0, 1}, 1.5f);
  // The same stick for the same time, but crouched, earns nothing although the count is about to
  // be reached.
  EXPECT_EQ(StatusManager::vitality.Value(), vitality);
  game.Press("A");
  game.Stick({0, 1}, 1.5f);
  EXPECT_TRUE(game.Shows("Vitality increased by 2!"));
  EXPECT_EQ(StatusManager::vitality.Value(), vitality + 2);
  // The gain costs stamina: of the 25 set above, 20 must be gone.
  EXPECT_EQ(StatusManager::stamina.Value(), 5);
}

TEST(OnFoot, KerbsAndStairsAreTakenWithoutLeavingTheGround) {
  Playtest game;
  game.StartNewGame();
  const struct {
    float rise, going;
    int steps;
  } flights[] = {{0.12f, 2, 1}, {0.25f, 2, 1}, {0.18f, 0.3f, 8}, {0.4f, 2, 1}};
  for (const auto& flight : flights) {
    Object& stairs = Object::Create("Stairs");
    stairs.SetPosition(kField + kRight * 9.0f);
    for (int i = 0; i < flight.steps; ++i) {
      // Each box is shorter than the one under it by one going at either end. The flight of eight
      // has a bottom box of 2 + 2 * 0.3 * 8 = 6.8 m and a top one of 2.6 m, and rises to 1.44 m.
      const float length = 2 + 2 * flight.going * (flight.steps - i);
      stairs.Add<BoxCollider>(Vec3(length, flight.rise, 4), kUp * (flight.rise * (i + 0.5f)));
    }
    for (const WalkMode mode : {WalkMode::SPRINT, WalkMode::WALK}) {
      Player<kThirdPersonInput>()->walkMode = mode;
      game.ArrangePlayerAt(kField + kRight * 4.0f, 90);
      game.Stick({0, 1});
      float highest = 0;
      // She starts 5 m from the middle of the stairs. That takes 0.83 seconds at 6 m/s and about 3
      // at 1.65 m/s, so the limits leave room for the start but not for getting stuck.
      EXPECT_TRUE(game.Happens(
          [&] {
            highest = std::max(highest, game.PlayerObject().Position().y);
            return game.PlayerObject().Position().x > stairs.Position().x;
          },
          mode == WalkMode::SPRINT ? 1.6f : 4))
          << flight.rise;
      // Works in both directions: too low means that she did not get to the top, and too high that
      // she was thrown off the steps.
      EXPECT_NEAR(highest, flight.rise * flight.steps, 0.12f) << flight.rise;
      game.Stick({});
    }
    // The next flight is built at the same place, so this one must go first.
    Destroy(stairs);
  }
}

TEST(OnFoot, APlanterStopsAWalkerAtItsFoot) {
  Playtest game;
  game.StartNewGame();
  // One of the pair in the station square, which runs along X with benches on its far side.
  const Vec3 planter{11.5f, 0, -20.2f};
  for (const WalkMode mode : {WalkMode::SPRINT, WalkMode::WALK}) {
    Player<kThirdPersonInput>()->walkMode = mode;
    // She starts 2 m north of the planter, 0.8 m along from its middle, and heads south into it
    // for two seconds.
    game.ArrangePlayerAt(planter + Vec3(0.8f, 0, 2), 180);
    game.Stick({0, 1}, 2);
    const Vec3 at = game.PlayerObject().Position();
    // Height and distance are both needed: the first shows that she did not climb onto it, the
    // second that she did not walk into it.
    EXPECT_LT(at.y, 0.05f);
    EXPECT_GT(at.z, planter.z + 0.4f);
  }
}

TEST(OnFoot, WalkingAlongTheDockFenceGoesPastItsNameBoard) {
  Playtest game;
  game.StartNewGame();
  // The board stands on the street side of the fence, a few metres from the dock road.
  const float fence = plan::kDocks.north;
  // Two lines close to the fence, both needing more than 6 m of progress in three seconds;
  // catching on the board would leave her short of x = 36.
  for (const float out : {0.3f, 0.45f}) {
    SCOPED_TRACE(out);
    game.ArrangePlayerAt({30, 0, fence + out}, 90);
    game.StickTowards({1, 0, 0});
    game.Wait(3);
    game.Stick({});
    EXPECT_GT(game.PlayerObject().Position().x, 36);
  }
}

TEST(OnFoot, ALampPostKeepsTheWalkersShouldersAndArmsOutOfIt) {
  Playtest game;
  game.StartNewGame();
  // At the college gate; its mast is 0.08 m thick at the height of the shoulders.
  const Vec3 lamp{4.8f, 0, 60.4f};
  constexpr float kMast = 0.08f, kLimb = 0.045f;
  const Bone limbs[] = {Bone::LeftUpperArm,  Bone::RightUpperArm, Bone::LeftLowerArm,
                        Bone::RightLowerArm, Bone::LeftHand,      Bone::RightHand};
  Animator& animator = *Player<Animator>();
  // Straight at it and brushing past it on either side, from four ways, walking and sprinting.
  for (const WalkMode mode : {WalkMode::WALK, WalkMode::SPRINT}) {
    Player<kThirdPersonInput>()->walkMode = mode;
    for (float yaw = 0; yaw < 360; yaw += 90) {
      for (const float beside : {-0.3f, 0.0f, 0.3f}) {
        const Quat heading = Euler(0, yaw, 0);
        // The offset is turned with the heading, so she starts 2 m short of the post from each
        // side and passes it at the same distance aside.
        game.ArrangePlayerAt(lamp + heading * Vec3(beside, 0, -2), yaw);
        float nearest = 10;
        for (int frame = 0; frame < 45; ++frame) {
          game.Stick({0, 1});
          game.Frames(1);
          for (const Bone limb : limbs) {
            const Vec3 at = animator.BoneObject(limb)->Position();
            // Keeps the smallest horizontal distance of the six bones over the whole approach,
            // since arms swing and may touch the post for just a few frames.
            nearest = std::min(nearest, Length(Flat(at - lamp)));
          }
        }
        game.Stick({});
        // A bone runs down the middle of its limb, so it must stay 0.08 + 0.045 = 0.125 m away
        // from the axis of the post.
        EXPECT_GT(nearest, kMast + kLimb) << yaw << "° " << beside << " m aside";
      }
    }
  }
}

TEST(OnFoot, DoorsOpenAndStairsLeadToTheRoofWithTheCameraNeverInAWall) {
  Playtest game;
  game.StartNewGame();
  const Object& player = game.PlayerObject();
  int framesInWall = 0;
  game.afterFrame = [&] {
    const Vec3 eye = Camera::Main()->Owner().Position();
    // Adds one for each frame in which the eye touches a wall, or a wall lies between the eye and
    // the point that the camera follows. It counts through the walks and drags alike.
    framesInWall +=
        Physics::CheckSphere(eye, 0.03f, Layer::Default) ||
        Physics::Linecast(kThirdPersonCamera::instance()->current_cPos, eye, Layer::Default);
  };
  const auto lookAllRound = [&] {
    // The three amounts add up to zero, so the view goes up, down past the middle and back. Each
    // is split over four sideways drags that also turn the camera round.
    for (const float pitch : {-150, 300, -150}) {
      for (int i = 0; i < 4; ++i) game.Drag({500, 380}, {900, 380 + pitch / 4});
    }
  };

  game.WalkTo(plan::kPlayerHome.ToWorld({0, 0, 2}));
  EXPECT_LT(Distance(player.Position(), plan::kPlayerHome.ToWorld({0, 0, 2})), 0.8f);
  lookAllRound();

  game.ArrangePlayerAt(plan::kCollegeBuilding.Doorstep().position);
  game.WalkTo({plan::kMensToilet.Center().x, 0, plan::kMensToilet.north - 2});
  lookAllRound();
  game.Shot("smallest_room");
  // The target is at roof height, so the walk has to find the stairs by itself; the height check
  // below shows that she climbed and did not stop underneath.
  game.WalkTo({10, plan::kCollegeRoofHeight, 80});
  EXPECT_NEAR(player.Position().y, plan::kCollegeRoofHeight, 0.1f);
  game.Shot("on_the_roof");
  EXPECT_EQ(framesInWall, 0);
}

TEST(OnFoot, TheCameraStaysOutOfACarThatThePlayerStandsBeside) {
  Playtest game;
  game.StartNewGame();
  ArrangeEmptyRoads();
  Object& car = game.Nearest("Hatchback");
  ArrangeOnLoop(game, car);
  // She stands 1.4 m to the right of the car with her back to it.
  game.ArrangePlayerAt(car.PointToWorld({1.4f, 0, 0}), YawOf(car.Right()));
  // Looking away from the car puts the camera behind her, which is where the car is, so it has to
  // find another place.
  game.LookAt(car.PointToWorld({8, 0, 0}));
  game.Wait(1);
  const Vec3 eye = Camera::Main()->Owner().Position();
  EXPECT_FALSE(Physics::CheckSphere(eye, 0.03f, Layer::Zarn));
  EXPECT_FALSE(Physics::Linecast(kThirdPersonCamera::instance()->current_cPos, eye, Layer::Zarn));
  // Close up, over the car's roof.
  const Vec3 head = game.PlayerObject().Position() + kUp * 1.5f;
  EXPECT_LT(Distance(eye, head), 2);
  // Complements the check on the followed point above: her head must be visible from the eye, with
  // no part of the car in between.
  EXPECT_FALSE(Physics::Linecast(eye, head, Layer::Zarn));
  game.Shot("beside_a_car");
}

TEST(OnFoot, ADragTurnsTheCameraRoundThePlayer) {
  Playtest game;
  game.StartNewGame();
  const Object& player = game.PlayerObject();
  game.ArrangePlayerAt({-8, 0, 3}, 90);
  for (const auto& [name, way] :
       {std::pair{"back", kRight}, {"side", kForward}, {"front", -kRight}}) {
    game.LookAt(player.Position() + way * 50.0f);
    EXPECT_LT(AngleBetween(Camera::Main()->Owner().Forward(), way), 4) << name;
    // The camera keeps 2 m from a point 1.2 m above her feet, whichever way it looks.
    EXPECT_NEAR(Distance(Camera::Main()->Owner().Position(), player.Position() + kUp * 1.2f), 2,
                0.05f);
    game.Shot(name);
  }
  // Three turns of the view must have left her own heading as it was.
  EXPECT_NEAR(player.EulerAngles().y, 90, 0.1f);

  // The first press of the back key must not end the game; the second one asks to quit.
  game.PressKey(Key::kBack);
  EXPECT_FALSE(Engine::QuitRequested());
  game.PressKey(Key::kBack);
  EXPECT_TRUE(Engine::QuitRequested());
}

}  // namespace

// Walking backwards, towards the camera, into whatever stands behind her: the camera pulls in
// or rises, but it is never inside a solid, never shows only a wall, never hides the player and
// never looks straight down on her.
TEST(OnFoot, BackingIntoWallsCarsAndFencesKeepsThePlayerInView) {
  Playtest game;
  game.StartNewGame();
  ArrangeEmptyRoads();
  const Object& player = game.PlayerObject();
  const LayerMask solids = {Layer::Default, Layer::Zarn};
  // The hook runs in each frame, but faults are noted only while this is set, so that placing her
  // and turning the view do not count.
  bool watching = false;
  std::string faults;
  Vec3 lastEye;  // from her feet
  game.afterFrame = [&] {
    const Camera& camera = *Camera::Main();
    const Vec3 eye = camera.Owner().Position();
    const Vec3 shoulders = player.Position() + kUp * 1.35f;
    // Pressed against a wall she may be no more than the top of her head at the foot of the view.
    const Vec3 head = player.Position() + kUp * 1.45f;
    // Her head, as a ball of 0.15 m, must touch the view, and must lie between 0.1 and 0.9 of its
    // width.
    const bool inFrame = camera.CurrentView().frustum.Touches(head, 0.15f) &&
                         std::abs(camera.WorldToViewport(head).x - 0.5f) < 0.4f;
    // Treats her body as an upright line of 1.6 m. An eye at 1.2 m is measured straight across,
    // and one at 2 m to the top of the line.
    const auto ClosestOnBody = [&](Vec3 point) {
      const Vec3 feet = player.Position();
      return feet + kUp * Clamp(point.y - feet.y, 0, 1.6f);
    };
    // The sine of the downward angle is the negated y of the view direction: a y of -0.5 means
    // looking down by 30 degrees, the most allowed.
    const float lookingDown = Degrees(std::asin(-camera.Owner().Forward().y));
    // The first condition that holds names the fault, so a frame with several reports just the
    // earliest in this order.
    const char* fault = camera.hidden                                       ? "hidden"
                        : Physics::CheckSphere(eye, 0.03f, solids)          ? "in a solid"
                        : Physics::Linecast(eye, shoulders, solids)         ? "behind a wall"
                        : Distance(eye, ClosestOnBody(eye)) < 0.3f          ? "too close"
                        : !inFrame                                          ? "off screen"
                        : lookingDown > 30                                  ? "overhead"
                        : Distance(eye - player.Position(), lastEye) > 0.3f ? "jerked"
                                                                            : nullptr;
    // The list stops growing near 400 characters, which keeps a failure that lasts for many frames
    // readable.
    if (watching && fault && faults.size() < 400) faults += std::string(fault) + "; ";
    // Kept relative to her feet and updated even when nobody is watching, so that her own walking
    // is not taken for a jerk and the first watched frame has a proper predecessor.
    lastEye = eye - player.Position();
  };

  const plan::Lot& sushi = plan::kSushiBar;
  const plan::Lot& store = plan::kConvenienceStore;
  const struct {
    const char* name;
    Vec3 at;
    float yaw;  // she faces this way and backs the other
  } places[] = {
      {"sushi_bar", sushi.ToWorld({2, 0, 1.2f}), sushi.front.yaw},
      {"between_shops", {-32.5f, 0, 10}, 90},
      {"paddock_fence", {plan::kPaddock.west + 0.8f, 0, 44}, 90},
      {"home_car", plan::kHomeCar.ToWorld({1.3f, 0, 0}), plan::kHomeCar.yaw + 90},
      {"stair_hall", {3.4f, 0, plan::kStairHall.south + 1}, 0},  // beside its doorway
      {"store_corner", store.ToWorld({1.2f - store.size.x / 2, 0, 1.2f}), store.front.yaw + 45},
  };
  for (const auto& place : places) {
    game.ArrangePlayerAt(place.at, place.yaw);
    // The point lies 20 m ahead of her at a height of 1.2 m, so the camera starts out behind her,
    // on the side that she backs into.
    game.LookAt(place.at + Euler(0, place.yaw, 0) * Vec3(0, 1.2f, 20));
    game.Wait(0.5f);
    faults.clear();
    watching = true;
    game.Stick({0, -1}, 1.2f);
    game.Stick({});
    // Still watching here, because the camera may go on moving for a moment after she stops.
    game.Wait(0.3f);
    watching = false;
    EXPECT_EQ(faults, "") << place.name;
    game.Shot(place.name);
  }
}
