/*
 * Chooses and plays the effects and sounds of a hit or death, using the contact, point and
 * critical flag left by the damage code. A weapon's own effect comes first for bodies; otherwise
 * the object's Hit or the player's setting decides. EffectPool then reuses a finished effect or
 * creates one.
 */
#include "combat/damage/damage_handler.h"
#include "combat/damage/hit_object_manager.h"
#include "combat/melee/melee_weapon.h"
#include "foundation/sound/sound.h"
#include "platform/core/enum_names.h"
#include "platform/physics/collider.h"

using HitEffect = Hit::HitEffectName;
using DeathEffect = Hit::DeathEffectName;
using Noise = SoundManager::SE_Sound;

Ref<MeleeWeapon> DamageHandler::Weapon() const { return col ? col->Get<MeleeWeapon>() : nullptr; }

/// A thing has effects of its own. A body's come from the weapon, or from the player's setting.
bool DamageHandler::IsThing() const {
  const Object& self = Owner();
  // The player counts as a thing here, so neither a weapon nor the setting replaces the effects of
  // his own Hit.
  return self.HasTag("Object") || self.HasTag("Item") || self.HasTag("PoliceCar") || IsPlayer();
}

void DamageHandler::HitTrigger(float hp) {
  if (hit) hp > 0 ? ShowHit() : ShowDeath();
}

void DamageHandler::ShowHit() {
  const Ref<MeleeWeapon> weapon = Weapon();
  if (!IsThing() && weapon && weapon->hitEffectName != HitEffect::NONE) {
    EffectPool(point, NameOf(weapon->hitEffectName));
    // A weapon with its own sound adds its secondary one; without it, the struck object's melee
    // sound stands in alone.
    const bool ownSound = weapon->meleeHitSound != Noise::NONE;
    Sound::PlaySe(ownSound ? weapon->meleeHitSound : hit->meleeHitSound, 0);
    if (ownSound) Sound::PlaySe(weapon->subHitSound, 1);
    return;
  }

  HitEffect effect = IsThing() ? hit->hitEffectName : Hit::ChosenHitEffect();
  // NONE silences the hit as well as hiding it, since the sound comes after this return.
  if (effect == HitEffect::NONE) return;
  // Setting 4 means HIT_BLOOD, which becomes HIT_BLOOD_GUN when nothing touched the body.
  if (effect == HitEffect::HIT_BLOOD && !col) effect = HitEffect::HIT_BLOOD_GUN;
  EffectPool(point, NameOf(effect));
  if (col) Sound::PlaySe(hit->meleeHitSound, 0);
}

void DamageHandler::ShowDeath() {
  const Ref<MeleeWeapon> weapon = Weapon();
  if (!IsThing() && weapon && weapon->deathEffectName != DeathEffect::NONE) {
    EffectPool(point, NameOf(weapon->deathEffectName));
    Sound::PlaySe(weapon->deathSound != Noise::NONE ? weapon->deathSound : hit->deathSound, 1);
    return;
  }

  const DeathEffect effect = IsThing() ? hit->deathEffectName : Hit::ChosenDeathEffect();
  if (effect == DeathEffect::NONE) return;
  EffectPool(point, NameOf(effect));
  // Shown on top of the death effect, and only when the weapon didn't supply one itself.
  if (critical) EffectPool(point, NameOf(HitEffect::HIT_CRITICAL));
  Sound::PlaySe(hit->deathSound, 1);
}

void DamageHandler::EffectPool(Vec3 position, const std::string& key) {
  if (position == Vec3()) position = Owner().Position() + Owner().Up();
  // Those who were loaded before the town have started without it.
  if (!effectContainer) effectContainer = Object::Find("EffectContainer");
  if (!effectContainer) return;

  for (Object* pooled : effectContainer->Children()) {
    // An active effect is still playing and is left alone, so overlapping hits each get their own.
    if (pooled->ActiveSelf() || pooled->Name() != key) continue;
    pooled->SetPosition(position);
    return pooled->SetActive(true);
  }

  const InstanceHandle instance = Assets::Instantiate(key);
  if (!instance.Succeeded()) return;
  Object& effect = *instance.Result();
  HitObjectManager& life = *effect.Get<HitObjectManager>();
  if (life.particle) {
    // The pool is searched by name, so a new effect must carry its key to be found again. One
    // without a particle stays out of the pool and keeps its asset handle instead.
    effect.SetName(key);
    effect.SetParent(effectContainer);
  } else {
    life.handle.push_back(instance);
  }
  effect.SetPosition(position);
}
