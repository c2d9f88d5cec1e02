/*
 * Takes the player up to a ride, round the loop road on it, and checks walking and jumping
 * afterwards. SteerTowards sets the controls once; WalkUpTo and SteerRoundLoop set them inside the
 * condition they pass to WaitUntil, so each check also steers, and they let go of the stick once
 * the wait is over.
 */
#include "tests/support/riding.h"

#include <gtest/gtest.h>

#include "content/town/town_plan.h"
#include "foundation/loading/player_load.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/render/camera.h"
#include "player/movement/k_third_person_controller.h"
#include "tests/support/playtest.h"
#include "vehicles/vehicle_handler.h"

void ArrangeEmptyRoads() {
  for (const char* name : {"CityBus", "Taxi"}) Object::Find(name)->SetActive(false);
}

void ArrangeOnLoop(Playtest& game, Object& ride) {
  const std::vector<Vec3> lane = plan::OuterLane();
  ride.SetPose(lane[0], LookRotation(lane[1] - lane[0]));
  // Three to the ride's right, facing back at it.
  game.ArrangePlayerAt(ride.PointToWorld({3, 0, 0}), YawOf(-ride.Right()));
}

void WalkUpTo(Playtest& game, Object& ride) {
  game.WaitUntil(
      [&] {
        game.StickTowards(ride.Position() - game.PlayerObject().Position(), 0.5f);
        const Ref<Collider> inReach = Player<VehicleHandler>()->col;
        // The collider in reach may belong to a part of the ride, so its owner only has to be
        // somewhere under it.
        return inReach && inReach->Owner().IsUnder(ride);
      },
      15, "the boarding prompt");
  game.Stick({});
  EXPECT_TRUE(game.Shows("(Action)GetIn"));
}

void Board(Playtest& game, Object& ride) {
  WalkUpTo(game, ride);
  game.Press("Action");
  game.Wait(0.3f);
}

void SteerTowards(Playtest& game, const Object& ride, Vec3 point, float pace) {
  const float turn = SignedAngle(Flat(ride.Forward()), Flat(point - ride.Position()), kUp);
  // The stick is hard over from 25 degrees off; 10 degrees gives 0.4.
  game.Stick({Clamp(turn / 25, -1, 1), 0});
  const bool accelerating = TouchControls::Held("X");
  // Acts only when the button has to change: at a pace of 30, "X" goes down below 30 and comes up
  // at 30 or more.
  if (accelerating != (SpeedOf(ride) < pace)) accelerating ? game.Release("X") : game.Hold("X");
}

void SteerRoundLoop(Playtest& game, const Object& ride, float pace,
                    const std::function<void()>& eachFrame) {
  constexpr float kLookAhead = 8;
  const std::vector<Vec3> lane = plan::OuterLane(2);
  // The ride starts at point 0, so the first target is point 1.
  size_t next = 1;
  game.WaitUntil(
      [&] {
        while (next < lane.size() && Distance(lane[next], ride.Position()) < kLookAhead) ++next;
        // Once the last point is within kLookAhead, `next` equals the size; the remainder then
        // aims at point 0 instead of reading past the end, and the lap is over.
        SteerTowards(game, ride, lane[next % lane.size()], pace);
        eachFrame();
        return next == lane.size();
      },
      90, "a lap of the loop road");
  game.Stick({});
  if (TouchControls::Held("X")) game.Release("X");
}

void ExpectBackOnFoot(Playtest& game) {
  const Object& player = game.PlayerObject();
  game.Wait(0.5f);
  EXPECT_FALSE(player.Parent());
  EXPECT_EQ(Camera::Main()->Owner().Name(), "MainCamera");
  EXPECT_EQ(Object::FindAllWithTag("MainCamera").size(), 1u);

  const Vec3 start = player.Position();
  game.Press("Y");
  EXPECT_TRUE(game.Happens([&] { return player.Position().y > start.y + 0.8f; }, 1));
  // Landing first keeps the fall out of the distances measured below.
  game.WaitUntil([] { return Player<kThirdPersonController>()->isGrounded; }, 3, "the landing");
  // One side may be blocked, so the better of the two tries counts.
  float furthest = 0;
  for (const float way : {1, -1}) {
    const Vec3 from = player.Position();
    game.Stick({way, 0}, 0.4f);
    furthest = std::max(furthest, Distance(player.Position(), from));
  }
  EXPECT_GT(furthest, 1);
}

// Velocity times 3.6: 10 m/s is 36 km/h.
float SpeedOf(const Object& body) { return Length(body.Get<RigidBody>()->Velocity()) * 3.6f; }
