#include "content/combat/combat.h"

#include "content/combat/effects.h"
#include "platform/physics/physics.h"

void RegisterCombat() { RegisterEffects(); }

void AddCombatScenery() {
  AddEffectPools();
  // A weapon's trigger events also reach its wielder, who must not take them for their own.
  for (const Layer layer : {Layer::Default, Layer::IgnoreRaycast, Layer::Player, Layer::Roof,
                            Layer::Weapon, Layer::NPCWeapon, Layer::Ragdoll, Layer::StayPoint}) {
    Physics::IgnoreLayers(Layer::Weapon, layer);
  }
}
