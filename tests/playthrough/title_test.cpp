/*
 * Plays the title scene through taps and key presses and checks which buttons respond, which scene
 * follows and which addresses reach the system. Most tests need one launch; the one about saved
 * slots runs three launches through a single Profile, so what the first stores is there for the
 * other two. Adverts come from a scripted fake where their outcome matters.
 */
#include <gtest/gtest.h>

#include "foundation/loading/loading_chain.h"
#include "foundation/loading/scene_change.h"
#include "foundation/records/launch_app.h"
#include "foundation/records/npc_data.h"
#include "foundation/records/player_data.h"
#include "foundation/save/save_data.h"
#include "interface/adverts/title_buttons.h"
#include "tests/support/fake_adverts.h"
#include "tests/support/playtest.h"

namespace {

using enum AdvertResult::Kind;

// Stores a list of one person, with the player's pid, under the slot's key, which gives the slot a
// name and money to show without a game being played.
void ArrangeSavedGame(int slot, const char* name, const char* nameEng, int money) {
  const NpcData player{.pid = PlayerData::id, .name = name, .nameEng = nameEng, .money = money};
  SaveData::SetList(SaveData::SlotKey(NpcData::SAVE_DATA_NAME, slot),
                    NpcData::List{std::make_shared<NpcData>(player)});
}

TEST(Title, AFirstLaunchOffersOnlyANewGameAndNoStaysOnTheTitle) {
  Playtest game;
  game.Shot("first_launch");
  EXPECT_EQ(LaunchApp::counter, 1);
  EXPECT_TRUE(game.Shows("Version 0."));
  EXPECT_FALSE(game.CanTap("Continue"));
  EXPECT_FALSE(game.CanTap("Slots"));

  game.Tap("New Game");
  game.Shot("question");
  EXPECT_FALSE(game.CanTap("Settings")) << "the question is modal";
  game.Tap("NO");
  // Gives a scene change wrongly begun by the tap time to happen before the scene is checked.
  game.Wait(1);
  EXPECT_EQ(Scenes::ActiveName(), kTitleScene);

  game.Tap("New Game");
  game.PressKey(Key::kBack);
  EXPECT_TRUE(game.CanTap("Settings"));
}

TEST(Title, YesPlaysTheAdvertToItsEndAndLoadsTheTown) {
  Playtest game;
  game.Tap("New Game");
  game.Tap("Yes");
  game.Wait(2);
  game.Shot("advert");
  EXPECT_TRUE(game.CanTap("Skip"));
  // Skip is looked for but not tapped, so the load has to come from the advert running out.
  game.WaitForText("Scene Load", 1.5f);
  game.WaitForText("Map Load 100%", 60);
  game.Shot("loading");
  game.WaitForTown();
  EXPECT_TRUE(game.CanTap("Missions"));
}

TEST(Title, ASecondLaunchListsTheSavedSlotsAndContinuesOnlyThose) {
  Profile profile;
  profile.Launch([](Playtest&) {
    ArrangeSavedGame(0, "こまち", "Komachi", 12000);
    ArrangeSavedGame(2, "なぎ", "Nagi", 7);
  });
  profile.Launch([](Playtest& game) {
    EXPECT_EQ(LaunchApp::counter, 2);
    game.Shot("second_launch");
    game.Tap("Slots");
    EXPECT_TRUE(game.Shows("Slot 0"));
    EXPECT_TRUE(game.Shows("Name Komachi\nMoney 12000円"));
    game.Shot("slots");
    // Slot 1 was left empty between the two saved ones. It can be chosen, but Continue then has
    // nothing to load.
    game.Tap("---");
    game.Tap("Close");
    EXPECT_TRUE(game.Shows("Slot 1"));
    EXPECT_FALSE(game.CanTap("Continue"));

    game.Tap("Slots");
    game.Tap("Nagi");
    game.Tap("Close");
    game.Tap("Continue");
    game.Tap("NO");
    EXPECT_EQ(GameDataManager::slot, 2);
    // The tap alone, before the question is answered, already replaces slot 2 as the chosen one.
    game.Tap("New Game");
    EXPECT_EQ(GameDataManager::slot, GameDataManager::kNewGame);
  });
  // The same saves in Japanese: slot 0 now shows the record's name instead of its nameEng.
  profile.Launch(
      [](Playtest& game) {
        game.Shot("japanese");
        game.Tap("設定");
        game.Shot("settings_japanese");
        game.Tap("閉じる");
        game.Tap("スロット");
        EXPECT_TRUE(game.Shows("名前 こまち\n所持金 12000円"));
      },
      {.japanese = true});
}

TEST(Title, TheGameStartsWhateverComesOfTheAdvert) {
  const std::vector<AdvertResult::Kind> outcomes[] = {
      {}, {kLoadFailed}, {kLoaded, kShowFailed}, {kLoaded, kSkipped}, {kLoaded, kEndedUnknown}};
  for (const auto& script : outcomes) {
    auto adverts = std::make_shared<FakeAdverts>();
    adverts->script = script;
    // The empty script stands for a service that cannot be reached; the other four get as far as a
    // load result.
    adverts->reachable = !script.empty();
    Profile().Launch(
        [](Playtest& game) {
          game.Tap("New Game");
          game.Tap("Yes");
          game.WaitForScene(kLoadingScene, 2);
        },
        {.adverts = adverts});
  }
}

TEST(Title, TheReviewAndLinkButtonsHandTheirAddressesToTheSystem) {
  Playtest game;
  game.Tap("How to play");
  game.Shot("how_to_play");
  game.Tap("Home page");
  EXPECT_TRUE(game.openedAddresses.empty()) << "no address is set";

  // The address holds characters that a shell would act on, so the comparison below shows that it
  // arrives unaltered.
  Object::FindComponent<OpenUrl>()->url = "https://example.org/?a=1&b=$(x)";
  game.Tap("Home page");
  game.Tap("Review");
  const std::vector<std::string> expected{"https://example.org/?a=1&b=$(x)",
                                          "market://details?id=com.MachinakaProject.Machinaka"};
  EXPECT_EQ(game.openedAddresses, expected);
}

}  // namespace
