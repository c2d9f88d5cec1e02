#pragma once

#include "foundation/sound/sound_manager.h"
#include "platform/scene/object.h"

/// How an object looks and sounds when it is hit and when it dies.
class Hit : public Component {
 public:
  // The names are the asset keys of the effects.
  enum class HitEffectName {
    NONE,
    HIT_A,
    HIT_STAR,
    HIT_HEART,
    HIT_BLOOD,
    HIT_EXPLOSION,
    HIT_FIRE,
    HIT_DEATH_EXPLOSION,
    HIT_BLOOD_GUN,
    HIT_CRITICAL,
  };
  enum class DeathEffectName {
    NONE,
    HIT_A,
    HIT_STAR,
    HIT_HEART,
    HIT_DEATH_BLOOD,
    HIT_DEATH_EXPLOSION,
    HIT_DEATH_FIRE,
    HIT_EXPLOSION_DAMAGE,
  };

  /// The highest value of the hit-effects setting.
  static constexpr int SelectMaxNum = 6;

  HitEffectName hitEffectName = HitEffectName::NONE;
  DeathEffectName deathEffectName = DeathEffectName::NONE;
  SoundManager::SE_Sound deathSound = SoundManager::SE_Sound::NONE;
  SoundManager::SE_Sound meleeHitSound = SoundManager::SE_Sound::NONE;
  SoundManager::SE_Sound gunHitSound = SoundManager::SE_Sound::NONE;

  /// What the player's hit-effects setting asks for.
  static HitEffectName ChosenHitEffect();
  static DeathEffectName ChosenDeathEffect();
};
