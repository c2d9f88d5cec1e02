/*
 * Checks that the player's figures agree in the three places where they live: StatusManager's
 * static values, the record that Me() returns, and the display. Most tests write to one of these
 * and read the others, sometimes after switching StatusManager off and on, which reloads the
 * static values from the record. The later tests let game time pass to see boosts run out and
 * bodily needs strike.
 */
#include "foundation/loading/player_manager.h"
#include "interface/game_over/game_state.h"
#include "interface/hud/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/assets/assets.h"
#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "player/items/item_effect.h"
#include "player/stats/player_vital.h"
#include "player/stats/status_manager.h"
#include "tests/support/arena.h"

namespace {

class PlayerStats : public Arena {
 protected:
  NpcData& Me() const { return *player->Get<PlayerManager>()->playerData; }
};

TEST_F(PlayerStats, ChangesReachTheRecordAndTheHudWhichAloneAreClamped) {
  // The record stops at the maximum of 100 while the static value keeps the 1000 it was given.
  // Raising vitality to 22 then lifts the gauge's maximum to 110.
  StatusManager::hp.SetValue(1000);
  EXPECT_EQ(Me().hp, 100);
  EXPECT_EQ(StatusManager::hp.Value(), 1000);
  StatusManager::hp.SetValue(40);
  StatusManager::vitality.SetValue(22);
  EXPECT_EQ(std::pair(hud->lifeGage->Value(), hud->lifeGage->Max()), std::pair(40.0f, 110.0f));
  StatusManager::money.SetValue(1200);
  EXPECT_EQ(hud->moneyText->text, "¥1200");

  player->Get<StatusManager>()->SetEnabled(false);
  // While the manager is off, this 5 does not reach the record. Enabling it reads the record
  // again, so money is back at 1200. Health comes back full at 110, although it had been set to
  // 40.
  StatusManager::money.SetValue(5);
  player->Get<StatusManager>()->SetEnabled(true);
  EXPECT_EQ(StatusManager::money.Value(), 1200);
  EXPECT_EQ(StatusManager::hp.Value(), 110);
}

TEST_F(PlayerStats, GainsAndPaymentsStopAtTheEndsOfTheRange) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::lowest();
  // Plain int arithmetic would overflow in all three rows. Paying the lowest int from 0, for
  // instance, would yield one more than the largest int, so the balance has to stop at that
  // largest value.
  const struct {
    const char* what;
    int before;
    void (*change)(int);
    int yen;
    int after;
  } payments[] = {{"a reward", kMost - 1, StatusManager::RingUp, 10000, kMost},
                  {"a fee", kLeast + 1, StatusManager::Pay, 150, kLeast},
                  {"a price below any", 0, StatusManager::Pay, kLeast, kMost}};
  for (const auto& [what, before, change, yen, after] : payments) {
    StatusManager::money.SetValue(before);
    change(yen);
    EXPECT_EQ(std::pair(Me().money, hud->moneyText->text),
              std::pair(after, fmt::format("¥{}", after)))
        << what;
  }

  constexpr float kHuge = std::numeric_limits<float>::max();
  StatusManager::strength.SetValue(kHuge);
  StatusManager::stamina.SetValue(-kHuge);
  // Adding the largest float to itself would give infinity, but strength has to stay finite.
  // Negative stamina is kept in the static value, while the record holds 0.
  StatusManager::Improve(StatusManager::Fitness::kStrength, kHuge);
  EXPECT_EQ(std::tuple(Me().strength, StatusManager::stamina.Value(), Me().stamina),
            std::tuple(kHuge, -kHuge, 0.0f));
  StatusManager::vitality.SetValue(kHuge);
  EXPECT_EQ(std::pair(Me().maxHp, hud->lifeGage->Max()), std::pair(kHuge, kHuge));
  player->Get<StatusManager>()->SetEnabled(false);
  player->Get<StatusManager>()->SetEnabled(true);
  EXPECT_EQ(StatusManager::hp.Value(), kHuge) << "a vitality this great still fills the gauge";
  EXPECT_EQ(hud->lifeGage->Value(), kHuge);
}

TEST_F(PlayerStats, TheStatusPageNamesTheDearestAndTheMostHated) {
  // Replacing the whole list leaves two people with known names, so the page can name nobody else.
  NpcData::persons = {std::make_shared<NpcData>(NpcData{.pid = 1, .nameEng = "Ann"}),
                      std::make_shared<NpcData>(NpcData{.pid = 2, .nameEng = "Ben"})};
  const auto page = [&] { return player->Get<StatusManager>()->OnStatus(); };
  // Asking for the feeling without changing it is not enough to be named: both lines still say
  // none. Later -10 makes Ann the hated one and 30 makes Ben the lover.
  Me().LikeFor(1);
  EXPECT_TRUE(page().ends_with("Stamina:50/50\nLover:none\nHate:none\n")) << page();
  Me().LikeFor(1).like = -10;
  Me().LikeFor(2).like = 30;
  EXPECT_TRUE(page().ends_with("Lover:Ben/Like 30.0\nHate:Ann\n")) << page();
  EXPECT_TRUE(page().starts_with("Me\nID:256\nMoney:1000円\nHP:100.0/100\n")) << page();
  EXPECT_TRUE(Contains(page(), "Strength:10 [0.0m / 200.0m (Swim to 5Up)]\n")) << page();
}

TEST_F(PlayerStats, OverlappingBoostsEachLastTheirTimeAndLeaveNothingBehind) {
  const auto takeAll = [] {
    for (const char* drug : {"ProteinGold", "SpeedMonster", "StrongDouble"}) {
      Assets::Instantiate(std::string("Boost/") + drug).Result()->Get<ItemEffect>()->EffectAction();
    }
  };
  const auto boosts = [&] {
    return std::tuple(StatusManager::legUpValue, actions->animator->GetFloat("AttackSpeed"),
                      ItemEffect::strongDoubleNum);
  };
  // The second round is taken 60 seconds after the first. At 185 seconds the first has lapsed but
  // the second, 125 seconds old, still holds; at 245 both are gone. The leg value goes 20, 10, 5,
  // while the other two do not add up and stay at 2 until the last boost ends. An expiring boost
  // must therefore not cancel a later one.
  takeAll();
  Wait(60);
  takeAll();
  EXPECT_EQ(boosts(), std::tuple(20, 2.0f, 2));
  Wait(125);
  EXPECT_EQ(boosts(), std::tuple(10, 2.0f, 2));
  Wait(60);
  EXPECT_EQ(boosts(), std::tuple(5, 1.0f, 1));
}

TEST_F(PlayerStats, NeedsNagFromAHundredAndStrikeAtTwoHundred) {
  PlayerVital& vital = *player->Get<PlayerVital>();
  Me().toilet = 150;
  const Routine toilet = vital.StartRoutine(vital.VtCheck(0.1f));
  Wait(0.2f);
  EXPECT_EQ(Said(actions->operationText), "Want to go to Toilet");
  // Starting just below 200 leaves the last 0.05 to the need's own growth. When it strikes, the
  // need goes back to 0, which is what the wait looks for.
  Me().toilet = 199.95f;
  ASSERT_TRUE(WaitUntil([&] { return Me().toilet == 0; }, 31));
  EXPECT_EQ(Said(actions->operationText), "Wet one's pants");
  // Stopped so that this routine takes no further part while hunger is being tested.
  vital.StopRoutine(toilet);

  Me().hungry = 199.8f;
  vital.StartRoutine(vital.VhCheck(0.1f));
  Wait(0.2f);
  EXPECT_TRUE(player->Get<GameState>()->Enabled());
  EXPECT_EQ(Me().hungry, 0);
}

}  // namespace
