/*
 * Plays police hunts in a running game and checks them through the HUD text, the music, the
 * mission records and the objects in the scene. A hunt starts from a witnessed killing, from a
 * direct call to the spawner or from an officer's own attack, and PoliceManager's shared counters
 * hold the officers and cars that are out. The HUD pairs the officers still out with a total that
 * runs on from one hunt to the next, so 0/2 is followed by 2/4. Police numbers are arranged before
 * the new game starts, weapons and places after it.
 */
#include <gtest/gtest.h>

#include "combat/enemies/enemy_health.h"
#include "combat/props/object_manager.h"
#include "content/cast/roster.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/setup_data.h"
#include "foundation/sound/sound_manager.h"
#include "npc/spawners/police_manager.h"
#include "npc/spawners/town_spawners.h"
#include "platform/kits/enemy_ai/enemy_ai.h"
#include "platform/kits/ragdoll/ragdoll_body.h"
#include "platform/render/camera.h"
#include "player/actions/action_handler.h"
#include "player/stats/status_manager.h"
#include "tests/support/fighting.h"
#include "tests/support/playtest.h"
#include "tests/support/staying.h"
#include "tests/support/townspeople.h"

namespace {

using Music = SoundManager::BGM_Sound;

/// The middle of the shopping street, towards its west end.
constexpr Vec3 kStreet{-30, 0, -1};

class Police : public testing::Test {
 protected:
  void Start(int officers, int cars) {
    ArrangeFighting(officers, cars);
    game.StartNewGame();
  }

  // Calls the spawner directly, so that tests of the hunt itself do not depend on a witness
  // reaching a telephone.
  void ArrangeReport() {
    game.ArrangePlayerAt(kStreet, 90);
    Manager<PoliceManager>()->SpawnPoliceNums();
  }

  /// Kills somebody in front of two timid people, again and again until one of them telephones.
  void CommitWitnessedCrime() {
    const plan::Spot scene{kStreet, 270};
    // A witness may fail to telephone within the 15 seconds, so the scene is staged again with
    // three new people. If officers are already counted on entry, the loop is skipped and no crime
    // happens.
    while (PoliceManager::spawn.Value() == 0) {
      const auto recruit = [&](plan::Spot spot) -> NpcBehaviour& {
        NpcBehaviour& npc = WaitForTownsperson(game, nextStudent_++);
        npc.npcManager->actionType = NpcManager::ActionType::ESCAPE;
        ArrangeStanding(game, npc, scene.ToWorld(spot));
        return npc;
      };
      // One point of health lets a single blow kill. The witnesses stand three metres to either
      // side, turned inwards, and the player faces the victim from 0.95 metres.
      recruit({}).Record().hp = 1;
      recruit({{3, 0, 1}, 270});
      recruit({{-3, 0, 1}, 90});
      game.ArrangePlayerAt(scene.ToWorld({0, 0, 0.95f}), 90);
      game.Wait(0.5f);
      Strike(game);
      static_cast<void>(game.Happens([] { return PoliceManager::spawn.Value() > 0; }, 15));
    }
  }

  Playtest game;

 private:
  // Runs on across rounds and calls, so that nobody used in an earlier scene is picked again.
  int nextStudent_ = cast::kFirstStudent;
};

TEST_F(Police, AWitnessCallsThemAndTheyComeShooting) {
  Start(2, 0);
  CommitWitnessedCrime();
  game.WaitForText("2/2", 5);
  EXPECT_EQ(Manager<SoundHandler>()->bgmType, Music::BGM1);

  const float full = StatusManager::hp.Value();
  game.WaitUntil([&] { return StatusManager::hp.Value() < full; }, 30, "a bullet");
  const Object& officer = game.Nearest(Manager<PoliceManager>()->obj->Name());
  const Vec3 line = officer.Position() - game.PlayerObject().Position();
  game.LookAt(game.PlayerObject().Position() + Euler(0, -20, 0) * line + kUp);
  game.Shot("chase");
  ShotFrom("officer", officer.PointToWorld({1.8f, 1.5f, 2.6f}), officer.Position() + kUp);
}

TEST_F(Police, AHaircutShakesThemOffUntilTheNextReport) {
  Start(2, 1);
  WaitForTownsperson(game, cast::kFirstStudent);
  ArrangeReport();
  game.WaitForText("2/2", 5);

  GoTo(game, "SalonPoint");
  game.WaitForText("(Action)Hair Change");
  game.Press("Action");
  game.WaitForText("0/2", 30);
  // Rules out that the count fell to zero because the player died.
  EXPECT_GT(StatusManager::hp.Value(), 0);
  game.Wait(1);
  EXPECT_FALSE(Object::FindWithTag("SpawnPolice") || Object::FindWithTag("PoliceCar"));
  EXPECT_EQ(Manager<SoundHandler>()->bgmType, Music::BGM0);

  CommitWitnessedCrime();
  // Two new officers join the two already in the total, while the car counter starts afresh and
  // shows one, not two.
  game.WaitForText("2/4", 5);
  EXPECT_EQ(PoliceManager::spawnCar.Value(), 1);
}

TEST_F(Police, BeatenOfficersCountOnceAndMakeRoomForTheNextReport) {
  Start(5, 0);
  // Officers on the beat carry the tag Police, spawned ones SpawnPolice; the search below looks
  // for the latter alone.
  ArrangeWithout("Police");
  ArrangeWeapon(game, "M4");
  ArrangeReport();
  game.WaitForText("5/5", 8);

  // Fires for a second at whichever officer the search finds, until none carries the tag. One who
  // survives the burst is simply found again, and the health check ends the test if the player
  // falls first.
  while (const Ref<Object> officer = Object::FindWithTag("SpawnPolice")) {
    ASSERT_GT(StatusManager::hp.Value(), 0);
    game.WaitUntil(
        [&] { return Distance(officer->Position(), game.PlayerObject().Position()) < 12; }, 20,
        "the officer");
    game.LookAt(officer->Position() + kUp);
    game.Hold("X", 1);
  }
  EXPECT_TRUE(game.Shows("0/5"));
  EXPECT_EQ(Manager<SoundHandler>()->bgmType, Music::BGM0);
  game.WaitUntil([] { return MissionData::Of(Mission::kBeatPolice).clear; }, 1, "the mission");

  Manager<PoliceManager>()->SpawnPoliceNums();
  // Five were counted before, so the first newcomer makes six in total but one still out.
  game.WaitForText("1/6", 2);
  game.WaitUntil([] { return !Object::FindWithTag("Corpse"); }, 14, "the fallen to be cleared");
}

TEST_F(Police, TheirCarRunsThePlayerDown) {
  Start(1, 1);
  ArrangeReport();
  const Ref<Object> car = Object::FindWithTag("PoliceCar");
  const Ref<RagdollBody> body = Player<RagdollBody>();
  game.WaitUntil([&] { return Distance(car->Position(), kStreet) < 10; }, 20, "the car");
  ShotFrom("car", car->PointToWorld({3, 1.8f, 6}), car->Position() + kUp);
  // With the spawned officers gone, they cannot be what knocks the player down.
  ArrangeWithout("SpawnPolice");
  game.WaitUntil([&] { return body->Ragdolled(); }, 5, "the knock-down");
  game.Wait(3);
  game.Shot("knocked_down");
  // Seen from behind and low, the near side of her would hide the rest of her.
  EXPECT_LT(Camera::Main()->Owner().Forward().y, -0.7f);
  game.WaitUntil([] { return Player<ActionHandler>()->Enabled(); }, 25, "the player to get up");
}

TEST_F(Police, RocketsWreckTheirCar) {
  Start(1, 1);
  ArrangeWeapon(game, "RocketLauncher");
  // The car starts at the far end of this lane.
  const plan::Spot& start = plan::kPoliceCarPoints[0];
  game.ArrangePlayerAt(start.ToWorld({0, 0, 38}), 90);
  game.LookAt(start.position + kUp);
  Manager<PoliceManager>()->SpawnPoliceNums();
  const Ref<Object> car = Object::FindWithTag("PoliceCar");
  // Stops as soon as the car is no longer counted; five rockets are the limit if some of them
  // miss.
  for (int rocket = 0; rocket < 5 && PoliceManager::spawnCar.Value() > 0; ++rocket) {
    FlickAim(game, car->Position() + kUp * 0.7f);
    game.Hold("X", 0.7f);
  }
  game.Wait(1.5f);
  ShotFrom("wreck", car->PointToWorld({2, 2, 7}), car->Position() + kUp);
  EXPECT_EQ(MissionData::Of(Mission::kWreckPoliceCar).value, 1);
  EXPECT_EQ(PoliceManager::spawnCar.Value(), 0);
  game.WaitUntil([&] { return !car; }, 10, "the wreck to be cleared");
}

TEST_F(Police, AnOfficerOnTheBeatMindsOnlyAWeapon) {
  Start(2, 0);
  const Ref<Object> officer = Object::FindWithTag("Police");
  const Ref<EnemyAI> mind = officer->Get<EnemyAI>();
  game.ArrangePlayerNear(officer, 3);
  officer->SetForward(Flat(game.PlayerObject().Position() - officer->Position()));
  game.Wait(3);
  // Close by and facing him, an unarmed player makes him alert but does not open a hunt.
  EXPECT_EQ(mind->CurrentState(), EnemyAI::State::kAlert);
  EXPECT_EQ(PoliceManager::spawn.Value(), 0);

  ArrangeWeapon(game, "Katana");
  game.WaitUntil([&] { return mind->CurrentState() == EnemyAI::State::kAttack; }, 2, "the attack");
  game.Wait(3);
  EXPECT_GE(PoliceManager::spawn.Value(), 1);

  game.ArrangePlayerAt(plan::kSpawn.position + Vec3(-20, 0, -40));
  game.WaitUntil([] { return PoliceManager::spawn.Value() == 0; }, 45, "the hunt to be given up");
}

TEST_F(Police, CiviliansWanderNearWhereTheyAppear) {
  SetupData::setupData.civilian = true;
  Start(0, 0);
  game.Wait(40);
  const CivilianManger& crowd = *Manager<CivilianManger>();
  // Fatal on failure, because the loop pairs each civilian with the spawn point of the same index.
  ASSERT_EQ(crowd.civilianList.size(), 12u);
  for (size_t i = 0; i < crowd.civilianList.size(); ++i) {
    // More than 5 centimetres shows that the civilian has moved at all, less than 6 metres that it
    // has stayed near.
    const float way = Distance(crowd.civilianList[i]->Position(), crowd.spawnPoints[i]->Position());
    EXPECT_TRUE(way > 0.05f && way < 6) << i << ": " << way;
  }
  game.ArrangePlayerAt({0, 0, 8});
  game.Wait(1);
  game.Shot("civilians");
}

}  // namespace
