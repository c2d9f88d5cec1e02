#include <gtest/gtest.h>

#include "content/cast/roster.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/launch_app.h"
#include "foundation/records/npc_data.h"
#include "foundation/records/player_data.h"
#include "foundation/records/setup_data.h"
#include "player/items/inventory.h"
#include "player/stats/status_manager.h"
#include "tests/playthrough/whole_game/story.h"
#include "tests/support/soak.h"
#include "tests/support/townspeople.h"

namespace {

using namespace story;

constexpr int kSlot = 0;
constexpr int kSweetheart = cast::kFirstStudent;

/// MACHINAKA_SEED plays another game, which also finds the town at other times of day.
int Seed() { return SoakSetting("MACHINAKA_SEED", 0); }

void Resume(Playtest& game) {
  game.ContinueGame(kSlot);
  game.Wait(Seed() * 37 % 300);
}

void SettleIn(Playtest& game) {
  game.StartNewGame();
  TryTheVehiclesOutside(game);
  TryEverythingAtHome(game);
  CollectRewards(game);
}

void SeeTheTown(Playtest& game) {
  Resume(game);
  GoToCollege(game);
  PlayInThePark(game);
  BuyASnackAndEatIt(game);
  HaveAHaircut(game);
  MakeSushi(game);
  CollectRewards(game);
}

void FallInLove(Playtest& game) {
  Resume(game);
  EatRamen(game);
  BuyPresents(game);
  WinAHeart(game, kSweetheart);
}

void GoToTheBad(Playtest& game) {
  UnlockAvatarOptions(game, LaunchApp::CHECK_CNT_AD);
  Resume(game);
  AllowKicking(game);
  SetOfficersPerReport(game, 5);
  RaidThePoliceBox(game);
  VisitTheMerchant(game);
  ClearTheDocks(game);
  TakeOnThePolice(game);
}

void CashIn(Playtest& game) {
  game.ContinueGame(kSlot);
  int owed = 0;
  for (const MissionData& mission : MissionData::mission) {
    EXPECT_TRUE(mission.clear) << mission.titleEng;
    if (!mission.achievement) owed += mission.reward;
  }
  const int before = StatusManager::money.Value();
  CollectRewards(game);
  EXPECT_EQ(StatusManager::money.Value(), before + owed);
}

void ExpectEverythingKept(Playtest& game) {
  EXPECT_EQ(MissionData::mission.size(), 33u);
  for (const MissionData& mission : MissionData::mission) {
    EXPECT_TRUE(mission.clear && mission.achievement) << mission.titleEng;
  }
  EXPECT_EQ(LaunchApp::counterAd, LaunchApp::CHECK_CNT_AD);
  EXPECT_TRUE(SetupData::setupData.attack);
  EXPECT_EQ(CountOwned("M4") + CountOwned("BulletproofVest"), 2);

  NpcData& sweetheart = WaitForTownsperson(game, kSweetheart).Record();
  EXPECT_TRUE(sweetheart.sns);
  EXPECT_EQ(sweetheart.LikeFor(PlayerData::id).relation, LikeData::Relation::LOVER);
  game.Tap("Missions");
  game.Shot("all_missions");
}

TEST(WholeGame, AllMissionsAreClearedAndPaidForWithTheControlsAlone) {
  Profile profile;
  uint64_t seed = Seed() * 10;
  for (const auto chapter : {SettleIn, SeeTheTown, FallInLove, GoToTheBad, CashIn}) {
    profile.Launch(
        [&](Playtest& game) {
          chapter(game);
          Save(game, kSlot);
          profile.Note("money", std::to_string(StatusManager::money.Value()));
          fmt::print("{:6.0f} s  saved with {} yen\n", Time::Now(), StatusManager::money.Value());
        },
        {.seed = seed++});
  }
  profile.Launch([&](Playtest& game) {
    game.ContinueGame(kSlot);
    EXPECT_EQ(std::to_string(StatusManager::money.Value()), profile.Recall("money"));
    ExpectEverythingKept(game);
  });
}

}  // namespace
