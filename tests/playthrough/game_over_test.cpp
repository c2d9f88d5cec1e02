/*
 * Kills the player on foot, at the wheel and in a lost fight, and checks the ways out of the game
 * over screen: A, which goes on by way of an advert, or the return to the title. ArrangeDeath
 * leads to the screen and ExpectWalkingAgain proves that health and control are back. Where an
 * outcome matters, the test shares a FakeAdverts with the game and scripts what it reports.
 */
#include <gtest/gtest.h>

#include "combat/damage/damage_handler.h"
#include "content/cast/roster.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/loading/player_manager.h"
#include "foundation/loading/scene_change.h"
#include "foundation/sound/sound_manager.h"
#include "player/stats/status_manager.h"
#include "tests/support/fake_adverts.h"
#include "tests/support/playtest.h"
#include "tests/support/townspeople.h"
#include "vehicles/car/zarn_manager.h"

namespace {

using enum AdvertResult::Kind;
using Music = SoundManager::BGM_Sound;

void ArrangeDeath(Playtest& game) {
  Player<DamageHandler>()->ApplyDamage(10000);
  game.WaitForText("GAME OVER");
  EXPECT_EQ(Manager<SoundHandler>()->bgmType, Music::GAMEOVER);
  game.Wait(1.5f);
}

// The start is read only once the screen has gone, so being moved while getting up does not pass
// for walking. Half a push of the stick for 0.8 seconds must then cover more than 0.5 units.
void ExpectWalkingAgain(Playtest& game) {
  game.WaitUntil([&] { return !game.Shows("GAME OVER"); }, 15, "the player to get up");
  EXPECT_EQ(StatusManager::hp.Value(), Player<PlayerManager>()->playerData->maxHp);
  const Vec3 start = game.PlayerObject().Position();
  game.Stick({0, 0.5f}, 0.8f);
  EXPECT_GT(Distance(game.PlayerObject().Position(), start), 0.5f);
}

TEST(GameOver, EveryAdvertOutcomeContinuesWithFullHealthAndTheMusicOfBefore) {
  const std::vector<AdvertResult::Kind> outcomes[] = {
      {},
      {kLoadFailed},
      {kLoaded, kShowFailed},
      {kLoaded, kShowStarted, kShowClicked, kCompleted},
      {kLoaded, kSkipped},
      {kLoaded, kEndedUnknown}};
  const auto adverts = std::make_shared<FakeAdverts>();
  Playtest game({.adverts = adverts});
  game.StartNewGame();
  Music music = Music::BGM0;
  for (const auto& script : outcomes) {
    adverts->script = script;
    // The empty script stands for adverts that cannot be reached at all.
    adverts->reachable = !script.empty();
    // The track alternates, BGM1 in the first round, BGM0 in the second and so on, so one left
    // over from the round before cannot pass for the one restored.
    music = music == Music::BGM0 ? Music::BGM1 : Music::BGM0;
    Manager<SoundHandler>()->bgmType = music;
    game.ArrangePlayerAt({0, 0, 20});
    ArrangeDeath(game);
    game.Press("A");
    ExpectWalkingAgain(game);
    EXPECT_EQ(Manager<SoundHandler>()->bgmType, music);
  }
}

TEST(GameOver, WhileTheAdvertRunsNeitherButtonDoesAnything) {
  const auto adverts = std::make_shared<FakeAdverts>();
  Playtest game({.adverts = adverts});
  game.StartNewGame();
  ArrangeDeath(game);
  // The script stops at the start of the show, so the advert keeps running until the test reports
  // its end.
  adverts->script = {kLoaded, kShowStarted};
  adverts->requests = 0;
  for (const char* button : {"A", "A", "B"}) game.Press(button);
  // A completion reported for a different advert must not revive the player; the plain Report
  // further down does.
  adverts->Report(kCompleted, "another");
  game.Wait(6);
  EXPECT_EQ(adverts->requests, 1);
  EXPECT_FALSE(game.CanTap("Yes"));
  EXPECT_TRUE(game.Shows("GAME OVER"));
  adverts->Report(kCompleted);
  ExpectWalkingAgain(game);
}

TEST(GameOver, ADriverWhoDiesFirstLeavesTheCar) {
  Playtest game({.adverts = std::make_shared<FakeAdverts>()});
  game.StartNewGame();
  game.WalkTo("VEHICLE_TRIGGER(Clone)", 1.5f);
  game.WaitForText("(Action)GetIn");
  game.Press("Action");
  game.Wait(1);
  ASSERT_TRUE(ZarnManager::vehicle);

  ArrangeDeath(game);
  // Both links have to be undone: the manager's hold on the car and the player object's place
  // under a parent.
  EXPECT_FALSE(ZarnManager::vehicle);
  EXPECT_FALSE(game.PlayerObject().Parent());
  game.Press("A");
  ExpectWalkingAgain(game);
}

TEST(GameOver, TownspeopleWhoHaveWonAFightLetThePlayerBe) {
  Playtest game({.adverts = std::make_shared<FakeAdverts>()});
  game.StartNewGame();
  NpcBehaviour& coach = WaitForTownsperson(game, cast::kCoach);
  ArrangeStanding(game, coach, {plan::kSpawn.ToWorld({0, 0, 4})});
  TalkTo(game, coach, "Borrow");
  game.WaitForText("GAME OVER", 120);
  game.Wait(1.5f);
  game.Press("A");
  ExpectWalkingAgain(game);
  // Health was just found full, so an equal value five seconds later means that nobody went on
  // hitting.
  const float hp = StatusManager::hp.Value();
  game.Wait(5);
  EXPECT_EQ(StatusManager::hp.Value(), hp);
}

TEST(GameOver, LeavingAsksFirstAndANewGameStartsAlive) {
  Playtest game;
  game.StartNewGame();
  ArrangeDeath(game);
  game.Shot("game_over");
  EXPECT_FALSE(game.CanTap("Save"));
  game.Tap("Back to the title");
  game.Tap("NO");
  game.PressKey(Key::kLeftShift);
  game.Tap("Yes");
  game.WaitForScene(kTitleScene);
  game.StartNewGame();
  // StatusManager::hp is static and outlasts the scene, so the new game has to fill it again.
  ExpectWalkingAgain(game);
}

}  // namespace
