#include <gtest/gtest.h>

#include "content/town/town_plan.h"
#include "foundation/missions/mission_data.h"
#include "platform/kits/enemy_ai/enemy_ai.h"
#include "platform/kits/enemy_ai/tactics.h"
#include "platform/kits/gunman/gunman.h"
#include "player/stats/status_manager.h"
#include "tests/support/fighting.h"
#include "tests/support/playtest.h"

namespace {

constexpr Vec3 kYardGate{46, 0, -96};

class Yakuza : public testing::Test {
 protected:
  Yakuza() {
    ArrangeFighting();
    game.StartNewGame();
    game.ArrangePlayerAt(kYardGate, 90);
    game.Wait(1);
  }

  Playtest game;
};

TEST_F(Yakuza, ACarefulPlayerWithARifleClearsTheDocks) {
  EXPECT_EQ(Object::FindAllWithTag("Yakuza").size(), 11u);
  ShotFrom("docks", {55, 4, -102}, {70, 1, -93});
  ArrangeWeapon(game, "M4");

  const float deadline = Time::Now() + 300;
  bool pictured = false;
  while (const Ref<Object> foe = NearestFoe(game, {"Yakuza", "Enemy"})) {
    ASSERT_GT(StatusManager::hp.Value(), 0);
    ASSERT_LT(Time::Now(), deadline);
    Engage(game, *foe);
    if (foe->HasTag("Corpse") && !std::exchange(pictured, true)) game.Shot("fight");
  }
  game.Frames(2);
  EXPECT_TRUE(MissionData::Of(Mission::kBeatYakuza).clear);
  EXPECT_TRUE(MissionData::Of(Mission::kBeatBoss).clear);
  RecordProperty("hp_left", static_cast<int>(StatusManager::hp.Value()));
}

TEST_F(Yakuza, ACarelessPlayerIsBeaten) {
  game.WalkTo(Vec3(90, 0, -92), 1.5f);
  game.Wait(3);
  const Vec3 here = game.PlayerObject().Position();
  ShotFrom("surrounded", here + Vec3(2, 3.5f, -5), here + kUp);
  game.WaitForText("GAME OVER", 30);
}

TEST_F(Yakuza, GunmenSleepUntilSomebodyComesToTheDoorAndTheBossTakesCover) {
  const Ref<Object> gunman = Object::FindWithTag("Enemy");
  Ref<EnemyAI> boss;
  for (const Ref<Object>& each : Object::FindAllWithTag("Yakuza")) {
    if (each->Get<CoverShooter>()) {
      boss = each->Get<EnemyAI>();
    } else {
      Destroy(each);
    }
  }
  EXPECT_FALSE(gunman->Get<GunmanBrain>()->Enabled());
  const float full = StatusManager::hp.Value();
  game.ArrangePlayerAt(plan::kWarehouses[1].ToWorld({0, 0, 1}));
  game.WaitUntil([&] { return StatusManager::hp.Value() < full; }, 20, "a gunman's bullet");
  game.Shot("gunmen");

  game.ArrangePlayerAt(plan::kWarehouses[2].ToWorld({0, 0, 3}));
  game.WaitUntil([&] { return boss->CurrentState() == EnemyAI::State::kAttack; }, 20, "the boss");
  game.Wait(2.5f);
  ShotFrom("boss", boss->Owner().PointToWorld({-1.5f, 1.4f, 3.5f}), boss->Owner().Position() + kUp);
  ShotFrom("office", plan::kWarehouses[2].ToWorld({2, 2.6f, 7}),
           plan::kWarehouses[2].ToWorld({-1, 1, 17}));
  game.WaitUntil([&] { return boss->CurrentState() == EnemyAI::State::kGoingToCover; }, 10);
  game.WaitUntil([&] { return boss->CurrentState() == EnemyAI::State::kAttack; }, 10);
}

}  // namespace
