#pragma once

#include "platform/scene/object.h"

class AttackTrigger;
class MeleeWeapon;

/// A character's attack window: the part of a swing in which its weapons hurt. The animation events
/// "Hit" and "HitEnd" open and close it.
class AttackHandler : public Component {
 public:
  bool isAttack = false;
  /// Of the items in hand.
  std::vector<Ref<AttackTrigger>> mAttackTriggers;
  Ref<MeleeWeapon> meleeWeaponLeg;
  Ref<MeleeWeapon> meleeWeaponLeftArm;
  Ref<MeleeWeapon> meleeWeaponRightArm;

  void Hit() { SetWindow(true); }
  void HitEnd() { SetWindow(false); }

  void OnMessage(const Message& message) override;

 private:
  void SetWindow(bool open);
};
