/*
 * Plays through picking up, carrying and putting down people, bodies, weapons, bags and food. Most
 * tests that involve a person call Meet to set a townsperson and the player a few steps apart on a
 * quiet lawn, take hold of them, move, and let go with the Action button. Success is judged mostly
 * from the scene itself: whose child an object is, how high it is, how far it is from the player,
 * and which tag or animation state it has. Portraits gathered into contact sheets let a person
 * judge the poses that numbers can't.
 */
#include <gtest/gtest.h>

#include "combat/body/ragdoll_manager.h"
#include "combat/damage/damage_handler.h"
#include "combat/melee/attack_handler.h"
#include "content/cast/roster.h"
#include "content/items/items.h"
#include "content/people/figure.h"
#include "foundation/loading/player_load.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/player_data.h"
#include "foundation/records/setup_data.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/renderer.h"
#include "player/actions/action_handler.h"
#include "player/items/inventory.h"
#include "player/items/item.h"
#include "player/items/pick_up_handler.h"
#include "tests/support/playtest.h"
#include "tests/support/riding.h"
#include "tests/support/studio.h"
#include "tests/support/townspeople.h"

namespace {

/// A quiet stretch of the park, where nobody passes in the morning.
const plan::Spot kLawn{plan::kParkGate.ToWorld({0, 0, 9}), 270};

/// The player from `yaw` degrees round to their right.
Texture Portrait(const Playtest& game, float yaw, float distance = 3.6f, float height = 0.95f) {
  const Object& player = game.PlayerObject();
  const Vec3 middle = player.Position() + kUp * height;
  // The direction turns with the player's own rotation, so yaw 0 shows the front and 180 the back
  // whichever way they are facing.
  const Vec3 away = player.Rotation() * Euler(-8, yaw, 0) * kForward;
  return PictureFrom(middle + away * distance, middle, {320, 360});
}

void ShootAllRound(const Playtest& game, std::string_view name) {
  std::vector<Texture> views;
  for (const float yaw : {0, 70, 180, 290}) views.push_back(Portrait(game, yaw));
  SaveContactSheet(views, name, 4);
}

void StartOnTheLawn(Playtest& game) {
  game.StartNewGame();
  game.ArrangePlayerAt(kLawn.position, 180);
}

// Calling this again with the same number brings the same person back to the lawn, which the test
// of rides relies on in each of its rounds. The player ends up 4 ahead of them and 0.8 to the
// side, facing the opposite way, so the caller still has to close the gap.
NpcBehaviour& Meet(Playtest& game, int pid) {
  NpcBehaviour& npc = WaitForTownsperson(game, pid);
  ArrangeStanding(game, npc, kLawn);
  game.ArrangePlayerAt(kLawn.ToWorld({0.8f, 0, 4}), 90);
  return npc;
}

// Expects somebody already lying down, dead or stunned; both callers see to that first. The player
// makes for the head bone, because a limp body can lie some way from where the person stood.
void TakeOnShoulder(Playtest& game, NpcBehaviour& npc) {
  const Ref<Object> head = npc.animator->BoneObject(Bone::Head);
  game.WalkTo(head, 0.6f);
  game.WaitForText("(Action)Caryy", 1);
  game.Press("Action");
  game.Wait(0.6f);
}

/// Lays a thing out ahead of the player, who walks up to it and takes it.
Object& PickUpNew(Playtest& game, const std::string& key) {
  const Object& player = game.PlayerObject();
  const Vec3 place = player.Position() + player.Forward() * 2.5f + kUp * 0.3f;
  Object& thing = Assets::Template(key)->Copy(place, {});
  // Time for the thing to drop from 0.3 up and lie still before the player walks to it.
  game.Wait(0.7f);
  game.WalkTo(Ref(thing));
  game.WaitForText("(Action)Pickup", 1);
  game.Press("Action");
  game.Wait(0.3f);
  return thing;
}

/// The top of what an object draws, in the world.
float HighestPoint(const Object& thing) {
  // The bounds are in the mesh's own space, and once the object is tilted any corner can be the
  // highest, so all eight are taken to the world. The three bits of the count choose the sides:
  // corner 5 is binary 101, giving max x, min y and max z. A tilted box can reach above the mesh
  // inside it, so the result is never too low but may be a little high.
  const Bounds bounds = thing.Get<MeshRenderer>()->SharedMesh()->MeasureBounds();
  float highest = -kInfinity;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x,
                     corner & 2 ? bounds.max.y : bounds.min.y,
                     corner & 4 ? bounds.max.z : bounds.min.z);
    highest = std::max(highest, thing.PointToWorld(point).y);
  }
  return highest;
}

float DistanceTo(const Playtest& game, const NpcBehaviour& npc) {
  return Distance(game.PlayerObject().Position(), npc.Owner().Position());
}

TEST(Carrying, SomebodyInTheArmsComesAlongAndIsSetDownOnTheirFeet) {
  Playtest game;
  game.StartNewGame();
  NpcBehaviour& npc = Meet(game, cast::kFirstTeacher);
  TakeInArms(game, npc);
  ShootAllRound(game, "in_the_arms");

  game.WalkTo(kLawn.ToWorld({0, 0, 7}));
  game.Stick({0, 1}, 0.5f);
  ShootAllRound(game, "in_the_arms_walking");
  EXPECT_LT(DistanceTo(game, npc), 0.6f);
  game.Wait(0.5f);
  game.Press("Action");
  game.Wait(1);
  EXPECT_FALSE(Player<ActionHandler>()->dakko);
  // An up vector of 0.99 allows a lean of about 8 degrees, so this tells standing from lying.
  EXPECT_GT(npc.Owner().Up().y, 0.99f);
  EXPECT_NEAR(npc.Owner().Position().y, 0, 0.1f);
  game.Shot("set_down");

  Approach(game, npc);
  game.Press("Y");
  game.Wait(0.3f);
  // Walking away again shows that they now follow by themselves and are no longer carried.
  game.WalkTo(kLawn.position);
  game.WaitUntil([&] { return DistanceTo(game, npc) < 3; }, 10, "her to follow on foot");
}

TEST(Carrying, AFriendWalksHandInHandUntilLetGo) {
  Playtest game;
  game.StartNewGame();
  NpcBehaviour& npc = Meet(game, cast::kFirstTeacher);
  TakeByTheHand(game, npc);
  EXPECT_TRUE(MissionData::Of(Mission::kHoldHands).clear);
  ShootAllRound(game, "hand_in_hand");

  game.Stick({0, 0.6f});
  game.Wait(1.2f);
  ShootAllRound(game, "hand_in_hand_walking");
  EXPECT_LT(Distance(Player<Animator>()->BoneObject(Bone::RightHand)->Position(),
                     npc.animator->BoneObject(Bone::LeftHand)->Position()),
            0.15f);
  game.Stick({});
  game.Wait(0.5f);
  game.Press("Action");
  EXPECT_FALSE(npc.Owner().Parent());
  EXPECT_FALSE(npc.holdHand);
  // Going 8 along the lawn and finding the friend more than 3 away shows that letting go really
  // ended the walk together.
  game.WalkTo(kLawn.ToWorld({0, 0, 8}));
  EXPECT_GT(DistanceTo(game, npc), 3);
}

TEST(Carrying, WhoeverIsHeldGetsASeatOrIsLeftStanding) {
  // Each row pairs a ride with a way of holding somebody. The car takes the passenger in either
  // case, while the motorbike and the bicycle leave them standing.
  const struct {
    const char* ride;
    void (*take)(Playtest&, NpcBehaviour&);
    bool seated;
  } cases[] = {{"Hatchback", TakeInArms, true},
               {"Hatchback", TakeByTheHand, true},
               {"AutoBike", TakeInArms, false},
               {"RoadBike", TakeByTheHand, false}};
  Playtest game;
  ArrangeStudentCap(1);
  game.StartNewGame();
  ArrangeEmptyRoads();
  for (const auto& [name, take, seated] : cases) {
    SCOPED_TRACE(name);
    NpcBehaviour& npc = Meet(game, cast::kFirstTeacher);
    take(game, npc);
    Object& ride = game.Nearest(name);
    // The Hatchback is used in two rows, so each ride is put back where it was parked before the
    // next round looks for one.
    const Vec3 parked = ride.Position();
    ArrangeOnLoop(game, ride);
    Board(game, ride);
    EXPECT_FALSE(Player<ActionHandler>()->dakko || Player<ActionHandler>()->holdHand);
    // Checked from both ends: the person is under the ride only if seated, and the ride holds
    // exactly that one person or nobody.
    EXPECT_EQ(npc.Owner().IsUnder(ride), seated);
    EXPECT_EQ(ride.GetAllInChildren<NpcBehaviour>(true).size(), seated ? 1u : 0u);

    game.Press("Action");
    game.Wait(1.2f);
    EXPECT_FALSE(npc.Owner().Parent());
    // Whether they rode along or stayed behind, they must end up as an ordinary townsperson who
    // can find their own way again.
    EXPECT_TRUE(npc.Owner().HasTag("NPC") && npc.agent->Enabled());
    ride.SetPosition(parked);
    ExpectBackOnFoot(game);
  }
}

TEST(Carrying, SomebodyInTheArmsOfAFallingPlayerLandsOnTheirFeet) {
  Playtest game;
  game.StartNewGame();
  NpcBehaviour& npc = Meet(game, cast::kFirstTeacher);
  TakeInArms(game, npc);
  Player<DamageHandler>()->PlayerDown();
  game.Wait(1);
  EXPECT_NEAR(npc.Owner().Position().y, 0, 0.1f);
  EXPECT_TRUE(npc.agent->Enabled());
}

TEST(Carrying, ABodyRidesOnTheShoulderAndFallsWhereItIsPutDown) {
  Playtest game;
  game.StartNewGame();
  NpcBehaviour& npc = Meet(game, cast::kFirstTeacher);
  // Far more damage than a person is expected to stand, followed by time for the body to fall and
  // settle before it is lifted.
  npc.Owner().SendUp("ApplyDamage", 1000.0f);
  game.Wait(2);
  TakeOnShoulder(game, npc);
  ShootAllRound(game, "on_the_shoulder");

  game.WalkTo(kLawn.ToWorld({0, 0, 7}));
  const Ref<Object> hips = npc.animator->BoneObject(Bone::Hips);
  // Hip height tells the two states apart: above 1.2 on the shoulder, below 0.4 on the ground.
  EXPECT_GT(hips->Position().y, 1.2f);
  game.Press("Action");
  game.Wait(2);
  EXPECT_LT(hips->Position().y, 0.4f);
  EXPECT_LT(Distance(hips->Position(), game.PlayerObject().Position()), 2);
  game.Shot("put_down");
}

TEST(Carrying, SomebodyWhoIsOnlyStunnedComesRoundOnceTheyArePutDown) {
  Playtest game;
  game.StartNewGame();
  NpcBehaviour& npc = Meet(game, cast::kFirstTeacher);
  RagdollManager& body = *npc.Get<RagdollManager>();
  game.ArrangePlayerAt(kLawn.ToWorld({0, 0, -3}), 270);
  body.ragdollstate.SetValue(RagdollManager::State::DOWN);
  game.Wait(0.7f);
  TakeOnShoulder(game, npc);
  // A long wait while carried: somebody stunned must not come round on the shoulder, which the
  // height and distance below confirm. Only after being put down may they get up.
  game.Wait(8);
  EXPECT_GT(npc.animator->BoneObject(Bone::Hips)->Position().y, 1.2f);
  EXPECT_LT(DistanceTo(game, npc), 0.6f);

  game.Press("Action");
  game.WaitUntil([&] { return npc.Owner().HasTag("NPC"); }, 10, "her to get up");
  game.Wait(4);
  EXPECT_FALSE(game.Shows("Caryy")) << "she has run off";
  // The handler must have let go of the person as well, or Action would still refer to somebody
  // who has left.
  EXPECT_FALSE(Player<ActionHandler>()->col);
}

TEST(Carrying, SomebodyInTheArmsIsSeatedOnTheSofaAndGetsUpWhenCalled) {
  Playtest game;
  game.StartNewGame();
  NpcBehaviour& npc = Meet(game, cast::kFirstTeacher);
  TakeInArms(game, npc);
  game.ArrangePlayerAt(plan::kSpawn.position, 270);
  const Object& seat = game.Nearest("NPC_PutSet");
  // Stops 0.9 in front of the seat, close enough for the prompt to put somebody down there.
  game.WalkTo(seat.Position() + seat.Forward() * 0.9f, 0.3f);
  game.WaitForText("(Action)Put", 1);
  game.Press("Action");
  game.Wait(1);
  EXPECT_FALSE(Player<ActionHandler>()->dakko);
  EXPECT_FALSE(game.Shows("(Action)Put"));
  EXPECT_TRUE(npc.animator->InState("IsSit", BehaviourMotor::actionLayer));
  EXPECT_LT(Distance(npc.Owner().Position(), seat.Position()), 0.08f);
  const Vec3 lap = seat.Position() + kUp * 0.8f;
  SaveShot(PictureFrom(lap + seat.Rotation() * Vec3(-1.5f, 0.5f, 1.6f), lap, {960, 720}, 50),
           "seated");

  Approach(game, npc);
  game.Press("Y");
  game.Wait(0.3f);
  game.WalkTo(plan::kSpawn.position);
  game.WaitUntil([&] { return DistanceTo(game, npc) < 3; }, 15, "her to follow on foot");
  EXPECT_TRUE(npc.animator->InState("None", BehaviourMotor::actionLayer));
}

TEST(Carrying, ActionPutsDownOneThingAtATimeAndTheHandLast) {
  Playtest game;
  StartOnTheLawn(game);
  const PickUpHandler& hands = *Player<PickUpHandler>();
  game.ArrangePlayerAt(kLawn.ToWorld({0, 0, 12}), 90);
  const Ref<Object> shovel = PickUpNew(game, "OBJECT_Shovel");
  const Ref<Object> ball = PickUpNew(game, "OBJECT_Ball");
  const Ref<Object> right = PickUpNew(game, SchoolBagKey(1));
  ShootAllRound(game, "bag_ball_and_shovel");
  const Ref<Object> left = PickUpNew(game, SchoolBagKey(4));
  EXPECT_EQ(hands.footItem, ball);

  NpcBehaviour& npc = Meet(game, cast::kFirstTeacher);
  TakeInArms(game, npc);
  // Lists what is carried in the order in which it must be let go, here exactly the reverse of how
  // it was taken up. The front entry is the one that the next press should release.
  std::vector<Ref<Object>> held{npc.Owner(), left, right, ball, shovel};
  // Each press is made 3 further along, at 3, 6, 9, 12 and 15, so the five things are spread out
  // instead of falling in a heap. After each press the front one must be loose and all the rest
  // still on the player.
  for (float along = 3; !held.empty(); along += 3) {
    game.ArrangePlayerAt(kLawn.ToWorld({0, 0, along}));
    game.Press("Action");
    EXPECT_FALSE(held.front()->Parent()) << held.front()->Name();
    held.erase(held.begin());
    for (const Ref<Object>& thing : held) EXPECT_TRUE(thing->IsUnder(game.PlayerObject()));
  }
  game.Wait(2);
  for (const Ref<Object>& thing : {left, right, ball, shovel}) {
    EXPECT_NEAR(thing->Position().y, 0.2f, 0.3f) << thing->Name();
  }
}

TEST(Carrying, WhatIsPutDownInTheOpenLiesInFrontOfHerClearOfHerFeet) {
  Playtest game;
  StartOnTheLawn(game);
  const Object& player = game.PlayerObject();
  for (const std::string& key : {std::string("OBJECT_Shovel"), SchoolBagKey(1)}) {
    const Ref<Object> thing = PickUpNew(game, key);
    game.Stick({});
    game.Wait(0.5f);
    game.Press("Action");
    game.Wait(2);
    ASSERT_FALSE(thing->Parent()) << key;
    const Vec3 offset = Flat(thing->Position() - player.Position());
    // Splits the flat offset into a part straight ahead and whatever is left over to the side.
    // Something lying 0.7 ahead and 0.2 to the right gives 0.7 here and 0.2 in the last check, and
    // passes.
    const float ahead = Dot3(offset, Flat(player.Forward()));
    EXPECT_GT(ahead, 0.4f) << key;
    EXPECT_LT(ahead, 1) << key;
    EXPECT_LT(Length(offset - Flat(player.Forward()) * ahead), 0.3f) << key;
    ShootAllRound(game, "put_down_" + key);
    // Going back 3 leaves this thing 3.4 to 4 ahead, beyond the 2.5 at which PickUpNew lays out
    // the next, so the walk to the new one ends before the old one.
    game.ArrangePlayerAt(player.Position() + player.Forward() * -3.0f, YawOf(player.Forward()));
  }
}

TEST(Carrying, EveryWeaponIsHeldAndEveryBladeSwung) {
  Playtest game;
  StartOnTheLawn(game);
  SetupData::setupData.attack = true;
  const PickUpHandler& hands = *Player<PickUpHandler>();
  const AttackHandler& window = *Player<AttackHandler>();
  // Keyed by whether the weapon takes two hands: false collects the one-handed sheet, true the
  // two-handed.
  std::map<bool, std::vector<Texture>> sheets;
  const auto show = [&](const std::string& name) {
    // A failed ASSERT leaves only this lambda, so the loop below goes on to the next weapon.
    ASSERT_TRUE(hands.itemC_R) << name;
    std::vector<Texture>& sheet =
        sheets[hands.itemC_R->itemData->handType == ItemData::HandType::TWO_HAND];
    game.Wait(0.5f);
    sheet.push_back(Portrait(game, 55, 3.9f));
    game.Hold("X");
    if (hands.itemC_R->meleeWeapon) {
      // A melee weapon is pictured when its attack window opens and again just after, to catch the
      // swing. Anything else has no such window and is pictured from the other side while the
      // button is held.
      game.WaitUntil([&] { return window.isAttack; }, 1, name + " to strike");
      sheet.push_back(Portrait(game, 70, 4.2f, 1.1f));
      game.Wait(0.13f);
    } else {
      sheet.push_back(Portrait(game, -40, 2, 1.3f));
      game.Wait(0.3f);
    }
    sheet.push_back(Portrait(game, 70, 4.2f, 1.1f));
    game.Release("X");
    game.Wait(0.8f);
  };

  for (const auto& row : ItemData::itemDataList) {
    if (row->itemCategory != ItemData::ItemCategory::WEAPON) continue;
    // Every weapon goes through slot 0. The first R1 brings it to hand; the second comes before
    // the slot is overwritten with the next one.
    InventoryData::inventoryData.weapon[0] = row->itemId;
    game.Press("R1");
    show(row->itemId);
    game.Press("R1");
  }
  // Slot 0 is emptied so that the next R1 brings out the pair and not the last single weapon.
  InventoryData::inventoryData.weapon[0].clear();
  InventoryData::inventoryData.double_weapon = {"Katana", "Frypan"};
  game.Press("R1");
  show("the pair");
  SaveContactSheet(sheets[false], "one_handed", 6);
  SaveContactSheet(sheets[true], "two_handed", 6);
}

TEST(Carrying, GripsSuitEveryModel) {
  Profile profile;
  for (const PlayerModel& model : kPlayerModels) {
    // Each model gets a launch of its own, and the model is chosen before the new game starts so
    // that the player is built with it. A failed ASSERT leaves only the lambda, so the remaining
    // models are still tried.
    profile.Launch([&](Playtest& game) {
      PlayerData::playerData.model = model.name;
      StartOnTheLawn(game);
      ASSERT_EQ(Player<NetworkPlayer>()->charaType, model.type);
      game.ArrangePlayerAt(kLawn.ToWorld({0, 0, 8}), 90);
      PickUpNew(game, SchoolBagKey(0));
      InventoryData::inventoryData.weapon = {"Bat", "M4", ""};
      std::vector<Texture> sheet;
      // One press of R1 and one picture for each pass, so the foregrip check that follows applies
      // to what the second press brought out.
      for (const float yaw : {130, 40}) {
        game.Press("R1");
        game.Wait(0.6f);
        sheet.push_back(Portrait(game, yaw, 2.4f, 1.25f));
      }
      const Vec3 foregrip = Player<PickUpHandler>()->itemC_L->IK_HandL.front()->Position();
      EXPECT_LT(Distance(Player<Animator>()->BoneObject(Bone::LeftHand)->Position(), foregrip),
                0.1f);

      Player<PickUpHandler>()->StartConsumable("CheeseBurger");
      game.Wait(0.6f);
      sheet.push_back(Portrait(game, -35, 1.8f, 1.35f));
      SaveContactSheet(sheet, fmt::format("grips_{}", NameOf(model.type)), 3);
    });
  }
}

TEST(Carrying, AllThatIsEatenOnTheGoComesToTheMouth) {
  Playtest game;
  StartOnTheLawn(game);
  const Ref<Object> head = Player<Animator>()->BoneObject(Bone::Head);
  const Ref<Object> fingers = Player<Animator>()->BoneObject(Bone::LeftFingers);
  std::vector<Texture> sheet;
  for (const auto& row : ItemData::itemDataList) {
    if (row->itemCategory != ItemData::ItemCategory::CONSUMABLE) continue;
    game.ArrangeItem(row->itemId);
    game.Tap("Items");
    game.Tap(row->itemId);
    game.Wait(0.55f);
    const Ref<Item> food = game.PlayerObject().GetInChildren<Item>();
    ASSERT_TRUE(food) << row->itemId;
    // A dish stays in one hand, so its top must be below the head while the fingers come to the
    // lips. Other food is itself lifted, so its own distance from the head is measured.
    // HighestPoint errs upwards, which makes the dish check strict.
    if (food->dish) {
      // On the open hand below the chin, while the other hand brings a bite to the lips.
      EXPECT_LT(HighestPoint(food->Owner()), head->Position().y - 0.1f) << row->itemId;
      EXPECT_LT(Distance(fingers->Position(), head->Position() + kUp * 0.03f), 0.16f)
          << row->itemId;
    } else {
      EXPECT_LT(Distance(food->Owner().Position(), head->Position()), 0.45f) << row->itemId;
    }
    sheet.push_back(Portrait(game, -25, 1.75f, 1.22f));
    game.Wait(1.9f);
    // About 2.45 seconds after the tap the food must have been used up and removed; the reference
    // then turns false. This also keeps the search for the next item from finding the last one.
    EXPECT_FALSE(food) << row->itemId;
  }
  SaveContactSheet(sheet, "at_the_mouth", 6);
}

}  // namespace
