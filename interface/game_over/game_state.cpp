/*
 * Runs the game-over screen from the player's death to the continue or the title. Enabling the
 * component opens the panel, swaps the music and calms the attackers, after which each frame reads
 * the two buttons. A continue passes through an advert when one can be requested, and either way
 * arrives at GameContinue, which revives the player and disables the component again.
 */
#include "interface/game_over/game_state.h"

#include "foundation/loading/main_object.h"
#include "foundation/loading/player_manager.h"
#include "foundation/sound/sound_manager.h"
#include "interface/adverts/monetization.h"
#include "interface/hud/ui_manager.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/population/person_manager.h"
#include "platform/kits/animal/stats.h"
#include "platform/kits/ragdoll/ragdoll_body.h"
#include "platform/kits/touch/touch_controls.h"
#include "player/actions/action_handler.h"
#include "player/stats/status_manager.h"

namespace {

/// Nothing else ends a townsperson's anger, and a ring of them would fell the player again after
/// every continue, before a step could be taken.
void CallOffBrawlers() {
  using enum BehaviourMotor::ActionMode;
  const Ref<PersonManager> town = Manager<PersonManager>();
  if (!town) return;
  for (const Ref<NpcBehaviour>& npc : town->npcBehaviour) {
    if (!npc || npc->behaviourMode != BehaviourMotor::BehaviourMode::ATTACK) continue;
    const auto doing = npc->actionMode;
    // An attacker in the middle of any other action is left alone.
    if (doing == IDLE || doing == MOVE || doing == ATTACK) npc->Resume();
  }
}

}  // namespace

void GameState::OnStart() {
  monetizationVideo = AdsManager<MonetizationVideo>();
  stats = Get<Stats>();
}

void GameState::GameOver() {
  Manager<UIManager>()->gameoverPanel->SetActive(true);
  SoundHandler& sound = *Manager<SoundHandler>();
  // The exchange keeps the current music in bgmTypeTmp while the game-over tune takes its place;
  // GameReturn plays it again from there.
  sound.bgmTypeTmp = std::exchange(sound.bgmType, SoundManager::BGM_Sound::GAMEOVER);
  sound.PlayBgm();
  CallOffBrawlers();
}

void GameState::GameOverInput() {
  // Set while an advert or the revival is under way, so that a second press of A cannot start
  // another continue, and B cannot leave for the title half way.
  if (inputContinue) return;
  if (TouchControls::Pressed("A")) {
    inputContinue = true;
    LoadAd();
  } else if (TouchControls::Pressed("B")) {
    Manager<UIManager>()->OnReturnTitle();
  }
}

void GameState::LoadAd() {
  if (monetizationVideo->Request(*this, &GameState::OnAdvert)) return;
  monetizationVideo->InitKorvoAds();
  StartRoutine(GameContinue());
}

void GameState::OnAdvert(const AdvertResult& result) {
  // A failure counts like an end. Otherwise inputContinue would stay true and neither button would
  // answer any more.
  if (result.Failed() || result.Ended()) StartRoutine(GameContinue());
}

// The steps depend on their order: the body leaves the ragdoll and is no longer down before health
// returns, and standing up waits one frame more. Disabling comes last, so that the next death can
// enable the component and run GameOver anew.
Routine GameState::GameContinue() {
  const Ref<RagdollBody> body = Get<RagdollBody>();
  body->SetRagdolled(false);
  while (body->Down()) co_await NextFrame();
  RefillHealth();
  co_await NextFrame();
  actionHandler->StandUp();
  GameReturn();
  inputContinue = false;
  SetEnabled(false);
}

void GameState::RefillHealth() {
  const float maxHp = Get<PlayerManager>()->playerData->maxHp;
  // Health is kept both in Stats and in StatusManager::hp, so both receive the same maximum.
  stats->Pinned().value = maxHp;
  stats->Find(Stats::kHealth).active = true;
  StatusManager::hp.SetValue(maxHp);
}

void GameState::GameReturn() {
  Manager<UIManager>()->gameoverPanel->SetActive(false);
  SoundHandler& sound = *Manager<SoundHandler>();
  sound.bgmType = sound.bgmTypeTmp;
  sound.PlayBgm();
}
