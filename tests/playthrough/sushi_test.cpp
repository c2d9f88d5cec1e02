/*
 * Plays the sushi bar from both sides of the belt. One test makes a dish and follows it round, the
 * other waits for a customer and serves first the wrong dish, then the right one. MakeSushi hands
 * back a Ref to the dish, which lets a test watch its place on the belt and tell whether it has
 * been eaten.
 */
#include <gtest/gtest.h>

#include "foundation/loading/player_load.h"
#include "foundation/missions/mission_data.h"
#include "platform/kits/conveyor/conveyor.h"
#include "player/items/item.h"
#include "player/items/pick_up_handler.h"
#include "player/stats/status_manager.h"
#include "player/sushi/sushi_receiver.h"
#include "tests/support/fighting.h"
#include "tests/support/playtest.h"
#include "tests/support/shops.h"
#include "tests/support/staying.h"
#include "tests/support/townspeople.h"

namespace {

void EnterSushiBar(Playtest& game) {
  game.ArrangePlayerAt(plan::kSushiBar.ToWorld({4.4f, 0, 1.6f}), plan::kSushiBar.front.yaw);
}

/// Takes a topping from the side counter and sets it on the belt.
Ref<Object> MakeSushi(Playtest& game, const Object& topping) {
  TakeTopping(game, topping);
  // Noted while the topping is still in the hand, before the press that sets it on the belt.
  const Ref<Object> dish = Player<PickUpHandler>()->pickupItem;
  GoTo(game, "SushiActionPoint");
  game.Shot("at_the_counter");
  game.Press("Action");
  return dish;
}

TEST(Sushi, ADishIsMadeOnlyOfAToppingAndGoesRightRoundAtTheChosenSpeed) {
  Playtest game;
  game.StartNewGame();
  EnterSushiBar(game);
  // Used with empty hands, the counter must make nothing and leave the mission's count at 0.
  Use(game, "SushiActionPoint");
  EXPECT_EQ(MissionData::Of(Mission::kMakeSushi).value, 0);

  const Ref<Object> dish = MakeSushi(game, game.Nearest("Dish_sushi_Salmon"));
  game.WaitForText("Hey! Salmon Omachichi!", 0.5f);
  const Vec3 start = dish->Position();
  game.Wait(0.5f);
  EXPECT_EQ(dish->Position(), start);
  ShootInUse(game, "made", -60);
  game.WaitForText("Make sushi Clear!");

  const float speed = dish->Get<ConveyorAgent>()->speed;
  game.TapNamed("BeltSlider");
  EXPECT_GT(dish->Get<ConveyorAgent>()->speed, speed);
  // The dish has to get more than 6 away first. Without this wait the check for its return would
  // pass at once, as it begins at the start.
  game.WaitUntil([&] { return Distance(dish->Position(), start) > 6; }, 30, "the far end");
  game.WaitUntil([&] { return Distance(dish->Position(), start) < 0.1f; }, 30, "its return");
}

TEST(Sushi, ACustomerLetsOtherDishesPassAndPaysForTheOneAskedFor) {
  Playtest game;
  ArrangeStudentCap(3);
  game.StartNewGame();
  WaitForTownsperson(game, 3);
  ArrangePeriod(game, cast::Period::kLunch);
  ArrangeArrivals(game);
  EnterSushiBar(game);
  const auto places = Object::Find("Town")->GetAllInChildren<SushiReceiver>();
  // Looks through the places afresh on each call, since a customer may sit down at any of them.
  const auto taken = [&] {
    return std::ranges::find_if(places, [](Ref<SushiReceiver> place) { return place->Waiting(); });
  };
  game.WaitUntil([&] { return taken() != places.end(); }, 30, "a customer");
  const SushiReceiver& place = **taken();
  const ItemData& wish = *place.eatSushi->itemData;
  const int before = StatusManager::money.Value();

  const Ref<Object> unwanted = MakeSushi(game, *place.item.back());
  game.WaitForText("I want to eat " + wish.itemNameEng, 40);
  const Ref<Object> wanted = MakeSushi(game, place.eatSushi->Owner());
  game.WaitForText("NPC ate 1 sushi", 45);
  game.Wait(0.5f);
  game.Shot("served");
  ShotFrom("customer", place.Owner().PointToWorld({1.5f, 0, 2.2f}) + kUp * 1.6f,
           place.Owner().Position() + kUp * 0.9f);
  // The purse grows by one price exactly, so the dish that was passed over earned nothing. The
  // Refs tell the rest: the wanted dish is gone, the other still exists.
  EXPECT_EQ(StatusManager::money.Value(), before + wish.price);
  EXPECT_FALSE(wanted);
  EXPECT_TRUE(unwanted);
}

}  // namespace
