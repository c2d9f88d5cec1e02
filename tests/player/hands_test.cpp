/*
 * Checks what the player holds and carries: stepping through weapon slots, the motion that goes
 * with a weapon, taking and putting down things, buying, and holding a person in the arms. Tests
 * write straight into the shared inventory, then drive the player with button presses and read the
 * result from the pick-up handler, the motion value or the scene. Slots 0 to 2 are single weapons,
 * 3 is the pair and 4 is bare hands.
 */
#include "combat/melee/melee_weapon.h"
#include "foundation/loading/player_manager.h"
#include "foundation/missions/mission_data.h"
#include "interface/shop/shop_item_cell.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "player/items/inventory.h"
#include "player/items/item.h"
#include "player/items/item_manager.h"
#include "player/items/pick_up_handler.h"
#include "player/stats/status_manager.h"
#include "tests/support/arena.h"

namespace {

using Motion = ItemData::MotionType;

class Hands : public Arena {
 protected:
  PickUpHandler& Held() const { return *player->Get<PickUpHandler>(); }
  Motion MotionType() const { return actions->kTpi->motionSelectedValue.Value(); }
  // Returns the shared static record by reference, so what a test assigns here is what the next R1
  // works with.
  static InventoryData& Owned() { return InventoryData::inventoryData; }

  /// Has the player take a thing that has come to lie at their feet.
  void Take(Object& thing) {
    // This is a world position, not one relative to the player, so it lies at their feet only
    // while they stand near the origin facing along z. The frames before the press let the move
    // take effect, and those after it let the taking finish.
    thing.SetPosition({0, 0.1f, 0.7f});
    Frames(3);
    Press("Action");
    Frames(2);
  }

  void TakeInArms(NpcBehaviour& npc) {
    // The action is invoked directly on the chosen target, so distance does not matter: some tests
    // take up a person standing 6 away.
    actions->target = npc.Owner();
    actions->actionDakko.Invoke(*actions);
    Frames(2);
  }
};

TEST_F(Hands, R1StepsThroughWhateverHoldsSomethingAndAlwaysReachesBareHands) {
  const struct {
    std::array<std::string, 3> slots;
    std::array<std::string, 2> pair;
    // Empty slots are stepped over: Bat, nothing, Katana gives 0, 2, 4. A pair with one half
    // missing still counts as slot 3. As all rows end on 4, the next row starts from bare hands.
    std::vector<int> steps;
  } cases[] = {
      {{}, {}, {4, 4}},
      {{"Bat", "", "Katana"}, {}, {0, 2, 4}},
      {{"", "M4", ""}, {"Katana", "Frypan"}, {1, 3, 4}},
      {{}, {"Katana", ""}, {3, 4}},
  };
  for (const auto& [slots, pair, steps] : cases) {
    Owned().weapon = slots;
    Owned().double_weapon = pair;
    for (const int slot : steps) {
      Press("R1");
      EXPECT_EQ(Held().slotNum, slot);
    }
    EXPECT_FALSE(player->GetInChildren<Item>(true));
    EXPECT_EQ(MotionType(), Motion::DEFAULT);
  }
}

TEST_F(Hands, APairHitsHalfAsHardAndACrouchPutsTheWeaponsMotionOff) {
  Owned().weapon[0] = "Katana";
  Owned().double_weapon = {"Katana", "Katana"};
  Press("A");
  Press("R1");
  const float base = Held().itemC_R->meleeWeapon->baseDamage;
  // The 10 is added whole in both cases, and only the weapon's own base is halved in a pair. With
  // a base of 20 that would be 30 for one Katana and 20 for a paired one.
  EXPECT_EQ(Held().itemC_R->meleeWeapon->damage, 10 + base);
  EXPECT_EQ(MotionType(), Motion::EMPTY_HANDS);
  // A toggles the crouch. The first press, before the weapon was drawn, crouched; this one stands
  // up again and has to bring the weapon's motion back.
  Press("A");
  EXPECT_EQ(MotionType(), Motion::ONEHAND_ATK_2);

  Press("R1");
  EXPECT_EQ(Held().itemC_L->meleeWeapon->damage, 10 + base / 2);
  EXPECT_EQ(MotionType(), Motion::DOUBLE_ATK);
}

TEST_F(Hands, ATalkInACrouchLeavesTheWeaponUsable) {
  Owned().weapon[0] = "Katana";
  Press("R1");
  Press("A");
  // The talk begins while the crouch is still holding the weapon's motion back. If the change of
  // mode lost track of that, the last press of A would not restore the motion.
  actions->UpdateActionMode(ActionManager::ActionMode::TALK);
  actions->UpdateActionMode(ActionManager::ActionMode::IDLE);
  Press("A");
  EXPECT_EQ(MotionType(), Motion::ONEHAND_ATK_2);
}

TEST_F(Hands, AnUnknownWeaponAndAGunInThePairAreSkipped) {
  Owned().weapon[0] = "Slingshot";
  Owned().double_weapon = {"M4", "Katana"};
  // The first R1 meets an id with no weapon behind it and leaves the right hand empty. The second
  // reaches the pair, where the gun is left out, so one Katana is all that is in hand.
  Press("R1");
  EXPECT_FALSE(Held().itemC_R);
  Press("R1");
  const auto inHand = player->GetAllInChildren<Item>();
  ASSERT_EQ(inHand.size(), 1u);
  EXPECT_EQ(inHand[0]->itemData->itemId, "Katana");
}

TEST_F(Hands, APickedUpThingWaitsOutOfSightWhileASlotIsSelected) {
  Object& shovel = Put("OBJECT_Shovel", {0, 0, 5});
  Take(shovel);
  Owned().weapon[0] = "Bat";
  Press("R1");
  // With the Bat selected, Action must not bring the hidden shovel out. The next R1 moves on to
  // bare hands, since no other slot is filled, and the shovel reappears in them.
  Press("Action");
  EXPECT_FALSE(shovel.Active());
  Press("R1");
  EXPECT_TRUE(shovel.Active() && shovel.IsUnder(*player));
  EXPECT_EQ(MotionType(), Motion::TOWHAND_ATK_2);
}

TEST_F(Hands, WhatIsPutDownLiesOnThePlayersSideOfAWallJustAhead) {
  const struct {
    const char* ahead;
    float wall;  // metres from the player to the near face; 0 for none
    float lies;  // the least and most that the bag lies ahead of the player
    float upTo;
  } cases[] = {{"open floor", 0, 0.35f, 0.65f}, {"a wall close by", 0.3f, -0.2f, 0.3f}};
  for (const auto& [ahead, wall, lies, upTo] : cases) {
    SCOPED_TRACE(ahead);
    // Take places things by world coordinates, so the player has to be back at the origin before
    // each round.
    player->SetPose({}, {});
    Object& bag = Put("OBJECT_SchoolBag1", {0, 0, 5});
    Take(bag);
    // Action serves both to take and to put down, so the later press tests putting down only if
    // the bag is really held here.
    ASSERT_TRUE(bag.IsUnder(*player));
    Object& wallObject = Object::Create("Wall");
    // The box is 0.2 deep, so moving its centre 0.1 further out puts the near face at the tabled
    // distance: 0.3 gives a wall from 0.3 to 0.5. The bag must then lie less than 0.3 ahead.
    wallObject.SetPosition({0, 0, wall + 0.1f});
    if (wall > 0) wallObject.Add<BoxCollider>(Vec3(4, 3, 0.2f), kUp * 1.5f);
    Press("Action");
    Wait(1.5f);
    EXPECT_FALSE(bag.Parent());
    const float along = bag.Position().z - player->Position().z;
    EXPECT_GT(along, lies);
    EXPECT_LT(along, upTo);
    EXPECT_LT(bag.Position().y, 0.3f) << "it has come to rest on the floor";
    Destroy(bag);
    Destroy(wallObject);
    Frames(3);
  }
}

TEST_F(Hands, ExtraItemsAppearAfterFiveMissionsUnlessOwnedAndAWeaponIsTakenOnlyOnce) {
  const auto layOut = [&] {
    // Each call builds another table, so what earlier calls laid out and nobody took is still
    // found by the tag.
    Build([] {
      auto& table = Object::Create("Extras").Add<ItemManager>();
      table.itemNames = {"WEAPON_Bat", "INPORTANT_BulletproofVest"};
      table.pos = {{5, 0.2f, 0}, {7, 0.2f, 0}};
      table.rot = table.colliderCenter = {{}, {}};
      table.colliderSize = {Vec3(0.2f), Vec3(0.2f)};
    });
    Frames(6);
    return Object::FindAllWithTag("Item");
  };
  // Four cleared missions are one short, so nothing appears yet. With the fifth, two calls lay out
  // a bat and a vest each, which makes four things.
  for (int i = 0; i < 4; ++i) MissionData::mission.at(i).clear = true;
  EXPECT_TRUE(layOut().empty());
  MissionData::mission.at(4).clear = true;
  layOut();
  const auto twoOfEach = layOut();
  ASSERT_EQ(twoOfEach.size(), 4u);

  for (const Ref<Object>& thing : twoOfEach) {
    Take(*thing);
    // The Ref tests false once its object is gone. The second bat is refused and still exists, so
    // it is moved aside before the next thing is laid at the player's feet.
    if (thing) thing->SetPosition({-5, 0.2f, 0});
    Frames(3);
  }
  EXPECT_EQ(CountOwned("Bat"), 1);
  EXPECT_EQ(player->Get<PlayerManager>()->playerData->gunArmor, 10);
  EXPECT_EQ(layOut().size(), 1u) << "only the spare bat";
}

TEST_F(Hands, ABuyPointDropsItsArticleForThoseWhoCanPay) {
  auto& point = Object::Create("BuyPoint").Add<BuyManager>();
  point.itemId = "Ramen";
  point.inObject = true;
  point.OnBuy();
  EXPECT_FALSE(Announced("Not enough money"));
  point.OnBuy();
  EXPECT_TRUE(Announced("Not enough money"));
  // The first purchase leaves 450, too little for a second. The refused one must neither charge
  // anything nor drop another article.
  EXPECT_EQ(StatusManager::money.Value(), 450);
  EXPECT_EQ(Object::FindAllWithTag("Item").size(), 1u);
}

TEST_F(Hands, OpeningTheArmsHighInTheAirIsFatal) {
  NpcBehaviour& npc = AddNpc({0, 0, 6});
  TakeInArms(npc);
  // The key goes down and is not released here, so B stays held until the player has risen above
  // 3.
  Input::Post(KeyEvent{TouchControls::KeyOf("B"), true});
  ASSERT_TRUE(WaitUntil([&] { return player->Position().y > 3; }));
  Press("Action");
  EXPECT_LE(npc.Record().hp, 0);
}

TEST_F(Hands, SomebodyCaughtInMidFallStaysInTheArms) {
  NpcBehaviour& npc = AddNpc({0, 2, 0.8f});
  // The case depends on physics still moving the body when it is picked up, so this is made sure
  // of first. Afterwards the local position has to stay put for a second, or gravity would still
  // be pulling the body out of the arms.
  ASSERT_FALSE(npc.rg->IsKinematic());
  TakeInArms(npc);
  const Vec3 held = npc.Owner().LocalPosition();
  Wait(1);
  EXPECT_LT(Distance(npc.Owner().LocalPosition(), held), 0.01f);
  EXPECT_GT(npc.Owner().Position().y, -0.1f);
}

TEST_F(Hands, TheArmsComeDownWhenWhoeverWasInThemIsGone) {
  NpcBehaviour& npc = AddNpc({0, 0, 6});
  TakeInArms(npc);
  EXPECT_TRUE(actions->animator->InState("IsDakko", ActionManager::carryLayer));
  // The person is destroyed without being put down, so no action ends the carrying. The animation
  // layer has to return to "None" of its own accord.
  Destroy(npc.Owner());
  Frames(3);
  EXPECT_TRUE(actions->animator->InState("None", ActionManager::carryLayer));
}

}  // namespace
