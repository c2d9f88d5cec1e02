#pragma once

#include "combat/melee/attack_handler.h"
#include "platform/animation/animator.h"

/// Closes the attack window when the animator comes to rest, even if a blow was cut short.
class EndAttack : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const AnimatorState& state) const override {
    const Ref<AttackHandler> handler = animator.Get<AttackHandler>();
    if (handler && state.name == "None") handler->isAttack = false;
  }
};
