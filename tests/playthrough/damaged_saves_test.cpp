/*
 * Starts the game on save files that were cut, scrambled or filled with extreme figures, and kills
 * a saving process again and again to see what it leaves. For the damaged files a played session
 * yields a sound file as text, the helpers edit that text, and the result goes into a new
 * profile's save path before Launch plays on it. The damage follows from the seed alone, so the
 * seed in a failure's trace brings the same damage back.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <regex>

#include "content/cast/roster.h"
#include "content/town/town_plan.h"
#include "foundation/records/item_data.h"
#include "foundation/records/player_data.h"
#include "foundation/records/setup_data.h"
#include "foundation/save/save_data.h"
#include "npc/population/npc_manager.h"
#include "platform/core/random.h"
#include "platform/kits/ragdoll/ragdoll_body.h"
#include "platform/system/files.h"
#include "platform/system/system.h"
#include "player/stats/status_manager.h"
#include "tests/support/fighting.h"
#include "tests/support/playtest.h"
#include "tests/support/soak.h"
#include "tests/support/staying.h"
#include "tests/support/townspeople.h"

namespace {

constexpr unsigned kHangSeconds = 600;

std::filesystem::path SaveFileOf(const Profile& profile) {
  return profile.Path() / SaveData::FileName();
}

/// A file with every key in it.
std::string SoundSaveFile() {
  Profile profile;
  profile.Launch([](Playtest& game) {
    game.StartNewGame();
    InventoryData::inventoryData = {{"Cola", "Bat", "M4"}, {"Bat", "M4", ""}, {"Bat", ""}};
    SaveData::SetClass(PlayerData::SAVE_DATA_NAME, PlayerData{.option = {1}});
    SaveData::SetClass(SetupData::SAVE_DATA_NAME, SetupData{.student = 4});
    game.SaveGame(0);
  });
  return *Files::Read(SaveFileOf(profile));
}

/// Gives the first field of this name another value.
std::string With(std::string file, const std::string& field, const std::string& value) {
  // Records are stored as text inside text, so their quotes carry a backslash in the file, and the
  // label has to carry them too. The field must be there, since what find returns is used
  // unchecked.
  const std::string label = "\\\"" + field + "\\\":";
  const size_t start = file.find(label) + label.size();
  // A list runs up to its first closing bracket, which the + 1 includes, so this suits flat lists.
  // Other values end before the next comma or brace.
  const size_t end =
      file[start] == '[' ? file.find(']', start) + 1 : file.find_first_of(",}", start);
  return file.replace(start, end - start, value);
}

/// Gives every field of this name, a number or a truth value, another value.
std::string WithEvery(std::string file, const std::string& field, const std::string& value) {
  const std::string label = "\\\"" + field + "\\\":";
  // The position stays in front of the text just replaced, and the next search starts one
  // character after it, so the new value may be longer or shorter than the old one.
  for (size_t at = file.find(label); at != std::string::npos; at = file.find(label, at + 1)) {
    const size_t start = at + label.size();
    file.replace(start, file.find_first_of(",}", start) - start, value);
  }
  return file;
}

std::string ListOf(const std::string& element, int count) {
  std::string list = "[" + element;
  for (int i = 1; i < count; ++i) list += "," + element;
  return list + "]";
}

// The remainder of the seed by 8 picks the damage: 0 cuts the file short, 1 flips bits, 2 inserts
// broken text, 3 grows a list, and 4 to 7 swap values.
std::string Damaged(std::string file, int seed) {
  constexpr const char* kOddValues[] = {"-1",         "0",           "7",    "40",    "98",
                                        "2147483647", "-2147483648", "3e38", "-3e38", "1e-30",
                                        "null",       "true",        "[]",   "{}",    "\\\"x\\\""};
  RandomSource random(seed);
  const auto anywhere = [&] { return random.Index(file.size()); };
  switch (seed % 8) {
    case 0:
      return file.substr(0, anywhere());
    case 1:
      for (int flips = random.Between(1, 4); flips > 0; --flips) {
        file[anywhere()] ^= static_cast<char>(1 << random.Between(0, 8));
      }
      return file;
    case 2:
      return file.insert(anywhere(), seed % 16 == 2 ? "\xC3\x28\xFF" : "\\\\ud800");
    case 3:
      return With(file,
                  std::array{"inventory", "option", "likeData", "weapon"}[random.Between(0, 4)],
                  ListOf(std::array{"1", "\\\"Cola\\\"", "{}"}[random.Between(0, 3)], 20000));
    default:
      // Values of the wrong type or far out of range, in a few fields or in very many.
      const int oneIn = seed % 8 < 6 ? 3 : 25;
      std::string changed;
      size_t copied = 0;
      const std::regex value(R"(\\":(-?[0-9.]+|true|false))");
      for (std::sregex_iterator match(file.begin(), file.end(), value), end; match != end;
           ++match) {
        if (random.Between(0, oneIn) != 0) continue;
        // Match positions count from the start of the untouched file, hence the second string.
        // With no match picked, copied stays 0 and the whole file is returned.
        changed += file.substr(copied, match->position(1) - copied);
        changed += kOddValues[random.Index(std::size(kOddValues))];
        copied = match->position(1) + match->length(1);
      }
      return changed + file.substr(copied);
  }
}

/// Continues if there is anything to continue, tries what reads the records, and saves.
void ExpectPlayable(const std::string& file) {
  Profile profile;
  ASSERT_TRUE(Files::Replace(SaveFileOf(profile), file));
  EXPECT_NO_THROW(profile.Launch([](Playtest& game) {
    alarm(kHangSeconds);
    game.CanTap("Continue") ? game.ContinueGame(0) : game.StartNewGame();
    game.Stick({0, 1}, 4.5f);
    game.Press("R1");
    for (const char* panel : {"Items", "Missions", "Phone", "Settings"}) {
      game.Tap(panel);
      game.Tap("Close");
    }
    game.SaveGame(1);
  }));
  // Asks about the text handed in, since the save file may have been written again by now. Text
  // that does not parse must lie beside the save, byte for byte.
  if (SaveFileContents::Parse(file)) return;
  EXPECT_EQ(Files::Read(SaveFileOf(profile).string() + ".corrupt"), file);
}

/// DAMAGED_FILES=1000 makes a long run of it; FIRST_SEED says where it begins.
TEST(DamagedSaves, NeverStopTheGameAndAnUnreadableOneIsKept) {
  const std::string sound = SoundSaveFile();
  const int first = SoakSetting("FIRST_SEED", 0);
  for (int seed = first; seed < first + SoakSetting("DAMAGED_FILES", 8); ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    ExpectPlayable(Damaged(sound, seed));
  }
}

TEST(DamagedSaves, AGameKilledWhileSavingLeavesTheOldSaveOrTheNew) {
  constexpr size_t kBytes = 20000;
  const TemporaryFolder folder;
  System::overrides.dataFolder = folder.Path();
  // The work must not return, or the child would carry on as a second copy of the test.
  const auto inAnotherProcess = [](void (*work)()) {
    const pid_t child = fork();
    if (child == 0) work();
    return child;
  };
  RandomSource random(1);
  int savesFound = 0;
  for (int round = 0; round < 200; ++round) {
    const pid_t saver = inAnotherProcess([] {
      for (char fill = 'a';; fill = fill == 'z' ? 'a' : static_cast<char>(fill + 1)) {
        // Both strings get the same letter before each save, so unequal or short ones in the file
        // would show a mixture of two saves.
        SaveData::SetString("first", std::string(kBytes, fill));
        SaveData::SetString("second", std::string(kBytes, fill));
        std::ignore = SaveData::Save();  // killed at any moment, to see what a kill leaves
      }
    });
    usleep(random.Between(0, 60000));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);

    const auto bytes = Files::Read(folder.Path() / SaveData::FileName());
    // An early kill may come before there is a file at all. After one save has been found, an
    // absent file counts as a loss and goes on to the assertions.
    if (!bytes && savesFound == 0) continue;
    const auto contents = SaveFileContents::Parse(bytes.value_or(""));
    ASSERT_TRUE(contents) << round;
    ASSERT_EQ(contents->values.size(), 2u);
    EXPECT_TRUE(contents->values[0].size() == kBytes && contents->values[0] == contents->values[1]);
    ++savesFound;
  }
  EXPECT_GT(savesFound, 0);
}

TEST(DamagedSaves, FiguresAtTheEndsOfTheirRangeStayThereThroughARewardAndAKnockDown) {
  constexpr int kMost = std::numeric_limits<int>::max();
  const std::string richest = std::to_string(kMost);
  std::string file = WithEvery(SoundSaveFile(), "money", richest);
  for (const char* stat : {"strength", "legStrength", "intelligence", "vitality", "maxStamina",
                           "like", "hungry", "toilet"}) {
    // Still a finite float, whose largest is about 3.4028e38, but twice as much would be infinity.
    file = WithEvery(file, stat, "3.4e38");
  }
  file = WithEvery(file, "repute", "-3.4e38");
  Profile profile;
  ASSERT_TRUE(Files::Replace(SaveFileOf(profile), file));

  profile.Launch([&](Playtest& game) {
    ArrangeFighting();
    game.ContinueGame(0);
    EXPECT_EQ(StatusManager::money.Value(), kMost);
    EXPECT_EQ(StatusManager::hp.Value(), std::numeric_limits<float>::max());
    Use(game, "Bed");
    game.WaitForText("Sleep in bed Clear!");
    GetUp(game);
    Use(game, "MyHomeCair");
    game.WaitForText("All Get Reward!");
    // 2147483647 leaves no room in an int for even one more, so a reward has to stop at the limit.
    EXPECT_EQ(StatusManager::money.Value(), kMost);
    EXPECT_TRUE(game.Shows("¥" + richest));
    game.Shot("rewarded_at_the_top");
    GetUp(game);

    NpcBehaviour& npc = WaitForTownsperson(game, cast::kFirstShopkeeper);
    npc.npcManager->actionType = NpcManager::ActionType::ESCAPE;
    npc.Record().money = kMost;
    // The shopkeeper faces 270 degrees and the player, 0.95 m in front, faces 90, so the blow goes
    // toward +x.
    const plan::Spot ring{plan::kParkGate.ToWorld({0, 0, 12}), 270};
    ArrangeStanding(game, npc, ring);
    game.ArrangePlayerAt(ring.ToWorld({0, 0, 0.95f}), 90);
    game.Wait(0.5f);
    Strike(game);
    EXPECT_TRUE(npc.Owner().HasTag("Corpse"));
    EXPECT_EQ(StatusManager::money.Value(), kMost);
    EXPECT_TRUE(game.Shows("¥" + richest));
    game.Shot("knocked_down_the_richest");

    game.Wait(3);
    // Strength is near the top of float here, so a throw that grew with it without bound would
    // carry the body far beyond 8 m. A position that is not a number fails both comparisons too.
    const Vec3 hips = npc.Get<RagdollBody>()->Part(Bone::Hips)->Position();
    EXPECT_TRUE(hips.x > ring.position.x + 1 && hips.x < ring.position.x + 8)
        << "an ordinary throw";
    EXPECT_LT(hips.y, 0.4f);
    ShotFrom("the_richest_lying", hips + Vec3(-1.2f, 2, -2.2f), hips);
    game.SaveGame(1);
  });
  EXPECT_NE(Files::Read(SaveFileOf(profile))->find("\\\"money\\\":" + richest), std::string::npos);
}

}  // namespace
