#pragma once

#include "combat/damage/hit.h"

class AttackHandler;

/// Anything that strikes: a fist, a leg, a held item, a car's bumper. It sits beside its collider.
class MeleeWeapon : public Component {
 public:
  float baseDamage = 0;
  /// Of one blow, with the wielder's strength.
  float damage = 0;
  /// The wielder's; null while it lies about.
  Ref<AttackHandler> attackHandler;
  /// How hard it throws whom it kills.
  float power = 0;
  /// The chance of double damage, in percent.
  float critical = 0;
  // These replace the victim's own unless they are NONE.
  Hit::HitEffectName hitEffectName = Hit::HitEffectName::NONE;
  Hit::DeathEffectName deathEffectName = Hit::DeathEffectName::NONE;
  SoundManager::SE_Sound deathSound = SoundManager::SE_Sound::NONE;
  SoundManager::SE_Sound meleeHitSound = SoundManager::SE_Sound::NONE;
  SoundManager::SE_Sound subHitSound = SoundManager::SE_Sound::NONE;

  /// Its wielder's attack window is open.
  bool Live() const;
};
