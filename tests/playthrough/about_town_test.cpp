/*
 * Plays a new game around the town to check that its heights, its water and its sleeping objects
 * work for a player on foot. ArrangePlayerAt and ArrangePlayerNear put the player down at a
 * starting point, and WalkTo covers the stretch under test. Expected places and heights come from
 * the town plan, so the tests follow it when it changes.
 */
#include <gtest/gtest.h>

#include "content/town/town_plan.h"
#include "foundation/map/culling_manager.h"
#include "platform/physics/rigid_body.h"
#include "player/movement/k_third_person_controller.h"
#include "tests/support/playtest.h"

namespace {

bool Swims(Playtest& game) { return game.PlayerObject().Get<kThirdPersonController>()->isSwim; }

TEST(AboutTown, StairsLeadToTheCollegeRoofAndTheShrine) {
  Playtest game;
  game.Shot("title");
  game.StartNewGame();
  game.Shot("home");
  game.ArrangePlayerAt(plan::kCollegeGate.position);
  game.Wait(1);
  game.Shot("gate");
  game.WalkTo("MyDesk");
  game.Shot("classroom");
  game.WalkTo("RoofEdge", 2);
  // Height is checked as well as arrival, so standing below the roof's edge would not pass.
  EXPECT_NEAR(game.PlayerObject().Position().y, plan::kCollegeRoofHeight, 0.1f);
  game.Shot("roof");

  game.ArrangePlayerAt(plan::kShrineSteps.ToWorld({0, 0, -6}));
  game.WalkTo(plan::kShrine.ToWorld({0, 0, -12}));
  EXPECT_NEAR(game.PlayerObject().Position().y, plan::kShrineHeight, 0.1f);
  game.ArrangeTime(21);
  game.Wait(3);
  game.Shot("shrine_at_night");
}

TEST(AboutTown, PondAndPoolCanBeSwumInAndWalkedOutOf) {
  Playtest game;
  game.StartNewGame();
  for (const auto& [name, water] : {std::pair("pond", plan::kPond), {"pool", plan::kPool}}) {
    // The bank is 3 south of the water's edge and in line with its centre, so the walk runs
    // straight in and back out over the same side.
    const Vec3 bank(water.Center().x, 0, water.south - 3);
    game.ArrangePlayerAt(bank);
    game.WalkTo(water.Center() + kDown * plan::kWaterDepth);
    EXPECT_TRUE(Swims(game)) << name;
    game.Shot(name);
    game.WalkTo(bank);
    EXPECT_FALSE(Swims(game)) << name;
  }
}

// The crates and drums of the warehouse yard, the ball in the park and the shovel stuck in the
// lawn each lie in another part of the town than the player's home.
TEST(AboutTown, LooseThingsLieStillUntilSomebodyComesToTheirPartOfTown) {
  Playtest game;
  game.StartNewGame();
  std::vector<Ref<Object>> yard = Object::FindAllWithTag("Object");
  // Things tagged "Object" but without a MapTriggerObject are dropped, so the yard's checks cover
  // just those that have one.
  std::erase_if(yard, [](const Ref<Object>& thing) { return !thing->Get<MapTriggerObject>(); });
  const Ref<Object> ball = Object::Find("Ball");
  const Ref<Object> shovel = Object::Find("Shovel");
  // An empty yard has to be ruled out, because all_of and none_of are both true for an empty list
  // and the checks below would prove nothing.
  ASSERT_TRUE(!yard.empty() && ball && shovel);
  const auto still = [](const Ref<Object>& thing) {
    // A kinematic body is not moved by forces or gravity, which is what lying still means here.
    return thing->Get<RigidBody>()->IsKinematic();
  };
  const auto yardStill = [&] { return std::ranges::all_of(yard, still); };
  const auto yardFree = [&] { return std::ranges::none_of(yard, still); };
  EXPECT_TRUE(yardStill() && still(ball));

  game.ArrangePlayerNear(ball, 3);
  game.Wait(0.5f);
  // Coming near the ball frees it alone. Going on to the yard frees the yard and stills the ball,
  // so parts left behind are put to rest again.
  EXPECT_TRUE(yardStill() && !still(ball));
  game.ArrangePlayerNear(yard.front(), 3);
  game.Wait(0.5f);
  EXPECT_TRUE(yardFree() && still(ball));
  game.ArrangePlayerNear(shovel, 3);
  game.Wait(0.5f);
  // The shovel stays fixed even with the player beside it, because it is stuck in the ground.
  EXPECT_TRUE(yardStill() && still(shovel));
}

}  // namespace
