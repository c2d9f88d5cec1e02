/*
 * Spawns each hit and death effect in turn, checks that it has particles, and waits for it to
 * switch itself off.
 */
#include <gtest/gtest.h>

#include <set>

#include "combat/damage/hit.h"
#include "combat/damage/hit_object_manager.h"
#include "content/combat/effects.h"
#include "platform/core/enum_names.h"
#include "platform/render/particle_system.h"
#include "tests/support/studio.h"

namespace {

TEST(Effects, EveryHitAndDeathEffectShowsSomethingAndEndsByItself) {
  Studio studio;
  RegisterEffects();
  studio.AddGround();
  studio.Look({0, 1.4f, -4}, {0, 1.2f, 0});

  std::set<std::string_view> keys;
  // Skips the first name of each enum; the set merges names that the two share.
  keys.insert(kEnumNames<Hit::HitEffectName>.begin() + 1, kEnumNames<Hit::HitEffectName>.end());
  keys.insert(kEnumNames<Hit::DeathEffectName>.begin() + 1, kEnumNames<Hit::DeathEffectName>.end());
  for (const std::string_view key : keys) {
    const Ref<Object> effect = Assets::Template(std::string(key))->Copy({0, 1.1f, 0}, {});
    studio.Frames(3);
    studio.AddToSheet(256, 256);
    studio.Frames(6);
    EXPECT_GT(effect->Get<ParticleSystem>()->ParticleCount(), 0) << key;
    studio.AddToSheet(256, 256);
    // The effect has to become inactive by itself, as nothing here stops it, and its object is
    // still read through the reference.
    EXPECT_TRUE(studio.WaitUntil([&] { return !effect->Active(); }, 3)) << key;
  }
  studio.SaveSheet("effects");
}

}  // namespace
