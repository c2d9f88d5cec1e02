/*
 * Stages fights on a patch of park ground and checks what a blow does to the victim, the player
 * and the onlookers. The fixture starts a new game; Recruit then places townspeople around the
 * ring, SquareUp brings the player within reach of its centre, and a strike sets things going.
 * Results are read from the NPC records, the shared StatusManager values and the mission data, so
 * the tests note a figure before the blow and compare it afterwards. Side pictures are saved along
 * the way for a person to look at.
 */
#include <gtest/gtest.h>

#include "combat/melee/attack_handler.h"
#include "combat/melee/melee_weapon.h"
#include "content/cast/roster.h"
#include "foundation/loading/player_load.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/setup_data.h"
#include "npc/population/npc_manager.h"
#include "platform/animation/animator.h"
#include "platform/kits/decals/decal_pool.h"
#include "platform/kits/ragdoll/ragdoll_body.h"
#include "platform/physics/collider.h"
#include "player/actions/action_handler.h"
#include "player/items/item.h"
#include "player/items/pick_up_handler.h"
#include "player/stats/status_manager.h"
#include "tests/support/fighting.h"
#include "tests/support/playtest.h"
#include "tests/support/townspeople.h"

namespace {

using Temper = NpcManager::ActionType;
using Attitude = BehaviourMotor::BehaviourMode;

/// Open ground in the park. The player comes from the west.
const plan::Spot kRing{plan::kParkGate.ToWorld({0, 0, 12}), 270};

// GoogleTest builds a fresh fixture for each test, so the game and the recruit count never carry
// over from one to the next.
class Brawl : public testing::Test {
 protected:
  Brawl() {
    ArrangeFighting();
    game.StartNewGame();
  }

  /// The first of the cast to come to town, standing at a spot in the ring's own space.
  NpcBehaviour& Recruit(Temper temper, plan::Spot spot = {}) {
    // Each call takes the next number in the cast, so two recruits in one test are never the same
    // person. Without a spot they stand at the ring's centre, where SquareUp expects the victim.
    NpcBehaviour& npc = WaitForTownsperson(game, cast::kFirstShopkeeper + recruits_++);
    npc.npcManager->actionType = temper;
    ArrangeStanding(game, npc, kRing.ToWorld(spot));
    return npc;
  }

  // The ring looks along 270 and the player along 90, so the two stand face to face, 0.95 apart.
  // Recruit the victim first; the half second lets both settle before the blow.
  void SquareUp() {
    game.ArrangePlayerAt(kRing.ToWorld({0, 0, 0.95f}), 90);
    game.Wait(0.5f);
  }

  void SideShot(std::string_view name, Vec3 at, float distance = 4) {
    ShotFrom(name, at + Vec3(-0.2f, 0.3f, -1) * distance, at);
  }

  Playtest game;

 private:
  int recruits_ = 0;
};

TEST_F(Brawl, AKickLandsOnceInItsWindowAndTheTimidDuckAndFlee) {
  NpcBehaviour& npc = Recruit(Temper::ESCAPE);
  const float full = npc.Record().hp;
  SquareUp();

  // The button is held by hand instead of calling Strike, so that the attack window can be checked
  // while it is still open.
  game.Hold("X");
  game.WaitUntil([&] { return npc.Record().hp < full; }, 2, "the kick");
  EXPECT_TRUE(Player<AttackHandler>()->isAttack);
  game.Frames(3);
  EXPECT_TRUE(EffectShows("HIT_HEART"));
  game.Shot("kick");
  SideShot("kick_from_the_side", kRing.position + kUp);
  game.Release("X");
  game.Wait(1);

  const float kick = StatusManager::legStrength.Value();
  const float lost = full - npc.Record().hp;
  // Only one or two times the leg strength passes: with a strength of 10, a loss of 10 or 20 is
  // accepted, but 30 or 15 is not.
  EXPECT_TRUE(lost == kick || lost == 2 * kick) << lost;
  EXPECT_TRUE(game.Shows("stop!"));
  EXPECT_TRUE(npc.animator->InState("IsDucking", BehaviourMotor::actionLayer));
  SideShot("ducking", kRing.position + kUp);
  game.WaitUntil([&] { return npc.behaviourMode == Attitude::ESCAPE; }, 6, "the flight");
  game.WaitUntil([&] { return Distance(npc.Owner().Position(), kRing.position) > 5; }, 6);
}

TEST_F(Brawl, TheBraveHitBack) {
  NpcBehaviour& npc = Recruit(Temper::ATTACK);
  SquareUp();
  const float full = StatusManager::hp.Value();
  Strike(game);
  EXPECT_TRUE(game.Shows("what the hell are you doing"));

  game.WaitUntil([&] { return StatusManager::hp.Value() < full; }, 5, "a punch");
  // Read as soon as the first loss shows, before a second punch can add to it, so the difference
  // must be exactly one punch.
  EXPECT_EQ(StatusManager::hp.Value(), full - npc.Record().strength);
  game.Frames(2);
  SideShot("hitting_back", kRing.position + kUp);
  game.Wait(5);
  // Counts the first punch too, since full was read before it. With a strength of 5, a total loss
  // of 30 makes 6 punches, inside the range of 4 to 12.
  const float punches = (full - StatusManager::hp.Value()) / npc.Record().strength;
  EXPECT_GE(punches, 4);
  EXPECT_LE(punches, 12);
}

TEST_F(Brawl, TheFallenDropWhatTheyCarryPayOnceAndLieStill) {
  SetupData::setupData.hitEffects = 4;
  NpcBehaviour& npc = Recruit(Temper::ESCAPE);
  const Ref<Object> snack = Assets::Instantiate("CONSUMABLE_Onigiri").Result();
  // Stops here if the snack was not taken; otherwise the later check that it has no parent would
  // prove nothing.
  ASSERT_TRUE(npc.ItemPickUp(snack));
  // One hit point left makes the first blow fatal.
  npc.Record().hp = 1;
  npc.Record().money = 30;
  SquareUp();
  const int before = StatusManager::money.Value();
  Strike(game);

  EXPECT_TRUE(npc.Owner().HasTag("Corpse"));
  EXPECT_FALSE(snack->Parent());
  const int paid = StatusManager::money.Value() - before;
  EXPECT_TRUE(paid >= 1 && paid <= 30) << paid;
  EXPECT_EQ(MissionData::Of(Mission::kKickPractice).value, 1);

  game.Wait(4);
  const Ref<RagdollBody> body = npc.Get<RagdollBody>();
  // These are copies of the positions, not live references, so the head can be compared with
  // itself a second later to show that the body has come to rest.
  const Vec3 head = body->Part(Bone::Head)->Position();
  const Vec3 hips = body->Part(Bone::Hips)->Position();
  EXPECT_GT(hips.x, kRing.position.x + 1) << "thrown the way that the player faces";
  EXPECT_LT(hips.x, kRing.position.x + 8);
  EXPECT_TRUE(head.y > 0 && head.y < 0.4f) << head.y;
  game.Wait(1);
  EXPECT_LT(Distance(head, body->Part(Bone::Head)->Position()), 0.02f);
  EXPECT_GT(Object::Find("Splats")->Get<DecalPool>()->PlacedCount() +
                Object::Find("Prints")->Get<DecalPool>()->PlacedCount(),
            0u);
  ShotFrom("ragdoll", hips + Vec3(-1.2f, 2, -2.2f), hips);

  // Striking the corpse again must neither count for the mission nor pay a second time.
  npc.Owner().SendUp("ApplyDamage", 10.0f);
  EXPECT_EQ(MissionData::Of(Mission::kKickPractice).value, 1);
  EXPECT_EQ(StatusManager::money.Value(), before + paid);
}

TEST_F(Brawl, TwoQuickKicksAreOneIncidentAndAWallHidesIt) {
  // Enough hit points to outlast both kicks, so that no death adds to the incident.
  Recruit(Temper::ESCAPE).Record().hp = 500;
  Recruit(Temper::ESCAPE, {{1.5f, 0, -3}, 340});
  NpcBehaviour& screened = Recruit(Temper::ATTACK, {{-4, 0, 1}, 90});
  Object& wall = Object::Create("Wall");
  // The collider keeps the world's axes. With the ring at 270, its own x runs along world z, where
  // the box is only 0.2 thick, so the wall stands across the line between the fight at 0 and the
  // screened NPC at -4.
  wall.SetPosition(kRing.ToWorld({-2.5f, 1.5f, 1}));
  wall.Add<BoxCollider>(Vec3(4, 3, 0.2f));
  SquareUp();

  const float repute = StatusManager::repute.Value();
  Strike(game);
  Strike(game);
  EXPECT_EQ(StatusManager::repute.Value(), repute - 1);
  EXPECT_EQ(screened.behaviourMode, Attitude::DEFAULT);
}

TEST_F(Brawl, WitnessesOfADeathScatter) {
  Recruit(Temper::ESCAPE).Record().hp = 1;
  // A braced list is evaluated from left to right, so the three calls to Recruit take consecutive
  // people after the victim.
  const Ref<NpcBehaviour> witnesses[] = {Recruit(Temper::ESCAPE, {{2.2f, 0, -2.5f}, 330}),
                                         Recruit(Temper::ESCAPE, {{-2.2f, 0, -2}, 35}),
                                         Recruit(Temper::ESCAPE, {{-3.5f, 0, -1}, 60})};
  SquareUp();
  Strike(game);
  ShotFrom("witnesses_flee", kRing.ToWorld({-3, 3, 7}), kRing.ToWorld({0, 0.8f, -1}));

  int fleeing = 0;
  for (const auto& witness : witnesses) {
    EXPECT_NE(witness->behaviourMode, Attitude::DEFAULT);
    fleeing += witness->behaviourMode == Attitude::ESCAPE;
  }
  EXPECT_GE(fleeing, 2) << "at most one stays to telephone";
  game.WaitForText("Was seen!");
}

TEST_F(Brawl, ABladeHitsOnceWithEachSwing) {
  NpcBehaviour& npc = Recruit(Temper::ESCAPE);
  npc.Record().hp = 10000;
  SquareUp();
  for (const char* weapon : {"Katana", "KitchenKnife", "Hammer", "Bat", "Frypan"}) {
    ArrangeWeapon(game, weapon);
    // Put back for each weapon, because the blow before may have moved the victim or sent them
    // running.
    ArrangeStanding(game, npc, kRing);
    const float before = npc.Record().hp;
    Strike(game);
    const float blows =
        (before - npc.Record().hp) / Player<PickUpHandler>()->itemC_R->meleeWeapon->damage;
    EXPECT_TRUE(blows == 1 || blows == 2) << weapon << ": " << blows;
  }
}

TEST_F(Brawl, APlankWearsOutAndLeavesThePlayerToKick) {
  NpcBehaviour& npc = Recruit(Temper::ESCAPE);
  npc.Record().hp = 10000;
  const Ref<Object> plank = game.Nearest("OBJECT_Plank(Clone)");
  game.ArrangePlayerNear(plank, 3);
  game.WalkTo(plank, 0.6f);
  game.WaitForText("(Action)Pickup");
  game.Press("Action");
  const Ref<Object> held = Player<PickUpHandler>()->pickupItem;
  ASSERT_TRUE(held);

  int blows = 0;
  // The reference turns false once the plank is gone, which ends the loop. The limit of 60 keeps a
  // plank that never breaks from hanging the test.
  for (; held && blows < 60; ++blows) {
    ArrangeStanding(game, npc, kRing);
    SquareUp();
    Strike(game);
  }
  EXPECT_FALSE(held);
  EXPECT_GE(blows, 10);

  ArrangeStanding(game, npc, kRing);
  const float before = npc.Record().hp;
  Strike(game);
  EXPECT_GE(before - npc.Record().hp, StatusManager::legStrength.Value());
}

TEST_F(Brawl, TheAngryFlowerBitesWhoeverComesNear) {
  NpcBehaviour& npc = Recruit(Temper::ESCAPE);
  const float full = npc.Record().hp;
  game.ArrangePlayerAt(plan::kAngryFlower.ToWorld({-1, 0, 4}), 270);
  game.Wait(4);
  const Vec3 flower = plan::kAngryFlower.position + kUp;
  ShotFrom("flower_and_goose", flower + Vec3(7, 1, -3), flower + Vec3(1.5f, -0.2f, 0));
  EXPECT_LT(Distance(Object::Find("Goose")->Position(), game.PlayerObject().Position()), 2);

  // Stood 1.3 from the flower and turned towards it. The player strikes nobody in this test, so
  // the loss of hit points is put down to the flower.
  ArrangeStanding(game, npc, plan::kAngryFlower.ToWorld(plan::Spot{{0, 0, 1.3f}, 180}));
  game.WaitUntil([&] { return npc.Record().hp < full; }, 3, "a bite");
}

}  // namespace
