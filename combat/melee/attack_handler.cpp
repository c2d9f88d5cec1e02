/*
 * Routes the two animation messages to the attack window, switching the flag and the triggers
 * together; null triggers are passed over.
 */
#include "combat/melee/attack_handler.h"

#include "platform/kits/animal/attack_trigger.h"

void AttackHandler::SetWindow(bool open) {
  isAttack = open;
  for (const Ref<AttackTrigger>& trigger : mAttackTriggers) {
    if (trigger) trigger->SetEnabled(open);
  }
}

void AttackHandler::OnMessage(const Message& message) {
  message.Route("Hit", this, &AttackHandler::Hit);
  message.Route("HitEnd", this, &AttackHandler::HitEnd);
}
