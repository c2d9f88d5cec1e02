/*
 * Runs the bus, the helicopter, the park rides and the animals on a bare ground and checks how
 * they move over time. A test has its ride built through the fixture, gets hold of the moving
 * component, and lets the studio run until a state is reached or a time is up. The animals are
 * also filmed for a sheet.
 */
#include "content/rides/rides.h"

#include <gtest/gtest.h>

#include "content/sounds/sounds.h"
#include "platform/animation/clip_player.h"
#include "platform/kits/animal/animal.h"
#include "platform/kits/railroad/track_follower.h"
#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "tests/support/studio.h"
#include "vehicles/helicopter/heli.h"
#include "vehicles/park/ride_motions.h"

namespace {

class RideYardTest : public testing::Test {
 protected:
  RideYardTest() {
    RegisterSounds();
    // One thick and centred half below zero, so its top is at height 0.
    Object::Create("Ground").Add<BoxCollider>(Vec3(600, 1, 600), kDown * 0.5f);
  }
  // The name has to be the one that the builder gives its object, as that is how it is found
  // again.
  Object& Build(void (*build)(const RideYard&), const char* name) {
    studio.Build([&] { build(yard); });
    return *Object::Find(name);
  }

  Studio studio;
  RideYard yard{Material::Make(Shader::kScenery)};
};

TEST_F(RideYardTest, TheBusCallsAtEachStopInTurnAndWaitsForSomeoneInTheRoad) {
  Object& bus = Build(BuildBus, "CityBus");
  const TrackFollower& route = *bus.Get<TrackFollower>();
  for (const plan::Spot& stop : plan::kBusStops) {
    // Waits for the bus to leave before waiting for it to arrive; otherwise the stop it stands at
    // would count again as the next.
    ASSERT_TRUE(studio.WaitUntil([&] { return !route.AtStop(); }, 11));
    ASSERT_TRUE(studio.WaitUntil([&] { return route.AtStop(); }, 40));
    EXPECT_LT(Distance(bus.Position(), stop.position), 0.2f);
    EXPECT_LT(AngleBetween(bus.Rotation(), stop.Rotation()), 1);
  }
  Object& walker = Object::Create("Walker");
  // Placed 40 ahead in the bus's own frame, so it is in the way whichever direction the last stop
  // faces.
  walker.SetPosition(bus.PointToWorld({0, 1, 40}));
  walker.SetLayer(Layer::NPC);
  walker.Add<CapsuleCollider>(0.3f, 1.7f);
  studio.Wait(25);
  // The bus has to have come closer and halted with the walker 4 to 8 in front of its origin.
  EXPECT_NEAR(bus.PointToLocal(walker.Position()).z, 6, 2);
}

TEST_F(RideYardTest, TheHelicopterClimbsFollowsAndHoversWithoutComingDown) {
  Object& player = Object::Create("Player");
  player.SetTag("Player");
  Object& helicopter = Build(BuildHelicopter, "Helicopter");
  const Heli& pilot = *helicopter.Get<Heli>();
  // The town's helicopter cruises at 40 m, chases until 40 m off, and hovers 5 m up.
  ASSERT_TRUE(studio.WaitUntil([&] { return pilot.moveMode == Heli::MoveMode::MOVE; }, 20));
  EXPECT_GT(helicopter.Position().y, 40);
  ASSERT_TRUE(studio.WaitUntil([&] { return pilot.moveMode == Heli::MoveMode::ATTACK; }, 30));
  EXPECT_LT(Distance(helicopter.Position(), player.Position()), 41);
  float lowest = kInfinity;
  ASSERT_TRUE(studio.WaitUntil(
      [&] {
        // Taken at each check of the condition, so the lowest point of the whole attack is kept
        // and not just the height at its end.
        lowest = std::min(lowest, helicopter.Position().y);
        return pilot.moveMode != Heli::MoveMode::ATTACK;
      },
      16));
  EXPECT_NEAR(lowest, 2, 3);
}

TEST_F(RideYardTest, GondolasStayUprightAndASecondSwingStartsWithoutAJump) {
  const Object& gondola = Build(BuildFerrisWheel, "Gondola");
  Build(BuildSwing, "Branko");
  MoveRope& rope = *Object::FindComponent<MoveRope>();
  // The second ride starts from wherever the first left the rope, which is where a jump would
  // show.
  for (int ride = 0; ride < 2; ++ride) {
    const float before = rope.angle;
    rope.SetEnabled(true);
    studio.Frames(2);
    // Read after two frames, when the angle may have moved by no more than 1.
    EXPECT_NEAR(rope.angle, before, 1);
    EXPECT_TRUE(studio.WaitUntil([&] { return rope.angle > rope.limitAngle - 1; }, 5));
    // Follows the check for the far side, so the rope has to swing out and then back past the
    // middle.
    EXPECT_TRUE(studio.WaitUntil([&] { return rope.angle < 0; }, 5));
    rope.SetEnabled(false);
    studio.Wait(10);
  }
  EXPECT_GT(gondola.Position().y, 10);
  EXPECT_LT(AngleBetween(gondola.Up(), kUp), 0.5f);
}

TEST_F(RideYardTest, AnimalsChangeGaitWithTheirSpeedAndOnlyTheDragonFlies) {
  studio.Build([] { BuildHorse(), BuildDragon(); });
  for (const char* name : {"My_Horse02", "My_Dragon"}) {
    Animal& animal = *Object::Find(name)->Get<Animal>();
    const ClipPlayer& clips = *animal.Get<ClipPlayer>();
    // Checks the clip after the wait and before filming, whose frames let the animal move on for a
    // little longer.
    const auto show = [&](const char* clip, float seconds) {
      studio.Wait(seconds);
      EXPECT_TRUE(clips.Playing(clip)) << name << " " << clip;
      for (const float yaw : {90, 40, 90}) {
        const Vec3 middle = animal.Owner().Position() + kUp * 1.2f;
        // The camera backs off with the size of the animal: a half width of 0.5 puts it 7 away.
        studio.Look(middle + animal.Owner().Rotation() * Euler(-12, yaw, 0) * kForward *
                                 (animal.halfWidth * 14),
                    middle, 40);
        studio.AddToSheet(320, 240);
        studio.Frames(3);
      }
    };
    show("Idle", 5);
    animal.heading = kRight * 0.3f;
    show("Walk", 2);
    animal.heading = kRight;
    show("Trot", 1);
    animal.sprinting = true;
    show("Gallop", 1);
    // Sprinting stays on, so standing still has to follow from the empty heading alone.
    animal.heading = {};
    studio.Wait(2);
    animal.Attack();
    show("Attack", 0.2f);
    animal.SetFlying(true);
    animal.climbing = true;
    // Both animals are told to fly and climb; one that cannot has to stay idle and below 3.
    show(animal.CanFly() ? "Fly" : "Idle", 2);
    EXPECT_EQ(animal.Owner().Position().y > 3, animal.CanFly());
  }
  studio.SaveSheet("animals");
}

}  // namespace
