/*
 * Plays the game while writes to disk are made to fail, and checks that the player is told and
 * that nothing half-written is left. The fault is a static hook, Files::failsAt, which the fixture
 * sets and clears. Scenarios that compare files prepare everything first, take a snapshot with
 * FilesIn and only then fill the disk, so that a difference can come only from a failed write. The
 * settings and name scenarios then make room again and expect a later save to write the value kept
 * in memory.
 */
#include <gtest/gtest.h>

#include <map>

#include "foundation/loading/player_load.h"
#include "foundation/loading/player_manager.h"
#include "foundation/records/launch_app.h"
#include "foundation/records/setup_data.h"
#include "foundation/save/save_data.h"
#include "interface/adverts/advert_lock.h"
#include "interface/hud/ui_manager.h"
#include "platform/system/files.h"
#include "tests/support/editing.h"
#include "tests/support/playtest.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPreferences = "preferences.json";

/// Every file in the profile by name, so that a stray temporary file shows as well.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    // A file that cannot be read stays in the list with "?" as its contents, so the count of names
    // still holds.
    files[entry.path().filename().string()] = Files::Read(entry.path()).value_or("?");
  }
  return files;
}

long CountShown(const Playtest& game, const std::string& text) {
  return std::ranges::count(game.Texts(), text);
}

/// The game on a disk that has no room left: each write fails after its temporary file is made.
class FullDisk : public testing::Test {
 protected:
  static void Fill() {
    Files::failsAt = [](Files::Step step) { return step == Files::Step::kWrite; };
  }
  /// Fails only the `nth` write from now on, counting from 1.
  static void FailWrite(int nth) {
    // The count lives in the closure and moves only on write steps, since && stops at any other
    // step. With nth 2 the first write makes it 1 and passes, the second makes it 2 and fails, and
    // the third makes it 3 and passes.
    Files::failsAt = [nth, count = 0](Files::Step step) mutable {
      return step == Files::Step::kWrite && ++count == nth;
    };
  }
  static void Empty() { Files::failsAt = nullptr; }

  // The hook is static and would outlive the test; the launch and screenshot tests end without
  // clearing it themselves.
  void TearDown() override { Empty(); }
};

TEST_F(FullDisk, AWriteAtLaunchIsToldOnTheTitleAndLeavesNoFileBehind) {
  struct Case {
    const char* writer;
    int failing;  // the item table is written first, the launch count second
    bool japanese;
    std::string lost;
    std::string written;
  };
  const Case cases[] = {
      {"the item table", 1, false, SaveData::FileName(), kPreferences},
      {"the launch count", 2, true, kPreferences, SaveData::FileName()},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.writer);
    const TemporaryFolder profile;
    // Set before the game is built, because the launch itself does the writing. Each round
    // installs a new closure, so counting starts again from 1.
    FailWrite(each.failing);
    Playtest game({.japanese = each.japanese, .profile = profile.Path()});
    const std::string failed = each.japanese ? "セーブに失敗しました" : "Save failed";
    game.WaitForText(failed, 2);
    game.Shot(each.japanese ? "told_at_launch_ja" : "told_at_launch");
    EXPECT_EQ(CountShown(game, failed), 1);
    EXPECT_EQ(game.errors.Take(each.lost), 1);
    const auto files = FilesIn(profile.Path());
    EXPECT_FALSE(files.contains(each.lost));
    EXPECT_TRUE(files.contains(each.written));
    EXPECT_EQ(files.size(), 1u) << "no temporary file stays";
    EXPECT_EQ(LaunchApp::counter, 1) << "the launch counts for now";

    game.Wait(5.5f);
    EXPECT_FALSE(game.Shows(failed)) << "it is said for a while, and once";
  }
}

TEST_F(FullDisk, SettingsClosedOnTheTitleHoldForNowAndAreWrittenOnceThereIsRoom) {
  Playtest game;
  game.Tap("Settings");
  game.Tap("Optimize");
  game.TapNamed("Shadow");
  const bool shadow = SetupData::setupData.shadow;
  const auto before = FilesIn(System::DataFolder());

  Fill();
  game.Tap("Close");
  game.WaitForText("Save failed", 1);
  EXPECT_EQ(CountShown(game, "Save failed"), 1) << "once for all the buttons of the tab";
  // Closing may fail more than one write, so the number of errors is left open while the message
  // must come once.
  EXPECT_GT(game.errors.Take(SaveData::FileName()), 0);
  EXPECT_TRUE(FilesIn(System::DataFolder()) == before) << "the files are as they were";
  EXPECT_EQ(SetupData::setupData.shadow, shadow);

  Empty();
  game.Shot("settings_not_saved");
  // Nothing is changed on this second visit, so closing has to write the value held in memory.
  game.Tap("Settings");
  game.Tap("Close");
  const std::string file = *Files::Read(System::DataFolder() / SaveData::FileName());
  // The settings are JSON text inside a JSON string, so their quotes are escaped: with shadow on,
  // the text sought is \"shadow\":true, backslashes included.
  EXPECT_NE(file.find(fmt::format(R"(\"shadow\":{})", shadow)), std::string::npos);
}

TEST_F(FullDisk, ANameTypedInTownIsKeptInPlayAndTheMessageLineSaysItWasNotSaved) {
  Playtest game;
  game.StartNewGame();
  game.SaveGame(0);
  game.TapNamed("Settings");
  game.TapNamed("Status");
  game.TapNamed("NameField");
  const auto before = FilesIn(System::DataFolder());
  Fill();
  game.Type("町中 はなこ");
  game.WaitForText("Save failed", 1);
  EXPECT_EQ(game.errors.Take(SaveData::FileName()), 1);
  EXPECT_TRUE(FilesIn(System::DataFolder()) == before) << "the files are as they were";
  EXPECT_EQ(Player<PlayerManager>()->playerData->name, "町中 はなこ");

  Empty();
  game.Shot("name_not_saved");
  game.Tap("Close");
  game.Wait(5.5f);
  // The typed name never reached the disk, so this save has to take it from memory.
  game.SaveGame(0);
  const std::string file = *Files::Read(System::DataFolder() / SaveData::FileName());
  EXPECT_NE(file.find("町中 はなこ"), std::string::npos);
}

TEST_F(FullDisk, AnUnlockEarnedInTheEditorHoldsForNowAndTheEditorSaysItWasNotSaved) {
  Playtest game;
  OpenEditor(game);
  game.Tap("Accessories");
  game.TapNamed("HAT_OP4");
  const auto before = FilesIn(System::DataFolder());

  Fill();
  game.AgreeAndSkipAdvert();
  game.WaitUntil([] { return Object::Find("HAT_OP4")->Get<ModelLock>()->unLock == 1; });
  game.WaitForText("Save failed", 1);
  EXPECT_EQ(game.errors.Take(kPreferences), 2) << "the part's key and the count of unlocks";
  EXPECT_TRUE(FilesIn(System::DataFolder()) == before) << "the files are as they were";
  Empty();
  game.Shot("unlock_not_saved");
  EXPECT_EQ(LaunchApp::counterAd, 1);
  EXPECT_FALSE(Object::Find("HAT_OP4")->Child("Lock")->Active());
}

TEST_F(FullDisk, ALostScreenshotIsTold) {
  Playtest game;
  const fs::path working = fs::current_path();
  // The screenshot is looked for by a relative name, so the data folder must stay the working
  // folder until that check is done.
  fs::current_path(System::DataFolder());
  Fill();
  game.PressKey(Key::kF1);
  game.WaitForText("The screenshot could not be saved", 1);
  EXPECT_EQ(game.errors.Take("screenshot1.png"), 1);
  EXPECT_FALSE(fs::exists("screenshot1.png"));
  fs::current_path(working);
}

}  // namespace
