/*
 * Plays through the player's home, driving the game by button presses and stick moves and then
 * reading the state of the player, the facilities and the mission records. The tests share no
 * fixture: each makes its own Playtest, starts a new game in it and usually turns the view towards
 * the house through GoHome. The usual path is to go to a facility by name, press Action, check the
 * pose or the reward, and get up before the next one. That order matters, because a facility still
 * in use would change what the next Action press does. Money, mission records and player data are
 * globals that the tests read directly.
 */
#include <gtest/gtest.h>

#include "content/clips/measures.h"
#include "content/town/town_plan.h"
#include "foundation/clock/time_manager.h"
#include "foundation/loading/player_load.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/item_data.h"
#include "foundation/records/player_data.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/physics.h"
#include "player/actions/action_handler.h"
#include "player/facilities/facility_props.h"
#include "player/facilities/stay_point.h"
#include "player/items/inventory.h"
#include "player/items/item.h"
#include "player/stats/status_manager.h"
#include "tests/support/playtest.h"
#include "tests/support/staying.h"

namespace {

// Starts the game before looking, since there has to be a player and a camera to turn. The target
// lies 0.3 m above the centre of the lot.
void GoHome(Playtest& game) {
  game.StartNewGame();
  game.LookAt(plan::kPlayerHome.Center() + kUp * 0.3f);
}

TEST(Home, EachFacilityClearsItsMissionAndTheChairPaysForThemOnce) {
  const struct {
    const char* name;
    Mission mission;
    float support;  // the height of what the hips rest on
    float viewYaw;
    bool fromTheSide;  // a seat that is seen from the side, up high
  } facilities[] = {{"Bed", Mission::kSleep, measures::kBedHeight, -40, false},
                    {"Toilet", Mission::kToilet, measures::kSeatHeight, -40, true},
                    {"Bath", Mission::kBath, 0, 30, false},
                    {"Shower_Base", Mission::kShower, 0.75f, -10, false}};
  Playtest game;
  GoHome(game);
  int rewards = 0;
  // One game serves all four rows, so the missions stay cleared and their rewards add up from row
  // to row for the chair to pay at the end.
  for (const auto& [name, mission, support, viewYaw, fromTheSide] : facilities) {
    SCOPED_TRACE(name);
    const Object& spot = Use(game, name);
    game.WaitForText(MissionData::Of(mission).titleEng + " Clear!");
    if (fromTheSide) {
      // Comes round in two moves: with a viewYaw of -40 the view first swings to -60, and the
      // picture itself is then asked for at -40.
      SwingViewTo(game, viewYaw - 20, 35);
      ShootInUse(game, name, viewYaw, 1.4f, 35);
    } else {
      ShootInUse(game, name, viewYaw, 1.9f);
    }
    // The hips should sit 0.12 m above what carries them, give or take 0.1 m. For the shower's
    // 0.75 m that accepts 0.77 to 0.97 m, and for the bath, whose support is 0, it accepts 0.02 to
    // 0.22 m.
    EXPECT_NEAR(HipsFrom(spot.Position()).above, support + 0.12f, 0.1f);
    EXPECT_LT(HipsFrom(spot.Position()).beside, 0.2f);
    GetUp(game);
    rewards += MissionData::Of(mission).reward;
  }
  // The shower is the last row, so by now she has left it and its water must have stopped.
  EXPECT_FALSE(game.Nearest("Shower_Base").Get<Shower>()->showerParticles->Active());

  // Read after the four missions are cleared but before the chair is used, so that the difference
  // measures the chair's payment alone.
  const int before = StatusManager::money.Value();
  Use(game, "MyHomeCair");
  game.WaitForText("All Get Reward!");
  ShootInUse(game, "MyHomeCair", 70, 1.9f);
  EXPECT_EQ(StatusManager::money.Value(), before + rewards);
  // A second Action on the chair finds nothing left to collect. The money is compared with the
  // same sum again, so a reward paid twice would show.
  game.Press("Action");
  game.WaitForText("There was no reward");
  EXPECT_EQ(StatusManager::money.Value(), before + rewards);
}

TEST(Home, GettingUpSetsHerWhereSheStoodClearOfTheSeatOrTheBed) {
  Playtest game;
  GoHome(game);
  const ActionHandler& actions = *Player<ActionHandler>();
  Object& player = game.PlayerObject();
  for (const char* name : {"Toilet", "Bath", "Shower_Base", "Bed", "DiningChair", "Sofa"}) {
    SCOPED_TRACE(name);
    const Object& spot = GoTo(game, name);
    // Taken after she has reached the spot and before Action moves her onto it; this is the place
    // that getting up is compared with.
    const Vec3 stood = player.Position();
    game.Press("Action");
    game.Wait(0.8f);
    ASSERT_EQ(actions.actionMode, ActionManager::ActionMode::STAY);
    // Action again takes the spot's next pose; only moving gets her up.
    game.Press("Action");
    game.Wait(0.5f);
    EXPECT_EQ(actions.actionMode, ActionManager::ActionMode::STAY);
    // A light, very short push is enough to end the stay. A longer one would walk her away from
    // the place where she was put down and spoil the 0.3 m check below.
    game.Stick({0, -0.4f}, 0.05f);
    game.Wait(0.1f);
    EXPECT_EQ(actions.actionMode, ActionManager::ActionMode::IDLE);
    EXPECT_EQ(actions.isStayName, StayPoint::AnimName::None);
    EXPECT_FALSE(spot.Get<UseObject>()->inUse);
    // Up where she stood to use it, not inside the seat or the bed.
    EXPECT_LT(Distance(Flat(player.Position()), Flat(stood)), 0.3f);
    // The capsule's end spheres are centred 0.3 m and 1.3 m above her feet with a radius of 0.25
    // m, so it spans 0.05 to 1.55 m and clears the floor. Her own collider has to be ignored, or
    // the check would find her.
    EXPECT_FALSE(Physics::CheckCapsule(player.Position() + kUp * 0.3f,
                                       player.Position() + kUp * 1.3f, 0.25f,
                                       QueryFilter(Layer::Default).Ignoring(player)));
    game.Wait(0.4f);
  }
  EXPECT_FALSE(game.Nearest("Shower_Base").Get<Shower>()->showerParticles->Active());
}

TEST(Home, SheWalksFromTheFrontDoorIntoEveryRoomAndBackOutWithoutSticking) {
  // Where each room is open floor, as the house lays it out from its front.
  const struct {
    const char* room;
    Vec3 middle;
  } rooms[] = {{"living room", {-3.5f, 0, 4.6f}},
               {"kitchen", {5, 0, 1.8f}},
               {"bedroom", {-3.2f, 0, 8.2f}},
               {"toilet", {0.3f, 0, 8.2f}},
               {"bathroom", {3.3f, 0, 8}}};
  // Slower than an easy walk along the way is a stall: at a door frame, or between two things.
  constexpr float kSlowestPace = 2;  // m/s
  constexpr float kSettling = 1;     // seconds to start, brake and stop
  const plan::Lot& home = plan::kPlayerHome;
  // The hall point is 1.5 m inside the front, in line with the door. Each leg to or from a room
  // passes through it, so a walk is split at the doorway.
  const Vec3 doorstep = home.Doorstep().position, hall = home.ToWorld({home.doorX, 0, 1.5f});
  Playtest game;
  game.StartNewGame();
  const auto walk = [&](Vec3 to, const std::string& leg) {
    SCOPED_TRACE(leg);
    // The path is measured before she sets off, because it starts from where she stands now. A 6 m
    // path, for example, may take 1 + 6 / 2 = 4 seconds.
    const float length = NavMesh::FindPath(game.PlayerObject().Position(), to).Length();
    const float start = Time::Now();
    game.WalkTo(to);
    const float took = Time::Now() - start;
    fmt::print("{}: {:.1f} m in {:.1f} s\n", leg, length, took);
    EXPECT_LT(took, kSettling + length / kSlowestPace);
  };
  walk(doorstep, "to the doorstep");
  // Each room's trip starts and ends on the doorstep, so the front door is crossed in both
  // directions five times over.
  for (const auto& [room, middle] : rooms) {
    walk(hall, std::string("in, for the ") + room);
    walk(home.ToWorld(middle), std::string("into the ") + room);
    walk(hall, std::string("back from the ") + room);
    walk(doorstep, std::string("out from the ") + room);
  }
}

TEST(Home, TheBedIsSolidBeforeAndAfterASleep) {
  Playtest game;
  GoHome(game);
  const Object& bed = game.Nearest("Bed");
  // The second pass repeats the push after she has slept and got up, which would catch a bed that
  // lets her through once it has been used.
  for (int night = 0; night < 2; ++night) {
    game.WalkTo(bed.PointToWorld({-1.8f, 0, 0.4f}));
    game.StickTowards(bed.Right(), 0.5f);
    game.Wait(1.5f);
    game.Stick({});
    // She started at -1.8 on the bed's own x axis and was pushed towards its right for 1.5
    // seconds. Staying below -0.7 means that its side stopped her.
    EXPECT_LT(bed.PointToLocal(game.PlayerObject().Position()).x, -0.7f) << night;
    game.Press("Action");
    game.Wait(1);
    EXPECT_LT(HipsFrom(bed.Position()).beside, 0.2f) << night;
    GetUp(game);
  }
}

TEST(Home, TheDressingTableGoesThroughEveryEyeAndRoundAgain) {
  Playtest game;
  GoHome(game);
  GoTo(game, "DressingTable");
  EXPECT_TRUE(game.Shows("(Action)Eye Change"));
  // Each press must move on by one, and the sixth must come round to 0 instead of going on to 6.
  for (const int eye : {1, 2, 3, 4, 5, 0}) {
    game.Press("Action");
    game.Wait(0.5f);
    EXPECT_EQ(PlayerData::playerData.eye, eye);
  }
  ShootInUse(game, "DressingTable", 100, 1.9f);
}

TEST(Home, PickingSomethingUpWhileSittingDownStillLetsThePlayerGetUp) {
  Playtest game;
  GoHome(game);
  const Object& chair = GoTo(game, "DiningChair");
  // Lays the item within reach of both her and the chair, so that the single Action press below is
  // made with the two of them on offer.
  Item::Spawn("Onigiri")->Owner().SetPosition(chair.Position() + chair.Right() * 0.4f + kUp * 0.1f);
  game.WaitForText("(Action)Pickup", 1);
  game.Press("Action");
  game.Wait(0.5f);
  GetUp(game);
  EXPECT_EQ(CountOwned("Onigiri"), 1);
  EXPECT_FALSE(chair.Get<UseObject>()->inUse);
}

TEST(Home, EveryWeaponAndTheVestLieSomewhereWithinReach) {
  Playtest game;
  game.StartNewGame();
  game.Wait(3);
  for (const ItemData& row : ItemData::BuiltIn()) {
    using enum ItemData::ItemCategory;
    if (row.itemCategory != WEAPON && row.itemCategory != INPORTANT) continue;
    SCOPED_TRACE(row.itemId);
    // The list is fetched anew for each row, because a picked-up item's object is gone by the end
    // of its pass, and the search below looks inside each object that it is given.
    const std::vector<Ref<Object>> lying = Object::FindAllWithTag("Item");
    const auto found = std::ranges::find(
        lying, row.itemId, [](Ref<Object> thing) { return thing->Get<Item>()->itemData->itemId; });
    // This has to stop the test, since the iterator is dereferenced next. Rows of other categories
    // were skipped above and need not lie anywhere.
    ASSERT_NE(found, lying.end());
    // Going back to the spawn point first gives each item the same approach, wherever the one
    // before it lay.
    game.ArrangePlayerAt(plan::kSpawn.position);
    game.ArrangePlayerNear(*found, 0.01f);
    game.WaitForText("(Action)Pickup", 1);

    game.Press("Action");
    game.Wait(0.2f);
    EXPECT_EQ(CountOwned(row.itemId), 1);
    // The reference turns false once its object is destroyed, so this shows that the item has left
    // the world as well as reached the inventory.
    EXPECT_FALSE(*found);
  }
}

}  // namespace
