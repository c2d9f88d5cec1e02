/*
 * Casts the hit-effects setting straight to an effect, so enum order matters; out-of-range numbers
 * such as 7 or -1 become NONE.
 */
#include "combat/damage/hit.h"

#include "foundation/records/setup_data.h"

namespace {

int Setting() {
  const int setting = SetupData::setupData.hitEffects;
  return setting >= 0 && setting <= Hit::SelectMaxNum ? setting : 0;
}

}  // namespace

Hit::HitEffectName Hit::ChosenHitEffect() { return HitEffectName(Setting()); }
Hit::DeathEffectName Hit::ChosenDeathEffect() { return DeathEffectName(Setting()); }
