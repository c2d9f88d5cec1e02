/*
 * Plays saving and loading through the game's own screens. A Profile keeps its files from one
 * Launch to the next, so one launch saves and a later one shows what reached the disk. The test
 * without a Profile returns to the title instead, to catch state that outlives a game. Results are
 * read both from the screen and from the static stores for missions, inventory and money.
 */
#include <gtest/gtest.h>

#include "foundation/loading/scene_change.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/item_data.h"
#include "foundation/save/save_data.h"
#include "platform/scene/world.h"
#include "platform/system/files.h"
#include "player/stats/status_manager.h"
#include "tests/support/playtest.h"

namespace {

long ClearedMissions() { return std::ranges::count_if(MissionData::mission, &MissionData::clear); }

const std::vector<std::string>& Inventory() { return InventoryData::inventoryData.inventory; }

// Sets only the mission's value and waits for the announcement, so the clear flag is raised by the
// game itself. From a new game this leaves one cleared mission and one item.
void ArrangeProgress(Playtest& game) {
  game.ArrangeMoney(777);
  game.ArrangeItem("Onigiri");
  MissionData::mission.at(3).value = 1;
  game.WaitForText("Clear!");
}

void ReturnToTitle(Playtest& game) {
  game.Tap("Settings");
  game.Tap("To title");
  game.Tap("Yes");
  game.WaitForScene(kTitleScene);
}

TEST(Saving, EachOfThreeSlotsContinuesAsItWasSavedAfterARelaunch) {
  Profile profile;
  profile.Launch([](Playtest& game) {
    game.StartNewGame();
    game.ArrangeMoney(100);
    game.SaveGame(0);
    ArrangeProgress(game);
    game.SaveGame(1);
    game.ArrangeMoney(300);
    game.Tap("Save");
    game.TapNamed("SaveSlot2");
    EXPECT_TRUE(game.Shows("Money 300円"));
    game.Shot("save_window");
    game.ArrangeMoney(999);  // never saved
  });
  const int money[] = {100, 777, 300};
  for (int slot = 0; slot < 3; ++slot) {
    profile.Launch([&](Playtest& game) {
      game.ContinueGame(slot);
      EXPECT_TRUE(game.Shows(fmt::format("¥{}", money[slot])));
      // Slot 0 was saved before ArrangeProgress and slots 1 and 2 after it, so the expected item
      // count is 0, 1, 1.
      EXPECT_EQ(std::ssize(Inventory()), slot > 0);
      game.Tap("Missions");
      EXPECT_EQ(game.Shows("Drive a car [○] G"), slot > 0);
      if (slot == 2) game.Shot("missions");
    });
  }
}

TEST(Saving, ANewGameAfterALoadedOneInheritsNothing) {
  Playtest game;
  game.StartNewGame();
  const int startingMoney = StatusManager::money.Value();
  ArrangeProgress(game);
  game.SaveGame(0);
  ReturnToTitle(game);
  EXPECT_FALSE(Object::FindWithTag("Player"));
  // Counted after one game has been played, so the baseline includes whatever that game left; the
  // later check catches what a second one adds.
  const size_t entitiesOnTitle = World::EntityCount();

  game.ContinueGame(0);
  EXPECT_EQ(ClearedMissions(), 1);
  ReturnToTitle(game);
  EXPECT_EQ(World::EntityCount(), entitiesOnTitle) << "a game leaves nothing behind";

  game.StartNewGame();
  EXPECT_EQ(StatusManager::money.Value(), startingMoney);
  EXPECT_EQ(ClearedMissions(), 0);
  EXPECT_TRUE(Inventory().empty());
}

TEST(Saving, AFailingDiskIsReportedAndLeavesTheOldSaveWhole) {
  Profile profile;
  profile.Launch([&](Playtest& game) {
    game.StartNewGame();
    game.ArrangeMoney(100);
    game.SaveGame(0);
    const auto before = Files::Read(profile.Path() / SaveData::FileName());

    Files::failsAt = [](Files::Step step) { return step == Files::Step::kWrite; };
    game.ArrangeMoney(200);
    game.Tap("Save");
    game.TapNamed("SaveSlot0");
    EXPECT_TRUE(game.Shows("Save failed"));
    EXPECT_TRUE(game.Shows("Money 100円")) << "the slot shows what the file holds";
    EXPECT_EQ(game.errors.Take(SaveData::FileName()), 1);
    EXPECT_EQ(Files::Read(profile.Path() / SaveData::FileName()), before);

    Files::failsAt = nullptr;
    game.Wait(1.6f);
    game.TapNamed("SaveSlot1");
    EXPECT_TRUE(game.Shows("Saved Slot1"));
  });
  profile.Launch([](Playtest& game) {
    game.ContinueGame(0);
    // The slot 1 save went through with 200 in hand, so this also shows that the later write
    // didn't carry the refused amount into slot 0.
    EXPECT_EQ(StatusManager::money.Value(), 100);
  });
}

}  // namespace
