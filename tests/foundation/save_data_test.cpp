/*
 * Tests the save store and the preferences against real files in a temporary profile: values are
 * set, the engine is launched again on the same folder, and either the values or the raw bytes on
 * the disk are compared. The fixture keeps the folder while the engine comes and goes, so one test
 * can span several launches. Bytes meant to be found at launch are written while no engine runs.
 * Failed writes are simulated through the global hook Files::failsAt, which has to be cleared
 * before a write that should succeed.
 */
#include "foundation/save/save_data.h"

#include <gtest/gtest.h>

#include <fstream>

#include "foundation/loading/game_initial.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/item_data.h"
#include "foundation/records/launch_app.h"
#include "foundation/records/npc_data.h"
#include "foundation/records/player_data.h"
#include "foundation/records/setup_data.h"
#include "platform/render/screen.h"
#include "platform/system/files.h"
#include "platform/system/preferences.h"
#include "platform/system/system.h"
#include "tests/support/stage.h"

namespace {

namespace fs = std::filesystem;

/// One profile, on which the engine can be launched again and again.
class SaveFile : public testing::Test {
 protected:
  // The folder is overridden before the first launch, so that the engine starts on the temporary
  // profile.
  SaveFile() {
    System::overrides.dataFolder = profile.Path();
    Relaunch();
  }
  // Some tests end with the hook still set. This body runs before the members are destroyed, so
  // the engine can still save as it quits and the next test starts without failures.
  ~SaveFile() override { Files::failsAt = nullptr; }

  // Ending the old engine saves what was set but not yet saved, so it has to be gone before the
  // new one reads the folder.
  void Relaunch() {
    engine.reset();
    engine.emplace(Engine::Options{.seed = 1});
  }
  /// Quits, puts these bytes on the disk, and launches.
  void RelaunchWith(const fs::path& target, const std::string& bytes) {
    // Quitting may save, which would replace the bytes if they were written first.
    engine.reset();
    // The stream is a temporary, closed at the end of this statement, so the bytes are on the disk
    // before the launch.
    std::ofstream(target, std::ios::binary) << bytes;
    Relaunch();
  }
  // A multiset makes the order of the folder irrelevant and still counts two kept files with equal
  // contents as two.
  std::multiset<std::string> CorruptFiles() const {
    std::multiset<std::string> contents;
    for (const fs::path kept : fs::directory_iterator(profile.Path())) {
      if (kept.extension() == ".corrupt") contents.insert(*Files::Read(kept));
    }
    return contents;
  }

  // Members are destroyed in reverse, so the engine quits while the folder and the error watch
  // still exist. The path below is built from this member and has to follow it.
  TemporaryFolder profile;
  const fs::path file = profile.Path() / "MachinakaProject.Machinaka.savedata.json";
  ErrorWatch errors;
  std::optional<Engine> engine;
};

TEST_F(SaveFile, IsCompactJsonAfterAByteOrderMarkWithFieldsInTheirOrder) {
  SaveData::SetInt("n", 1);
  SaveData::SetClass("InventoryData_0", InventoryData{.inventory = {"Cola"}});
  SaveData::SetList("empty", std::vector<MissionData>());
  SaveData::SetList("NPCData_0",
                    NpcData::List{std::make_shared<NpcData>(
                        NpcData{.pid = 256,
                                .name = "町",
                                .sex = NpcData::Sex::FEMALE,
                                .repute = 1.2f,
                                .likeData = {std::make_shared<LikeData>(LikeData{3, 10.5f})}})});
  // Setting "n" again replaces both value and type but keeps its place: it is still the first key,
  // now with "2.5".
  SaveData::SetFloat("n", 2.5f);
  EXPECT_FALSE(exists(file));
  ASSERT_TRUE(SaveData::Save());
  // Each record is JSON text inside a JSON string, hence the escaped quotes. The byte order mark
  // stands in an ordinary literal because raw literals do not process escapes.
  EXPECT_EQ(
      Files::Read(file),
      "\xEF\xBB\xBF"
      R"({"keys":["n","InventoryData_0","empty","NPCData_0"],"values":["2.5",)"
      R"("{\"inventory\":[\"Cola\"],\"weapon\":[\"\",\"\",\"\"],\"double_weapon\":[\"\",\"\"]}",)"
      R"("{\"target\":[]}","{\"target\":[{\"pid\":256,\"name\":\"町\",\"nameEng\":\"\",)"
      R"(\"nickname\":\"\",\"sex\":1,\"maxHp\":0.0,\"hp\":0.0,\"money\":0,\"repute\":1.2,)"
      R"(\"toilet\":0.0,\"hungry\":0.0,\"mood\":0.0,\"vitality\":0.0,\"intelligence\":0.0,)"
      R"(\"strength\":0.0,\"legStrength\":0.0,\"maxStamina\":0.0,\"stamina\":0.0,\"gunArmor\":1.0,)"
      R"(\"sns\":false,\"npcType\":0,)"
      R"(\"likeData\":[{\"pid\":3,\"like\":10.5,\"relation\":0}]}]}"]})");
}

TEST_F(SaveFile, KeepsWhatWasSetButNeverSavedWhenTheGameQuits) {
  SaveData::SetClass("PlayerData",
                     PlayerData{.hair = 4, .option = {1, 2}, .hairColor = {0.1f, 0, 1, 1}});
  // A key removed before quitting must not come back, which the comparison of Keys() below
  // confirms.
  SaveData::SetString("gone", "soon");
  SaveData::Remove("gone");
  Relaunch();
  const PlayerData read = SaveData::GetClass("PlayerData", PlayerData());
  EXPECT_EQ(read.hair, 4);
  EXPECT_EQ(read.option, (std::vector{1, 2}));
  EXPECT_EQ(read.hairColor, (Color{0.1f, 0, 1, 1}));
  EXPECT_EQ(SaveData::Keys(), std::vector<std::string>{"PlayerData"});
  EXPECT_THROW(SaveData::SetInt("", 1), std::invalid_argument);
  EXPECT_FALSE(SaveData::ContainsKey(""));
}

TEST_F(SaveFile, IsWhollyOldOrWhollyNewWhicheverStepOfTheWriteFails) {
  using enum Files::Step;
  // The steps stand in the order of a write. Only kSyncFolder comes after the rename, when the new
  // file is already in place, so that failure still counts as saved.
  for (const Files::Step failing : {kCreate, kWrite, kSync, kRename, kSyncFolder}) {
    SaveData::SetString("state", "old");
    ASSERT_TRUE(SaveData::Save());
    const std::string old = *Files::Read(file);

    SaveData::SetString("state", "new");
    Files::failsAt = [&](Files::Step step) { return step == failing; };
    const bool saved = SaveData::Save();
    // Cleared at once, because the next round begins with a save that has to succeed.
    Files::failsAt = nullptr;

    EXPECT_EQ(saved, failing == kSyncFolder);
    EXPECT_EQ(errors.Take("cannot write"), saved ? 0 : 1);
    EXPECT_EQ(Files::Read(file),
              saved ? "\xEF\xBB\xBF{\"keys\":[\"state\"],\"values\":[\"new\"]}" : old);
    // A single entry in the folder means that a failed write leaves no temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(profile.Path()), {}), 1);
  }
}

TEST_F(SaveFile, IsNotWrittenAgainWithTheSameBytes) {
  SaveData::SetInt("n", 1);
  ASSERT_TRUE(SaveData::Save());
  // With every step set to fail, a true result can only mean that no write was begun.
  Files::failsAt = [](Files::Step) { return true; };
  EXPECT_TRUE(SaveData::Save());
}

TEST_F(SaveFile, ThatCannotBeParsedIsKeptUnderANewNameEachTime) {
  // Each entry is broken differently: an empty file, one cut off in the middle, an array instead
  // of an object, a value that is no string, and a byte that is invalid in UTF-8.
  const std::multiset<std::string> damaged = {"", R"({"keys":["a"],"val)", "[]",
                                              R"({"keys":["a"],"values":[7]})",
                                              "{\"keys\":[\"\xFF\"],\"values\":[\"\"]}"};
  for (const std::string& bytes : damaged) {
    RelaunchWith(file, bytes);
    EXPECT_TRUE(SaveData::Keys().empty()) << bytes;
    EXPECT_TRUE(SaveData::Save());
  }
  // Five damaged launches must leave five kept files; a reused name would have lost one of them.
  EXPECT_EQ(CorruptFiles(), damaged);
}

TEST_F(SaveFile, ThatIsDamagedAndCannotBeMovedIsNeverOverwritten) {
  RelaunchWith(file, "damaged");
  // The hook still takes effect after the launch because the damaged file is only moved aside once
  // the store is used.
  Files::failsAt = [](Files::Step step) { return step == Files::Step::kRename; };
  SaveData::SetInt("n", 1);
  EXPECT_FALSE(SaveData::Save());
  EXPECT_EQ(Files::Read(file), "damaged");
  EXPECT_EQ(errors.Take("cannot be moved aside"), 2);
}

TEST_F(SaveFile, GivesDefaultsForBadValuesAndLeavesTheOthersAlone) {
  // "n" occurs twice and the first value counts. There are seven keys but six values, so "extra"
  // has none and reads as the caller's default.
  RelaunchWith(file, R"({"keys":["n","n","text","PlayerData","SetupData","ITEM_DATA","extra"],)"
                     R"("values":["1","2","x","{\"hair\":",)"
                     R"("{\"volume\":\"loud\",\"student\":9,\"police\":1e30,\"fps\":1,\"new\":0}",)"
                     R"("{\"target\":[null,{\"itemId\":\"a\",\"handType\":77}]}"]})");
  EXPECT_EQ(SaveData::GetInt("n", 7), 1);
  // The key exists, so the default of 7 is not used; text that is no number reads as 0.
  EXPECT_EQ(SaveData::GetInt("text", 7), 0);
  EXPECT_EQ(SaveData::GetInt("extra", 7), 7);
  EXPECT_EQ(SaveData::GetClass("PlayerData", PlayerData{.hair = 3}).hair, 3);
  const SetupData setup = SaveData::GetClass("SetupData", SetupData());
  // Each field falls back by itself: the word for volume, the huge police and the number given for
  // a bool take their defaults, while student keeps its 9.
  EXPECT_EQ(std::tuple(setup.volume, setup.student, setup.police, setup.fps),
            std::tuple(1.0f, 9, 2, false));
  const ItemData::List items = SaveData::GetList("ITEM_DATA", ItemData::List());
  // The null entry is dropped, while the item with an unknown handType stays and gets the default.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->handType, ItemData::HandType::ONE_HAND);
}

TEST_F(SaveFile, KeepsFiguresAtTheEndsOfTheirTypeAndDefaultsThoseBeyondOrNoNumberAtAll) {
  RelaunchWith(file, R"({"keys":["NPCData_0","NPCData_1"],"values":[)"
                     R"("{\"target\":[{\"money\":2147483647,\"repute\":-2147483648,)"
                     R"(\"strength\":3.4e38,\"hp\":1e300,\"mood\":-1e300,\"pid\":2147483648}]}",)"
                     R"("{\"target\":[{\"vitality\":NaN,\"hp\":1e999}]}"]})");
  const NpcData::List persons = SaveData::GetList("NPCData_0", NpcData::List());
  ASSERT_EQ(persons.size(), 1u);
  const NpcData& rich = *persons[0];
  // 2147483647 is the largest int and is kept, while 2147483648 is one too many and gives 0.
  // 3.4e38 still fits a float; 1e300 fits only a double.
  EXPECT_EQ(std::tuple(rich.money, rich.repute, rich.strength, rich.hp, rich.mood, rich.pid),
            std::tuple(2147483647, -2147483648.0f, 3.4e38f, 0.0f, 0.0f, 0));
  // NaN is not valid JSON, so the whole text is refused instead of a single field.
  EXPECT_TRUE(SaveData::GetList("NPCData_1", NpcData::List()).empty()) << "no JSON, so no record";
}

TEST_F(SaveFile, PreferencesAreTreatedTheSameWay) {
  const fs::path preferences = profile.Path() / "preferences.json";
  RelaunchWith(preferences, R"({"a":1,"a":2,"b":"text","c":99999999999})");
  // As in the save file, the first of two equal keys counts.
  EXPECT_EQ(Preferences::Get("a"), 1);
  EXPECT_FALSE(Preferences::Has("b") || Preferences::Has("c"));

  RelaunchWith(preferences, R"({"a":1,)");
  EXPECT_FALSE(Preferences::Has("a"));
  EXPECT_TRUE(Preferences::Set("b", 5));
  Relaunch();
  EXPECT_EQ(Preferences::Get("b"), 5);
  // The earlier file had unusable entries but was valid JSON, so it is not among the kept ones.
  EXPECT_EQ(CorruptFiles(), std::multiset<std::string>{R"({"a":1,)"});
}

TEST_F(SaveFile, StartUpRefreshesTheItemTableRepairsSettingsAndCountsTheLaunch) {
  const auto row = [](const char* id) {
    auto item = std::make_shared<ItemData>();
    item->itemId = id;
    item->itemNameEng = "stored";
    item->price = 500;
    item->itemCategory = ItemData::ItemCategory::CONSUMABLE;
    return item;
  };
  SaveData::SetList("ITEM_DATA", ItemData::List{row("Retired"), row("Katana"), row("Katana")});
  SaveData::SetClass("SetupData", SetupData{.resolution = 0, .frameRate = 0, .visibility = -1});
  GameInitial::OnRuntimeMethodLoad();
  Relaunch();
  // The second start runs on the table that the first one refreshed, so rows added twice would
  // show in the count.
  GameInitial::OnRuntimeMethodLoad();

  const ItemData::List& items = ItemData::itemDataList;
  ASSERT_EQ(items.size(), 46u);
  // Only the first row with a known ID is refreshed: the first Katana goes from 500 to 0, while
  // the second Katana and Retired keep 500.
  EXPECT_EQ(std::tuple(items[0]->price, items[1]->price, items[2]->price), std::tuple(500, 0, 500));
  EXPECT_EQ(items[1]->itemName, "刀");
  EXPECT_EQ(items[1]->itemNameEng, "stored");
  EXPECT_EQ(items[1]->itemCategory, ItemData::ItemCategory::CONSUMABLE);
  EXPECT_EQ(items.back()->itemId, "Milk");
  EXPECT_EQ(SetupData::setupData.resolution, 0.5f);
  EXPECT_EQ(SetupData::setupData.visibility, 60);
  EXPECT_EQ(Screen::vSyncCount, 1);
  EXPECT_EQ(LaunchApp::counter, 2);
}

}  // namespace
