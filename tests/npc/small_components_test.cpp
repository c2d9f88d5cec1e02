/*
 * Tests the small components that sit beside an NPC's main behaviour: hunger, wandering, a simple
 * walk controller and the depot for police cars. Some are driven by direct calls, others by
 * letting time run, and each is judged by the values or positions it leaves behind. The spawnCar
 * count is static, so the depot test sets it before the cars appear.
 */
#include "foundation/records/npc_data.h"
#include "npc/small/destroy_object.h"
#include "npc/small/nav_controller.h"
#include "npc/small/needs.h"
#include "npc/small/wait_rotation.h"
#include "npc/spawners/police_manager.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "tests/npc/neighbourhood.h"

namespace {

using SmallComponents = Neighbourhood;

TEST_F(SmallComponents, HungerIsAnnouncedOnceUntilItIsStilled) {
  NpcBehaviour& npc = AddNpc({});
  const auto stomach = npc.Get<VitalHungry>();
  npc.Record().hungry = 99.8f;
  stomach->Observ(npc);
  stomach->Observ(npc);
  EXPECT_EQ(LabelOf(npc), "I'm Hungry!");
  // Each call adds 0.3 until the limit is passed: 99.8 becomes 100.1, and the second call adds
  // nothing. Once hunger is back at 0, the next call counts again and gives 0.3.
  EXPECT_FLOAT_EQ(npc.Record().hungry, 100.1f);

  npc.Record().hungry = 0;
  stomach->Observ(npc);
  EXPECT_FLOAT_EQ(npc.Record().hungry, 0.3f);
}

TEST_F(SmallComponents, AWandererPausesAtPointsWithinItsSquare) {
  Object& wanderer = Object::Create("Wanderer");
  wanderer.Add<NavAgent>();
  auto& rounds = wanderer.Add<WaitRotation>();
  rounds.central = AddSpot("Centre", {10, 0, 0});
  Frames();
  for (int point = 0; point < 5; ++point) {
    // The goal is copied before the wait, since pos already names the next point when the wait
    // ends. The time between two goals includes the walk and the pause.
    const Vec3 goal = rounds.pos;
    const float start = Time::Now();
    ASSERT_TRUE(WaitUntil([&] { return rounds.pos != goal; }, 12));
    EXPECT_GT(Time::Now() - start, 5);
    EXPECT_LT(Distance(wanderer.Position(), goal), 0.7f);
    // The larger of the two offsets is compared, so the bound is a square reaching 3 to each side
    // of the centre at x = 10, not a circle.
    EXPECT_LE(std::max(std::abs(goal.x - 10), std::abs(goal.z)), 3);
  }
}

TEST_F(SmallComponents, AControllerTurnsOnTheSpotThenWalksToItsTargetAndStops) {
  Ref<NavController> follower;
  Build([&] {
    Object& figure = Object::Create("Follower");
    figure.Add<Animator>();
    figure.Add<NavAgent>();
    figure.Add<CharacterController>();
    follower = figure.Add<NavController>();
    // The target is set inside Build, together with the parts the controller works with.
    follower->target = AddSpot("Goal", {1, 0, -5});
  });
  Frames(2);
  // After two frames the figure has not left its place, although InputVertical is already 2: it is
  // still turning towards the goal.
  EXPECT_LT(Length(follower->Owner().Position()), 0.001f);
  EXPECT_EQ(follower->anim->GetFloat("InputVertical"), 2);

  Wait(4);
  EXPECT_LT(Distance(follower->Owner().Position(), {1, 0, -5}), 0.02f);
  EXPECT_EQ(follower->anim->GetFloat("InputVertical"), 0);
  EXPECT_TRUE(follower->IsGrounded());
}

TEST_F(SmallComponents, TheDepotTakesOnlyPoliceCars) {
  Object& depot = Object::Create("Depot");
  depot.Add<BoxCollider>(Vec3(8)).SetTrigger(true);
  depot.Add<DestroyObject>();
  const auto addCar = [](const char* tag) {
    Object& car = Object::Create("Car");
    car.SetTag(tag);
    car.SetLayer(Layer::Zarn);
    car.Add<RigidBody>().SetKinematic(true);
    car.Add<BoxCollider>();
    // Both cars carry two colliders and stand inside the trigger. The count must still drop by one
    // for the patrol car, from 2 to 1, and not once for each collider.
    car.Add<SphereCollider>();
    return Ref(car);
  };
  PoliceManager::spawnCar.SetValue(2);
  const Ref<Object> patrol = addCar("PoliceCar");
  const Ref<Object> taxi = addCar("AICar");
  Frames(3);
  EXPECT_FALSE(patrol);
  EXPECT_TRUE(taxi);
  EXPECT_EQ(PoliceManager::spawnCar.Value(), 1);
}

}  // namespace
