/*
 * Carries an agent's state changes out to listeners and gives those listeners actions to take. A
 * state reported by EnemyAI is stored in `state`, whose change callback runs ChangeStateType to
 * invoke the matching events. The actions keep the shared police count, start an attack or advance
 * a mission.
 */
#include "combat/enemies/enemy_ai_state.h"

#include "foundation/missions/mission_data.h"
#include "npc/spawners/police_manager.h"
#include "player/items/item.h"
#include "player/items/pick_up_handler.h"

using State = EnemyAI::State;

void EnemyAIStateManager::OnStart() {
  state.mChanged.Bind(this, &EnemyAIStateManager::ChangeStateType);
  Get<EnemyAI>()->onStateChanged.Bind(
      this, [](EnemyAIStateManager& self, State reported) { self.state.SetValue(reported); });
}

void EnemyAIStateManager::ChangeStateType() {
  // The state is copied once, so a listener that changes it midway cannot make this call invoke
  // events for two different states.
  const State now = state.Value();
  if (now == State::kNormal) normalEvent.Invoke();
  if (now == State::kAlert) alertEvent.Invoke();
  if (now == State::kAttack) attackEvent.Invoke();
  if (now == State::kAttack || now == State::kGoingToCover) goingToCoverEvent.Invoke();
}

void EnemyAIStateEvent::OnPoliceTarget() {
  if (!std::exchange(inTarget, true)) PoliceManager::spawn.Add(1);
}

// Undoes OnPoliceTarget once per pursuit; the count is tested first so that it cannot drop below 0
// here.
void EnemyAIStateEvent::OnPoliceRemoveTarget() {
  if (PoliceManager::spawn.Value() > 0 && std::exchange(inTarget, false)) {
    PoliceManager::spawn.Add(-1);
  }
}

void EnemyAIStateEvent::PoliceTurnToAttack() {
  const Ref<Object> suspect = enemyAI->enemyToAttack;
  if (!suspect || !suspect->HasTag("Player")) return;
  const Ref<Item> held = suspect->Get<PickUpHandler>()->itemC_R;
  if (!held) return;
  const ItemData::ItemType type = held->itemData->itemType;
  if (type == ItemData::ItemType::MELEE_WEAPON || type == ItemData::ItemType::GUN) {
    EnemyTurnToAttack();
  }
}

void EnemyAIStateEvent::PoliceKill() { MissionData::Advance(Mission::kBeatPolice); }
void EnemyAIStateEvent::YakuzaKill() { MissionData::Advance(Mission::kBeatYakuza); }
void EnemyAIStateEvent::YakuzaBossKill() { MissionData::Advance(Mission::kBeatBoss); }
