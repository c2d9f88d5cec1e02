/*
 * Rides the motorbike and the bicycle through the same controls that a player has, and checks
 * speed, lean, crashes, collisions and the return to walking. The motorbike tests mostly begin
 * with StartRiding, which hands back the controller whose public state they then read. For the
 * motorbike the player is replaced by a separate rider object that goes when the ride ends,
 * whereas the bicycle becomes a child of the player, so moving the player moves it too. Several
 * tests put the vehicle on a straight or on a runway of their own so that the town does not get in
 * the way.
 */
#include <gtest/gtest.h>

#include <set>

#include "combat/damage/damage_handler.h"
#include "content/town/town_plan.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/missions/mission_data.h"
#include "npc/spawners/police_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/enemy_ai/enemy_ai.h"
#include "platform/physics/physics.h"
#include "player/items/pick_up_handler.h"
#include "player/stats/status_manager.h"
#include "tests/support/playtest.h"
#include "tests/support/riding.h"
#include "tests/support/townspeople.h"
#include "vehicles/motorbike/bike_controller.h"
#include "vehicles/motorbike/bike_controls.h"
#include "vehicles/motorbike/bike_manager.h"
#include "vehicles/motorbike/biker_anim.h"
#include "vehicles/motorbike/control_hub.h"
#include "vehicles/motorbike/rider_manager.h"

namespace {

// The roads are emptied before the bike is put on the loop, so no traffic is there to hit it. The
// reference returned belongs to the game's world and must not outlive the Playtest.
BikeController& StartRiding(Playtest& game) {
  game.StartNewGame();
  ArrangeEmptyRoads();
  Object& bike = game.Nearest("AutoBike");
  ArrangeOnLoop(game, bike);
  Board(game, bike);
  return *bike.Get<BikeController>();
}

// Checks that the ride is over in both the shared vehicle reference and the speed display. It
// expects to be called while riding, since Action would otherwise do something else.
void GetOff(Playtest& game) {
  game.Press("Action");
  game.Wait(0.2f);
  EXPECT_FALSE(RiderManager::vehicle);
  EXPECT_FALSE(game.Shows("Km/h"));
}

TEST(Motorbike, ALapUprightThroughTheGearsAndAStop) {
  Playtest game;
  BikeController& bike = StartRiding(game);
  game.WaitForText("X Throttle");
  EXPECT_EQ(MissionData::Of(Mission::kRideMotorbike).value, 1);
  game.Press("Y");
  game.Drag({400, 400}, {800, 400});
  game.Wait(1);
  game.Shot("waiting");
  game.Press("Y");

  std::set<int> gears;
  float deepestLean = 0;
  bool pictured = false;
  SteerRoundLoop(game, bike.Owner(), kInfinity, [&] {
    gears.insert(bike.CurrentGear);
    // DeltaAngle folds the angle into -180 to 180 and the sign is then turned round: a z angle of
    // 340 becomes -20 and so a lean of 20. A lean the other way comes out negative and never
    // raises the maximum.
    const float lean = -DeltaAngle(0, bike.Owner().EulerAngles().z);
    deepestLean = std::max(deepestLean, lean);
    // The flag is exchanged only once the lean has passed 20, so exactly one picture is taken, on
    // the first such frame.
    if (lean > 20 && !std::exchange(pictured, true)) game.Shot("leaning");
  });
  EXPECT_FALSE(bike.crashed);
  // The set holds each gear once, so equal sizes mean that the lap used as many different gears as
  // the bike has ratios.
  EXPECT_EQ(gears.size(), bike.GearRatio.size());
  EXPECT_GT(deepestLean, 15);
  EXPECT_LT(deepestLean, 50);

  game.Hold("B");
  // Long enough for braking to leave a mark on the road, which is looked for while the brake is
  // still held.
  game.Wait(0.8f);
  EXPECT_TRUE(Object::Find("SkidMark(Clone)"));
  game.WaitUntil([&] { return bike.bikeSpeed < 0.5f; }, 3, "the stop");
  game.Release("B");
  EXPECT_FALSE(bike.crashed);
  game.WaitForText("0Km/h");
  GetOff(game);
  ExpectBackOnFoot(game);
}

TEST(Motorbike, SwervingWithKeysAndBrakingInABendDoNotThrowTheRider) {
  Playtest game;
  BikeController& bike = StartRiding(game);
  // A box 1 m thick, centred at 99.5 m, has its top at exactly 100 m, where the bike is then set
  // down. It reaches 450 m each way, room enough for the whole ride at speed.
  Object::Create("Runway").Add<BoxCollider>(Vec3(900, 1, 900), kUp * 99.5f);
  bike.Owner().SetPosition(kUp * 100.0f);
  game.Hold("X");
  // Four swerves at each length, from quick flicks to full two-second bends, add up to 15.6
  // seconds with the throttle held throughout.
  for (const float seconds : {0.3f, 0.6f, 1.0f, 2.0f}) {
    for (const float side : {1, -1, 1, -1}) game.Stick({side, 0}, seconds);
  }
  EXPECT_GT(bike.bikeSpeed, 45);
  // The stick is left over to the right, so the brake below is applied in the middle of the bend.
  game.Stick({1, 0});
  game.Wait(1);
  game.Hold("B", 3);
  EXPECT_LT(bike.bikeSpeed, 2);
  EXPECT_FALSE(bike.crashed);
}

TEST(Motorbike, TheStickPulledBackLiftsTheNoseUnderPowerAndBrakesWithout) {
  Playtest game;
  BikeController& bike = StartRiding(game);
  bike.Owner().SetPose({-55, 0, 0}, Euler(0, 90, 0));
  game.Press("Y");
  game.Hold("X");
  game.Wait(1);
  // Shows that the throttle alone does not lift the wheel, so the lift that follows comes from the
  // stick.
  EXPECT_FALSE(bike.isFrontWheelInAir);
  game.Stick({0, -1});
  EXPECT_TRUE(game.Happens([&] { return bike.isFrontWheelInAir; }, 2));
  game.Wait(0.6f);
  // Nose up is a negative angle here: 340 degrees reads as -20 and passes, while 350 reads as -10
  // and fails.
  EXPECT_LT(DeltaAngle(0, bike.Owner().EulerAngles().x), -14);
  game.Shot("wheelie");
  game.Wait(1.5f);
  EXPECT_FALSE(bike.crashed);

  // The stick is still pulled back. With the power gone, the same stick position must now work the
  // front brake and bring the bike to rest.
  game.Release("X");
  EXPECT_TRUE(game.Happens([&] { return bike.FrontLocks(); }, 2));
  EXPECT_TRUE(game.Happens([&] { return bike.bikeSpeed < 1; }, 4));
  EXPECT_FALSE(bike.crashed);
  // The stick is centred before the throttle is opened again, since holding it back would lift the
  // nose.
  game.Stick({});
  game.Hold("X", 1.5f);
  EXPECT_GT(bike.bikeSpeed, 8);
}

// No touch control asks for reverse, so the rider's commands are written directly.
TEST(Motorbike, ReverseNeedsAStandstill) {
  Playtest game;
  BikeController& bike = StartRiding(game);
  bike.Owner().SetPose({-55, 0, 0}, Euler(0, 90, 0));
  // Switched off so that the game's own input does not write over the commands set by hand below.
  bike.Get<BikeManager>()->keyboardControls->SetEnabled(false);
  controlHub& rider = *bike.outsideControls;

  rider.Vertical = 0.5f;
  game.Wait(1);
  // Reverse is asked for while the bike is still rolling forward, and two seconds later it must
  // not have engaged.
  rider.reverse = true;
  game.Wait(2);
  EXPECT_FALSE(bike.isReverseOn);

  rider.ESPMode = true;
  // The request for reverse is still standing, so once this has braked the bike far enough,
  // reverse is expected to engage by itself.
  rider.Vertical = -1;
  game.WaitUntil([&] { return bike.isReverseOn; }, 5, "reverse");
  EXPECT_FALSE(bike.crashed);
  rider.Vertical = 0;
  game.Frames(2);
  rider.Vertical = 1;
  game.Wait(3);
  // The velocity along the bike's nose is negative when it rolls backwards, so in reverse a
  // positive Vertical must drive it back.
  EXPECT_LT(Dot3(bike.m_body->Velocity(), bike.Owner().Forward()), -0.05f);
}

TEST(Motorbike, ACrashCutsTheEngineUntilTheRestart) {
  Playtest game;
  BikeController& bike = StartRiding(game);
  Object& object = bike.Owner();
  object.SetPose({-55, 0, 0}, Euler(0, 90, 0));
  Object& barrier = Object::Create("Barrier");
  // Stands 75 m ahead of the bike and is turned by 20 degrees, so the bike meets it at a slant.
  barrier.SetPose({20, 0, 0}, Euler(0, 20, 0));
  barrier.Add<BoxCollider>(Vec3(1, 4, 8));

  game.Hold("X");
  game.WaitUntil([&] { return bike.crashed; }, 12, "the crash");
  // The throttle is held all through these four seconds, so coming almost to rest shows that a
  // crashed bike ignores it.
  game.Wait(4);
  EXPECT_LT(bike.bikeSpeed, 2);
  game.Shot("crashed");
  game.Release("X");
  // Removed before the restart, or the bike would be driven straight back into it.
  Destroy(barrier);

  game.Press("A");
  game.Wait(1);
  EXPECT_FALSE(bike.crashed);
  EXPECT_LT(AngleBetween(object.Up(), kUp), 5);
  game.Hold("X", 1);
  EXPECT_GT(bike.bikeSpeed, 8);
}

TEST(Motorbike, BoardingAgainAddsNothingAndTheRiderTakesNoDamage) {
  Playtest game;
  BikeController& bike = StartRiding(game);
  const float hp = StatusManager::hp.Value();
  for (int ride = 0; ride < 3; ++ride) {
    const Ref<Object> rider = bike.Get<BikeManager>()->rider;
    // Sent to the rider on each of the three rides; the player's health is compared at the end and
    // must not have changed.
    rider->SendUp("ApplyDamage", 10.0f);
    game.Press("Action");
    // Two presses follow closely: the first gets off and the second may board again at once.
    // Either way the old rider object must be gone, and the loop boards by itself if nobody is
    // riding.
    game.Press("Action");
    game.Wait(0.3f);
    EXPECT_FALSE(rider);
    if (!RiderManager::vehicle) Board(game, bike.Owner());
  }
  // Three sources must still be there after several boardings; a boarding that added its own would
  // raise the count.
  EXPECT_EQ(bike.Owner().GetAll<AudioSource>().size(), 3u);
  EXPECT_EQ(StatusManager::hp.Value(), hp);

  bike.Get<BikeManager>()->rider->Get<BikerAnim>()->createRagDoll();
  game.Wait(1);
  EXPECT_TRUE(Object::Find("char_ragDoll(Clone)"));
  game.Press("A");
  EXPECT_FALSE(Object::Find("char_ragDoll(Clone)"));

  GetOff(game);
  EXPECT_TRUE(Player<DamageHandler>()->Enabled());
  ExpectBackOnFoot(game);
}

TEST(Motorbike, ARideEndsNeitherAMealNorAPursuit) {
  Playtest game;
  game.StartNewGame();
  Object& bike = game.Nearest("AutoBike");
  ArrangeOnLoop(game, bike);
  game.ArrangeItem("Onigiri");
  Player<PickUpHandler>()->StartConsumable("Onigiri");
  Board(game, bike);
  // The meal has to be still unfinished on boarding, or the check below would not show that it was
  // finished during the ride.
  ASSERT_FALSE(MissionData::Of(Mission::kUseItem).clear);

  Manager<PoliceManager>()->SpawnPoliceNums();
  game.Wait(2.2f);
  EXPECT_TRUE(MissionData::Of(Mission::kUseItem).clear);
  const Ref<EnemyAI> officer = Object::FindWithTag("SpawnPolice")->Get<EnemyAI>();
  GetOff(game);
  // The officer was spawned while she was riding, yet must be after the player's own object once
  // she is back on foot.
  EXPECT_EQ(officer->enemyToAttack, Ref(game.PlayerObject()));
}

TEST(Motorbike, AStallOnThePavementStopsTheFrontWheelAtItsFace) {
  Playtest game;
  game.StartNewGame();
  ArrangeEmptyRoads();
  // The bookshop's stand of goods, whose near face is this far along the street's z.
  constexpr float kStandFace = 6.7f;
  Object& bike = game.Nearest("AutoBike");
  // The bike stands 4.5 m short of the stand, at z = 2.2, and faces along positive z, straight at
  // it.
  bike.SetPose({-51.25f, 0, kStandFace - 4.5f}, {});
  game.ArrangePlayerAt(bike.PointToWorld({3, 0, 0}), YawOf(-bike.Right()));
  Board(game, bike);
  const WheelCollider& wheel = *bike.Get<BikeController>()->coll_frontWheel;
  float nearest = -kInfinity;
  game.Hold("X");
  game.WaitUntil(
      [&] {
        // The wheel's centre plus its radius is the front edge of the tyre. The largest value seen
        // is kept, so a tyre that went in and bounced back out would still be caught.
        nearest = std::max(nearest, wheel.Owner().Position().z + wheel.radius);
        return bike.Get<BikeController>()->bikeSpeed > 12;
      },
      6, "some speed");
  game.Release("X");
  // Sixty waits of a thirtieth of a second follow the coasting bike for two more seconds,
  // measuring after each one.
  for (int frame = 0; frame < 60; ++frame) {
    game.Wait(1 / 30.0f);
    nearest = std::max(nearest, wheel.Owner().Position().z + wheel.radius);
  }
  game.Shot("at_the_stall");
  // Contact lets solids sink into each other by a few centimetres.
  EXPECT_LT(nearest, kStandFace + 0.1f);
}

TEST(Bicycle, CyclingBuildsLegStrengthAndLeavesItStanding) {
  Playtest game;
  game.StartNewGame();
  Object& bicycle = game.Nearest("RoadBike");
  Board(game, bicycle);
  // The moves below rely on this: the test places the player, and the bicycle comes along as a
  // child.
  ASSERT_TRUE(bicycle.IsUnder(game.PlayerObject()));
  EXPECT_EQ(MissionData::Of(Mission::kRideBicycle).value, 1);
  const float legs = StatusManager::legStrength.Value();

  game.ArrangePlayerAt({-40, 0, 0}, 90);
  game.Stick({1, 0}, 0.3f);
  game.Stick({-1, 0.1f}, 0.7f);
  game.Shot("cycling");
  game.ArrangePlayerAt({0, 0, 109});
  game.WaitUntil(
      [&] {
        // The direction turns by 60 degrees a second, a full circle in six seconds, so she can
        // ride on until the gain without running out of room.
        game.StickTowards(Euler(0, 60 * Time::Now(), 0) * kForward);
        return game.Shows("LegStrength increased by 5!");
      },
      40);
  EXPECT_EQ(StatusManager::legStrength.Value(), legs + 5);

  game.Stick({});
  game.Press("Action");
  game.Wait(1);
  // The bicycle must be let go into the world again and left standing on the ground, not stay
  // attached to her.
  EXPECT_FALSE(bicycle.Parent());
  EXPECT_NEAR(bicycle.Position().y, 0, 0.05f);
  ExpectBackOnFoot(game);
}

TEST(Bicycle, ParkedTwoWheelersAreSolidAndTheBicycleStopsAtAWall) {
  Playtest game;
  game.StartNewGame();
  for (const char* name : {"RoadBike", "AutoBike"}) {
    SCOPED_TRACE(name);
    Object& parked = game.Nearest(name);
    const Vec3 stands = parked.Position();
    // Starts her 2 m to the right, facing the side of the vehicle, and pushes for 1.5 seconds. The
    // vehicle may not shift, and she may not end up within 0.4 m of its middle line.
    game.ArrangePlayerAt(parked.PointToWorld({2, 0, 0}), YawOf(-parked.Right()));
    game.Stick({0, 1}, 1.5f);
    game.Stick({});
    EXPECT_LT(Distance(parked.Position(), stands), 0.05f);
    EXPECT_GT(std::abs(parked.PointToLocal(game.PlayerObject().Position()).x), 0.4f);
  }

  // The bicycle comes round under the rider, facing the way that they face.
  Object& bicycle = game.Nearest("RoadBike");
  game.ArrangePlayerAt(bicycle.PointToWorld({2, 0, 0}), YawOf(-bicycle.Right()));
  Board(game, bicycle);
  Object& player = game.PlayerObject();
  // A dot product above 0.99 allows about 8 degrees between the two. She walked up facing its
  // side, so boarding has to line them up.
  EXPECT_GT(Dot3(player.Forward(), bicycle.Forward()), 0.99f);

  // Up to the garden wall, which the front wheel meets before the rider does.
  const float wall = plan::kPlayerHome.front.position.z + 10.5f - 0.1f;
  // Sets off 3 m short of the wall, facing along positive z.
  game.ArrangePlayerAt({-79, 0, wall - 3}, 0);
  game.Stick({0, 1}, 2);
  game.Stick({});
  const Object& wheel = *bicycle.Descendant("FrontWheel");
  EXPECT_LT(wheel.Position().z + 0.32f, wall);
  // The first check keeps the wheel's front edge out of the wall; this one shows that it came
  // within 0.4 m, so the ride did not simply stop early.
  EXPECT_GT(wheel.Position().z + 0.32f, wall - 0.4f);
  game.Shot("at_the_wall");
}

TEST(Bicycle, BothTwoWheelersAreOfferedFromEverySideBeforeThePlayerTouchesThem) {
  Playtest game;
  game.StartNewGame();
  // The footprint of each, in its own space, as the eye sees it.
  const std::tuple<const char*, Vec2, float> parked[] = {{"RoadBike", {0.3f, 2.1f}, -0.05f},
                                                         {"AutoBike", {0.5f, 2.2f}, 0.0f}};
  constexpr float kClear = 0.27f + 0.1f;  // her girth, and a hand's breadth
  for (const auto& [name, size, middle] : parked) {
    Object& ride = game.Nearest(name);
    // Half the footprint plus the clearance: the bicycle gets 0.15 + 0.37 = 0.52 m to the side and
    // 1.05 + 0.37 = 1.42 m to each end.
    const Vec2 half = size / 2.0f + kClear;
    const Vec2 spots[] = {{half.x, 0},       {-half.x, 0},      {0, half.y},
                          {0, -half.y},      {half.x, half.y},  {-half.x, half.y},
                          {half.x, -half.y}, {-half.x, -half.y}};
    for (const Vec2 local : spots) {
      const Vec3 spot = ride.PointToWorld({local.x, 0, local.y + middle});
      // She is first put well away, 4.16 m to the side for the bicycle's side spots, so that the
      // prompt has to appear afresh at each spot.
      game.ArrangePlayerAt(ride.PointToWorld({local.x * 8, 0, local.y * 3}));
      game.ArrangePlayerAt(spot, YawOf(ride.Position() - spot));
      EXPECT_TRUE(game.Shows("(Action)GetIn")) << name << " " << local.x << ", " << local.y;
      // Tested at the planned spot with her full girth, so the prompt must appear while she is
      // still clear of the vehicle and of anything near it.
      EXPECT_FALSE(Physics::CheckCapsule(
          spot + kUp * 0.3f, spot + kUp * 1.3f, 0.27f,
          QueryFilter({Layer::Default, Layer::Object, Layer::Zarn}).Ignoring(game.PlayerObject())))
          << name << " " << local.x << ", " << local.y << ": she touches something";
    }
  }
}

}  // namespace
