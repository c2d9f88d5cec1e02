/*
 * Sets `isStrafing` on the animator's AimHandler when the state is entered and clears it when the
 * state is left; without such a handler both calls do nothing.
 */
#pragma once

#include "combat/guns/aim_handler.h"
#include "platform/animation/animator.h"

/// Marks a state as one in which the player aims.
class StrafMovement : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const AnimatorState&) const override {
    SetAiming(animator, true);
  }
  void OnStateExit(Animator& animator, const AnimatorState&) const override {
    SetAiming(animator, false);
  }

 private:
  static void SetAiming(Animator& animator, bool aiming) {
    if (const Ref<AimHandler> handler = animator.Get<AimHandler>()) handler->isStrafing = aiming;
  }
};
