/*
 * Decides what follows once hit points have changed: death, a fall, ducking or fighting back, and
 * word to the witnesses. DeathHandler is the way in from the damage code and sends the remaining
 * hit points to the player, NPC or enemy branch. NPC bodies are felled through RagdollManager's
 * ragdollstate, whereas the player's ragdoll is switched directly. Reports run as routines a frame
 * later and share isNotify and isCheckNotify, which keep a flurry of blows from raising one report
 * each.
 */
#include "combat/body/ragdoll_manager.h"
#include "combat/damage/damage_handler.h"
#include "combat/damage/hit.h"
#include "combat/enemies/enemy_health.h"
#include "combat/props/throwing_script.h"
#include "foundation/missions/mission_data.h"
#include "foundation/sound/sound.h"
#include "foundation/util/saturating.h"
#include "interface/game_over/game_state.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/population/npc_manager.h"
#include "npc/witness/danger_notify.h"
#include "platform/core/random.h"
#include "platform/kits/ragdoll/ragdoll_body.h"
#include "platform/physics/physics.h"
#include "player/actions/action_handler.h"
#include "player/stats/status_manager.h"
#include "vehicles/riding.h"
#include "vehicles/vehicle_handler.h"

// Called after survivable hits too, not just fatal ones; an NPC with hit points left goes on to
// DownAction.
void DamageHandler::DeathHandler(float hp) {
  if (IsPlayer()) PlayerDie(hp);
  if (npcBehaviour) NpcDie(hp);
  if (enemyHealth) enemyHealth->HealthCheck(hp);
}

void DamageHandler::PlayerDie(float hp) {
  if (hp > 0) return;
  StatusManager::hp.SetValue(0);
  FellPlayer();
  // A player killed while lying felled by a car may still have PlayerDownUp pending, which would
  // stand the dead body up.
  StopRoutine(gettingUp_);
  Get<GameState>()->SetEnabled(true);
}

void DamageHandler::PlayerDown() {
  // Another knock while down doesn't restart the five-second wait.
  if (Get<RagdollBody>()->Ragdolled()) return;
  FellPlayer();
  StopRoutine(gettingUp_);
  gettingUp_ = StartRoutine(PlayerDownUp());
}

void DamageHandler::FellPlayer() {
  Get<VehicleHandler>()->GetOffAtOnce();
  ActionHandler& player = *Get<ActionHandler>();
  SetEveryoneDown(player);
  // The input mode first: ending a kiss would make the body dynamic again.
  player.UpdateInputMode(kThirdPersonInput::InputMode::DEAD);
  Get<RagdollBody>()->SetRagdolled(true);
}

Routine DamageHandler::PlayerDownUp() {
  co_await Seconds(5);
  const Ref<RagdollBody> body = Get<RagdollBody>();
  // Switching the ragdoll off only begins the rise; control returns once the body no longer
  // reports itself down.
  body->SetRagdolled(false);
  while (body->Down()) co_await NextFrame();
  Get<ActionHandler>()->StandUp();
}

void DamageHandler::NpcDie(float hp) {
  if (hp > 0) return DownAction();
  NpcData& record = *npcBehaviour->npcManager->npcData;
  record.hp = 0;
  // Sets the flag and tests its old value in one step, so later hits on the corpse bring no second
  // drop, mission advance or money.
  if (std::exchange(npcDied_, true)) return;

  Get<RagdollManager>()->ragdollstate.SetValue(RagdollManager::State::DEAD);
  // KnockBack uses killer without a check, so it has to be found first. Taking knockPower out
  // leaves 0, and the same blow can't throw twice.
  killer = Object::FindWithTag("Player");
  if (killer && knockPower > 0) KnockBack(Owner(), std::exchange(knockPower, 0));
  DropBelongings();
  MissionData::Advance(Mission::kKickPractice);
  // The bounds run from 1 to the NPC's money plus one, so a record of 99 gives 1 and 100, and an
  // empty purse still yields valid bounds.
  StatusManager::money.Add(Random::Between(1, SaturatingAdd(record.money, 1)));
  isNotify = false;
  StartRoutine(DeathNotify(DangerNotify::kDeath));
}

void DamageHandler::DropBelongings() {
  NpcManager& npc = *npcBehaviour->npcManager;
  for (Ref<Object>* slot : {&npc.pickupHandR, &npc.pickupShoulderR, &npc.pickupShoulderL}) {
    // The slot is emptied as the item is handed over, so the NPC no longer refers to something it
    // has dropped.
    if (*slot) npcBehaviour->DropItem(std::exchange(*slot, nullptr));
  }
}

// An NPC of the ATTACK type turns on its attacker; others duck. One already down only cries out,
// so its ducking isn't started again.
void DamageHandler::DownAction() {
  const bool down = npcBehaviour->actionMode == BehaviourMotor::ActionMode::DOWN;
  if (!down && npcBehaviour->npcManager->actionType == NpcManager::ActionType::ATTACK) {
    npcBehaviour->BehaviourUpdate(BehaviourMotor::ActionMode::IDLE,
                                  BehaviourMotor::BehaviourMode::ATTACK);
    return npcBehaviour->Say("何するんだ！！", "what the hell are you doing！");
  }
  if (!down) Get<RagdollManager>()->ragdollstate.SetValue(RagdollManager::State::DUCKING);
  npcBehaviour->Say("やめて！", "stop!");
}

void DamageHandler::KnockBack(Object& corpse, float power) {
  constexpr float kReach = 5;
  killer->Get<ThrowingScript>()->Throw(corpse, killer->Position() + killer->Forward() * kReach,
                                       power);
}

void DamageHandler::CarCrush(Collider& car) {
  point = car.ClosestPointOnBounds(Owner().Position());
  // The range of a throw grows with the square of its speed, so the body keeps ahead of the car.
  const Vec3 velocity = Flat(car.Body()->Velocity());
  // At a velocity of 10 the range is 8 + 0.45 * 100 = 53, measured from the car and not from the
  // body.
  const float range = 8 + 0.45f * LengthSquared(velocity);
  car.Get<ThrowingScript>()->Throw(Owner(), car.Owner().Position() + Normalized(velocity) * range,
                                   2);
  if (hit) Sound::PlaySe(hit->deathSound, 1);
}

// The exchange stands first in the condition so that a death raises the hold too, although it is
// never stopped by it.
Routine DamageHandler::DeathNotify(int type) {
  co_await NextFrame();
  // A death is reported even when a blow of the same frame has just been.
  if (std::exchange(isNotify, true) && type != DangerNotify::kDeath) co_return;
  killer = Object::FindWithTag("Player");
  if (!killer) co_return;
  DangerNotify& witnesses = *killer->Get<DangerNotify>();
  witnesses.exclude = Owner();
  witnesses.NpcDispatch(type);
}

Routine DamageHandler::CheckNotify() {
  co_await NextFrame();
  // One timer serves all blows. With hits at 0 s and 1 s, the second adds neither report nor
  // timer, and the hold ends about three seconds after the first.
  if (!isNotify || std::exchange(isCheckNotify, true)) co_return;
  co_await Seconds(3);
  isNotify = isCheckNotify = false;
}
