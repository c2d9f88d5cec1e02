/*
 * Subclasses pass their hand and object to Pin, which sets the animator's goals from them, or
 * zeroes the goal weights while ikActive is false.
 */
#include "avatar/look/ik_control_hands.h"

#include "platform/animation/animator.h"

void IKControlHand::OnStart() { animator = Get<Animator>(); }

void IKControlHand::Pin(Limb hand, Ref<Object> handObj) {
  if (!animator) return;
  if (!ikActive) {
    animator->SetIkGoal(hand, {.positionWeight = 0, .rotationWeight = 0});
    animator->SetLookGoal({.weight = 0});
    return;
  }
  if (lookObj) animator->SetLookGoal({.point = lookObj->Position()});
  if (handObj) animator->SetIkGoal(hand, *handObj);
}
