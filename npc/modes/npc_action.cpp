/*
 * Runs two modes in which the NPC faces its target: a timed animation that ends by itself, and an
 * attack that lasts while a player is in reach. Both undo their effects when disabled, so it does
 * not matter whether they finish or are interrupted.
 */
#include "npc/modes/npc_action.h"

#include "combat/melee/attack_handler.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "player/actions/action_handler.h"

Routine NpcAction::Act() {
  nb->FadeTo(NameOf(animName));
  actionHandler = nb->target->Get<ActionHandler>();
  co_await Seconds(5);
  nb->Resume();
}

void NpcAction::OnFrame() {
  nb->FaceTarget();
  if (animName != BehaviourMotor::AnimName::IsKiss) return;
  // Both sides are squared: at 0.5 m, 0.25 exceeds 0.16 and the NPC steps closer; at 0.3 m, 0.09
  // does not, and the agent is switched off.
  const bool tooFar = nb->SqrDistanceToTarget() > near;
  nb->agent->SetEnabled(tooFar);
  nb->agent->speed = tooFar ? 1 : 0;
  if (tooFar) nb->agent->SetDestination(nb->target->Position());
}

void NpcAction::OnDisabled() {
  if (!acting_ || Owner().Doomed()) return;
  StopRoutine(std::exchange(acting_, {}));
  nb->FadeToRest();
  nb->agent->ResetPath();
  nb->agent->avoidance = NavAgent::Avoidance::kLow;
  if (actionHandler) actionHandler->UpdateActionMode(ActionManager::ActionMode::IDLE);
}

void NpcAttack::OnFrame() {
  nb->FaceTarget();
  if (!nb->target || nb->SqrDistanceToTarget() > near || !nb->target->HasTag("Player")) {
    // Keeping ATTACK as the behaviour makes the idle mode look for the player again and resume the
    // chase.
    nb->BehaviourUpdate(BehaviourMotor::ActionMode::IDLE, BehaviourMotor::BehaviourMode::ATTACK);
  }
}

void NpcAttack::SetStriking(bool striking) {
  nb->attackHandler->isAttack = striking;
  nb->attackCollider->SetEnabled(striking);
  nb->animator->SetBool(NameOf(BehaviourMotor::AnimName::IsAttack), striking);
}
