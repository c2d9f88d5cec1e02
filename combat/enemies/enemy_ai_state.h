#pragma once

#include "foundation/util/observable.h"
#include "platform/kits/enemy_ai/enemy_ai.h"

/// Turns what the agent on its object reports into event lists.
class EnemyAIStateManager : public Component {
 public:
  Selectable<EnemyAI::State> state{EnemyAI::State::kNormal};
  Event<> normalEvent;
  Event<> alertEvent;
  Event<> attackEvent;
  /// Also follows `attackEvent`.
  Event<> goingToCoverEvent;

  void ChangeStateType();

  void OnStart() override;
};

/// What an agent's event lists can do to the game.
class EnemyAIStateEvent : public Component {
 public:
  Ref<EnemyAI> enemyAI;
  /// It is counted among the officers in pursuit.
  bool inTarget = false;

  void OnPoliceTarget();
  void OnPoliceRemoveTarget();
  /// Attacks only a player who holds a weapon.
  void PoliceTurnToAttack();
  void EnemyTurnToAttack() { enemyAI->SetState(EnemyAI::State::kAttack); }
  void PoliceKill();
  void YakuzaKill();
  void YakuzaBossKill();
};
