/*
 * Plays whole shopping trips in a running game: the player is put before a counter, a seat or a
 * machine, taps captions in the panel that opens, and the test reads back the purse, the bag and
 * the missions. Money and belongings that matter are arranged before the panel opens. Purse and
 * bag are static members of StatusManager and InventoryData, so the tests read them directly,
 * without going through the screen. VisitShop and TakeSeat do the walking, and TourPanels runs one
 * tour of the pages in either language.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/cast/roster.h"
#include "content/clips/measures.h"
#include "foundation/loading/player_load.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/npc_data.h"
#include "foundation/records/player_data.h"
#include "foundation/text/text_localizer.h"
#include "interface/shop/shop_manager.h"
#include "platform/animation/animator.h"
#include "platform/ui/ui.h"
#include "player/actions/action_handler.h"
#include "player/items/inventory.h"
#include "player/items/item.h"
#include "player/items/pick_up_handler.h"
#include "player/stats/status_manager.h"
#include "tests/support/playtest.h"
#include "tests/support/shops.h"
#include "tests/support/staying.h"
#include "tests/support/studio.h"
#include "tests/support/townspeople.h"

namespace {

using Category = ItemData::ItemCategory;

int Money() { return StatusManager::money.Value(); }
// Goes through Happens instead of reading the flag once, so a mission that is cleared a little
// after the deed still counts.
bool Cleared(Playtest& game, Mission mission) {
  return game.Happens([=] { return MissionData::Of(mission).clear; }, 3);
}

/// From the street to the counter, with the shop's panel open.
void VisitShop(Playtest& game, std::string_view shop) {
  WaitForKeeper(game, shop);
  const plan::Spot& post = KeeperOf(shop).post;
  // Local z runs out from the keeper's front, so the player starts 4.5 ahead of the post. Adding
  // 180 turns them to face the keeper: a post at yaw 90 gives 270.
  game.ArrangePlayerAt(post.ToWorld({0, 0, 4.5f}), post.yaw + 180);
  StepUpToCounter(game, shop);
}

/// Sits down in a shop, which brings its menu up.
const Object& TakeSeat(Playtest& game, std::string_view seatName) {
  // One fixed starting point keeps the walk the same for every order, wherever the last meal
  // ended.
  game.ArrangePlayerAt({0, 0, 5});
  Object& seat = game.Nearest(seatName);
  GoTo(game, seat);
  game.WaitForText("(Action)Action", 1);
  game.Press("Action");
  game.Wait(0.4f);
  // The result is what the handler holds in col after the press, not the object found by name
  // above. The wait gives the press time to take effect first.
  return *Player<ActionHandler>()->col;
}

// An empty hand reads as "", so the tables of expected weapons can list it like any other entry.
std::string InHand(Ref<Item> item) { return item ? item->itemData->itemId : ""; }

TEST(Shopping, EveryConsumableIsBoughtFromSomeClerkAndEaten) {
  Playtest game;
  game.StartNewGame();
  game.ArrangeMoney(30000);
  std::set<std::string> bought;
  int bill = 0;
  for (const cast::Shopkeeper& keeper : cast::Shopkeepers()) {
    const std::vector<std::string> menu = cast::ArticlesOf(keeper.shop);
    // The first article stands for the whole menu. The test for an empty menu has to come first,
    // as menu[0] needs an element.
    if (menu.empty() || ItemData::Find(menu[0])->itemCategory != Category::CONSUMABLE) continue;
    VisitShop(game, keeper.shop);
    for (const std::string& itemId : menu) {
      // insert reports false for an id that an earlier shop already sold. Skipping it keeps the
      // bill right and the count at one of each.
      if (!bought.insert(itemId).second) continue;
      TapArticle(game, itemId);
      bill += ItemData::Find(itemId)->price;
    }
    // Checked at every shop, so a wrong charge shows up where it was made. With a bill of 1200 the
    // panel must read "¥ 28800".
    EXPECT_TRUE(game.Shows(fmt::format("¥ {}", 30000 - bill)));
    game.Shot(keeper.shop);
    game.Tap("Close");
  }
  EXPECT_EQ(Money(), 30000 - bill);
  EXPECT_TRUE(Cleared(game, Mission::kBuyItem));

  for (const ItemData& row : ItemData::BuiltIn()) {
    if (row.itemCategory != Category::CONSUMABLE) continue;
    // One of each shows that some clerk does sell it. The assertion stops the test here, since
    // there would be nothing to eat below.
    ASSERT_EQ(CountOwned(row.itemId), 1) << row.itemId;
    // Emptied before each helping, so any gain is due to this item alone. A DRUG has to leave it
    // at 0.
    StatusManager::stamina.SetValue(0);
    Consume(game, row.itemId);
    EXPECT_EQ(StatusManager::stamina.Value() > 0, row.itemType != ItemData::ItemType::DRUG)
        << row.itemId;
  }
  EXPECT_TRUE(InventoryData::inventoryData.inventory.empty());
  EXPECT_TRUE(Cleared(game, Mission::kUseItem));
  EXPECT_EQ(Player<Animator>()->GetFloat("AttackSpeed"), 2);
}

TEST(Shopping, ARefusalSaysWhyAndCostsNothing) {
  Playtest game;
  game.StartNewGame();
  // Counting from 1 puts MAX_CONSUMABLE - 1 in the bag, which leaves room for exactly one more.
  for (int i = 1; i < ItemData::MAX_CONSUMABLE; ++i) game.ArrangeItem("Onigiri");
  game.ArrangeMoney(229);
  VisitShop(game, "ConvenienceStore");
  // The first Onigiri costs 80, takes the purse from 229 to 149 and fills the bag. The second
  // could still be paid for, so only the limit can refuse it.
  TapArticle(game, "Onigiri");
  TapArticle(game, "Onigiri");
  EXPECT_TRUE(game.Shows("I can't have any more"));
  game.Shot("refused");
  TapArticle(game, "Sandwich");
  EXPECT_FALSE(game.Shows("Not enough money")) << "one message at a time";
  // The first refusal has to go before another can show. Without this pause the next tap would get
  // no message, just like the one above.
  game.Wait(1.6f);
  TapArticle(game, "Sandwich");
  EXPECT_TRUE(game.Shows("Not enough money"));
  EXPECT_EQ(Money(), 149);
  EXPECT_EQ(std::ssize(InventoryData::inventoryData.inventory), ItemData::MAX_CONSUMABLE);

  game.Tap("Close");
  game.ArrangeItem("Bat");
  // Closing the panel leaves the player at the counter, so the target still carries the
  // ShopManager. Its stock is cut down to the one weapon already owned before Action opens the
  // panel again.
  Player<ActionHandler>()->target->Get<ShopManager>()->itemId = {"Bat"};
  game.Press("Action");
  EXPECT_FALSE(game.Shows("Not enough money")) << "nor is it left over from the last visit";
  TapArticle(game, "Bat");
  EXPECT_TRUE(game.Shows("Already have"));
  EXPECT_EQ(CountOwned("Bat"), 1);
}

TEST(Shopping, AClerkWhoHasBeenPraisedCanBeTalkedToAndBoughtFromWithoutAStepAway) {
  Playtest game;
  game.StartNewGame();
  const NpcBehaviour& clerk = WaitForKeeper(game, "Cafe");
  const plan::Spot& post = KeeperOf("Cafe").post;
  game.ArrangePlayerAt(post.ToWorld({0, 0, 4.5f}), post.yaw + 180);
  game.WalkTo(post.ToWorld({0, 0, 1.7f}), 0.2f);
  const ActionHandler& actions = *Player<ActionHandler>();
  // Used twice: on arrival, and after the talk with no step in between. The second time the
  // handler must have found the clerk again by itself.
  const auto served = [&] { return actions.target == clerk.Owner(); };
  game.WaitUntil(served, 2, "the clerk");
  game.Press("Talk");
  game.Press("X");
  game.Tap("Praise");
  // Nothing taps Close here. The praise has to end the talk on its own, and buying is tried only
  // after that.
  game.WaitUntil([&] { return actions.actionMode != ActionManager::ActionMode::TALK; }, 5,
                 "the end of the talk");
  game.WaitUntil(served, 1, "the clerk again");
  EXPECT_TRUE(game.Shows("(Action)Buy"));
  EXPECT_TRUE(game.CanTap("Talk"));
  game.Shot("praised_clerk");
  game.Press("Action");
  TapArticle(game, "Coffee");
  EXPECT_EQ(CountOwned("Coffee"), 1);
}

TEST(Shopping, EatingInPutsTheMealOnTheTableOrInTheHandAndTakesNothingFromTheBag) {
  Playtest game;
  game.StartNewGame();
  game.ArrangeMoney(9000);
  // The last order is a CheeseBurger too. If eating in used up the bag, the count at the end would
  // be 0 and not 1.
  game.ArrangeItem("CheeseBurger");
  const std::pair<const char*, const char*> orders[] = {
      {"RamenBarSeat", "Ramen"},    {"RamenBarSeat", "Chowder"},       {"DinerSeat", "TempuraMeal"},
      {"DinerSeat", "RoastedPork"}, {"CafeSeat", "CoffeeSet"},         {"CafeSeat", "Coffee"},
      {"DinerSeat", "LambChops"},   {"BurgerShopSeat", "CheeseBurger"}};
  std::vector<Texture> sheet;
  for (const auto& [seatName, order] : orders) {
    SCOPED_TRACE(order);
    const Object& seat = TakeSeat(game, seatName);
    // Read once the player is seated, so the difference below is the price of this order alone.
    const int before = Money();
    TapArticle(game, order);
    game.Wait(1.2f);
    // The picture is aimed at a point 0.2 in front of the seat and 0.9 up. The camera's offset is
    // turned by the seat's rotation, so every seat is seen from the same side.
    const Vec3 lap = seat.Position() + seat.Forward() * 0.2f + kUp * 0.9f;
    sheet.push_back(PictureFrom(lap + seat.Rotation() * Vec3(0.9f, 0.45f, 1), lap, {400, 400}, 55));

    EXPECT_EQ(Money(), before - ItemData::Find(order)->price);
    // The served model goes by its asset name with "(Clone)" added. The Ref is kept because it
    // turns false once the object is gone, which the check after getting up relies on.
    const Ref<Object> food = Object::Find(ItemData::Find(order)->AssetKey() + "(Clone)");
    ASSERT_TRUE(food);
    // A meal under the player object is in the hand and may be at any height. Anything else must
    // lie within 0.03 of the desk top.
    if (!food->IsUnder(game.PlayerObject())) {
      EXPECT_NEAR(food->Position().y, measures::kDeskHeight, 0.03f);
    }
    // Pulling the stick back gets the player up. The meal must vanish and the action layer return
    // to "None" before the next seat is tried.
    game.Stick({0, -1}, 0.4f);
    game.Wait(0.5f);
    EXPECT_FALSE(food);
    EXPECT_TRUE(Player<Animator>()->InState("None", ActionManager::actionLayer));
  }
  SaveContactSheet(sheet, "eating_in", 4);
  EXPECT_EQ(CountOwned("CheeseBurger"), 1);
  EXPECT_TRUE(Cleared(game, Mission::kMeal));
}

TEST(Shopping, WhoeverEatsFromTheBagWhileSeatedStaysSeated) {
  Playtest game;
  game.StartNewGame();
  // With an empty purse the Ramen is refused, so the player is left sitting with no meal when the
  // Onigiri comes out of the bag.
  game.ArrangeMoney(0);
  game.ArrangeItem("Onigiri");
  TakeSeat(game, "RamenBarSeat");
  TapArticle(game, "Ramen");
  EXPECT_TRUE(game.Shows("Not enough money"));
  game.Tap("Close");
  const std::string sitting(Player<Animator>()->StateName(ActionManager::actionLayer));
  Consume(game, "Onigiri");
  EXPECT_EQ(Player<Animator>()->StateName(ActionManager::actionLayer), sitting);
}

// No money is arranged, so the purse of a new game has to cover the Cola.
TEST(Shopping, AVendingMachineSellsDrinks) {
  Playtest game;
  game.StartNewGame();
  game.WalkTo("ShopPoint", 0.3f);
  game.WaitForText("(Action)Buy", 1);
  game.Press("Action");
  TapArticle(game, "Cola");
  game.Shot("vending_machine");
  EXPECT_EQ(CountOwned("Cola"), 1);
}

TEST(Shopping, TheMerchantSellsAmmunition) {
  Playtest game;
  game.StartNewGame();
  game.ArrangeMoney(2000);
  VisitShop(game, "Alley");
  game.Shot("merchant");
  TapArticle(game, "RifleBullet");
  // One tap spends the whole 2000. The ammunition is not kept in the bag, which therefore stays
  // empty.
  EXPECT_EQ(Money(), 0);
  EXPECT_TRUE(InventoryData::inventoryData.inventory.empty());
  EXPECT_TRUE(Cleared(game, Mission::kMerchant));
}

TEST(Shopping, APresentIsOneCopyOfWhatIsTapped) {
  Playtest game;
  game.StartNewGame();
  // Two Donuts tell giving one copy from giving them all: one must be left at the end. The Katana
  // is there to be missing from the list.
  for (const char* gift : {"Donut", "Cola", "Donut", "StrawberryCake", "Katana"}) {
    game.ArrangeItem(gift);
  }
  // The townsperson faces 270, and the player, 4 in front, looks back along 90.
  const plan::Spot lawn{plan::kParkGate.ToWorld({0, 0, 9}), 270};
  NpcBehaviour& npc = WaitForTownsperson(game, cast::kFirstTeacher);
  ArrangeStanding(game, npc, lawn);
  game.ArrangePlayerAt(lawn.ToWorld({0.8f, 0, 4}), 90);
  TalkTo(game, npc, "Present");
  game.Wait(0.5f);
  game.Shot("presents");
  EXPECT_FALSE(game.Shows("Katana"));
  game.Tap("Donut");
  EXPECT_EQ(CountOwned("Donut"), 1);
  EXPECT_EQ(npc.Record().LikeFor(PlayerData::id).like, 10);
  EXPECT_TRUE(Cleared(game, Mission::kPresent));
}

TEST(Shopping, WhatIsDroppedLiesAheadAndCanBeTakenBack) {
  Playtest game;
  game.StartNewGame();
  game.ArrangeItem("Cola");
  game.Tap("Items");
  game.Tap("Drop");
  game.Tap("Cola");
  EXPECT_EQ(CountOwned("Cola"), 0);
  game.Wait(1.5f);
  // Nobody walks after the drop, so the prompt appears only if the can came to rest within reach.
  game.WaitForText("(Action)Pickup", 1);
  game.Press("Action");
  EXPECT_EQ(CountOwned("Cola"), 1);

  Consume(game, "Cola");
  EXPECT_TRUE(Cleared(game, Mission::kUseItem)) << "the page opens on Use again";
}

TEST(Shopping, ThePairIsFilledRightThenLeftFromOneHandedWeapons) {
  Playtest game;
  game.StartNewGame();
  for (const char* weapon : {"Katana", "KitchenKnife", "CutterKnife", "Hammer"}) {
    game.ArrangeItem(weapon);
  }
  game.Tap("Items");
  game.Tap("Weapons");
  game.Tap("Pair");
  game.Frames(2);
  EXPECT_FALSE(game.Shows("Hammer"));
  // Each row is a tap and the pair expected after it, right hand first. The first two taps fill
  // right, then left. Tapping the right hand's Katana puts it in the left as well, though only one
  // is owned. With a Katana in both hands the CutterKnife takes the left, and with two different
  // weapons held the KitchenKnife takes the right.
  const std::pair<const char*, std::array<std::string, 2>> taps[] = {
      {"Katana", {"Katana", ""}},
      {"KitchenKnife", {"Katana", "KitchenKnife"}},
      {"Katana", {"Katana", "Katana"}},
      {"CutterKnife", {"Katana", "CutterKnife"}},
      {"KitchenKnife", {"KitchenKnife", "CutterKnife"}},
  };
  for (const auto& [tapped, pair] : taps) {
    game.Tap(tapped);
    EXPECT_EQ(InventoryData::inventoryData.double_weapon, pair) << tapped;
  }
  EXPECT_TRUE(game.Shows("KitchenKnife[R]") && game.Shows("CutterKnife[L]"));
  // The bracket matters: the plain caption "Katana" is still in the list, and only a hand mark
  // after it would be wrong.
  EXPECT_FALSE(game.Shows("Katana["));
  EXPECT_FALSE(Player<PickUpHandler>()->itemC_R) << "the pair is not the selected slot";
}

TEST(Shopping, InventoryAndSlotsOutlastARelaunchAndR1SkipsTheEmptyOnes) {
  Profile profile;
  // The two lambdas share nothing but the profile, so whatever the second launch finds must have
  // come from the save.
  profile.Launch([](Playtest& game) {
    game.StartNewGame();
    for (const char* owned : {"Milk", "Bat", "Katana", "Milk", "Frypan"}) game.ArrangeItem(owned);
    // Bat goes into the slot shown first, Katana into slot 3, and the pair gets Frypan on the
    // right and Katana on the left. Nothing is put in slot 2.
    for (const char* caption :
         {"Items", "Weapons", "Bat", "Slot 3", "Katana", "Pair", "Frypan", "Katana", "Close"}) {
      game.Tap(caption);
      game.Frames(2);
    }
    game.SaveGame(0);
  });
  profile.Launch([](Playtest& game) {
    game.ContinueGame(0);
    EXPECT_EQ(CountOwned("Milk"), 2);
    const PickUpHandler& hands = *Player<PickUpHandler>();
    // Successive presses of R1 give Bat, Katana, the pair, bare hands and then Bat again, with no
    // stop at an empty slot.
    const std::pair<const char*, const char*> steps[] = {
        {"Bat", ""}, {"Katana", ""}, {"Frypan", "Katana"}, {"", ""}, {"Bat", ""}};
    for (const auto& [right, left] : steps) {
      game.Press("R1");
      EXPECT_EQ(InHand(hands.itemC_R), right);
      EXPECT_EQ(InHand(hands.itemC_L), left);
      // Comparing the first character with 0 asks whether a name is given. The pair expects 2
      // items under the player and bare hands expect 0, so a weapon left over from the step before
      // would be noticed.
      EXPECT_EQ(std::ssize(game.PlayerObject().GetAllInChildren<Item>()),
                (*right != 0) + (*left != 0));
    }
    // The round ended on Bat, so that slot is the selected one and Frypan takes its place in the
    // hand.
    for (const char* caption : {"Items", "Weapons", "Frypan"}) game.Tap(caption);
    EXPECT_EQ(InHand(hands.itemC_R), "Frypan") << "the selected slot changes hands at once";
  });
}

/// Whether a window leaves the status card and the menu in sight.
bool LeavesTheTopBarInSight(const char* window) {
  // Two areas overlap when they do so both across and down. The comparisons are strict, so a panel
  // that starts at 100 where the bar ends at 100 still counts as clear. The window must be open,
  // as its Panel child is measured.
  const Rect panel = Ui::PixelAreaOf(*Object::Find(window)->Child("Panel"));
  return std::ranges::none_of(std::array{"SafeArea/Status", "SafeArea/Menu"},
                              [&](const char* part) {
                                const Rect bar = Ui::PixelAreaOf(*Object::Find("Hud")->Child(part));
                                return panel.min.x < bar.max.x && bar.min.x < panel.max.x &&
                                       panel.min.y < bar.max.y && bar.min.y < panel.max.y;
                              });
}

/// Every page and the shop, empty and full. Each cell can be reached by a finger.
void TourPanels(bool japanese, glm::ivec2 window) {
  Playtest game({.japanese = japanese, .window = window});
  game.StartNewGame();
  // Both captions are passed and textSet picks one, which lets a single tour serve both languages.
  // The two frames let a page change before the next step looks at it.
  const auto tap = [&](const char* inJapanese, const char* inEnglish) {
    game.Tap(TextLocalizer::textSet(inJapanese, inEnglish));
    game.Frames(2);
  };
  const auto shot = [&](const char* page) {
    game.Shot(fmt::format("{}_{}", japanese ? "ja" : "en", page));
  };
  tap("アイテム", "Items");
  shot("empty");
  tap("閉じる", "Close");

  // One of every built-in row fills all the pages for the second round of pictures.
  for (const ItemData& row : ItemData::BuiltIn()) game.ArrangeItem(row.itemId);
  tap("アイテム", "Items");
  shot("consumables");
  EXPECT_TRUE(LeavesTheTopBarInSight("ItemPanel"));
  EXPECT_TRUE(game.CanTap(TextLocalizer::textSet("牛乳", "Milk")));
  tap("武器", "Weapons");
  tap("ハンマー", "Hammer");
  shot("weapons");
  tap("二刀流", "Pair");
  tap("カッターナイフ", "CutterKnife");
  tap("フライパン", "Frypan");
  shot("pair");
  tap("大事なもの", "Important");
  EXPECT_TRUE(game.Shows(TextLocalizer::textSet("防弾チョッキ", "BulletproofVest")));
  tap("閉じる", "Close");

  VisitShop(game, "Alley");
  game.Frames(2);
  // No money was arranged, so the purse of a new game must fall short of this price for the
  // refusal below to show.
  tap("ロケットランチャーの弾", "RocketLauncherBullet");
  shot("shop");
  EXPECT_TRUE(LeavesTheTopBarInSight("ShopPanel"));
  EXPECT_TRUE(game.Shows(TextLocalizer::textSet("お金が足りない", "Not enough money")));
}

TEST(Shopping, ThePanelsWorkInJapaneseOnASquarishScreen) { TourPanels(true, {960, 720}); }
TEST(Shopping, ThePanelsWorkInEnglishOnAWideScreen) { TourPanels(false, {1200, 540}); }

}  // namespace
