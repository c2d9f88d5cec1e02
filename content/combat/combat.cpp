/*
 * Brings the combat content into the game in two stages. Registration makes effects, ammunition,
 * enemies and breakables known, and the scenery functions then place pools, people and prizes in
 * the town and set which physics layers ignore each other.
 */
#include "content/combat/combat.h"

#include "content/combat/dock_creatures.h"
#include "content/combat/effects.h"
#include "content/combat/enemies.h"
#include "content/combat/fighters.h"
#include "content/combat/guns.h"
#include "content/combat/hideout.h"
#include "content/town/town_plan.h"
#include "interface/hud/ui_manager.h"
#include "platform/assets/assets.h"
#include "platform/physics/physics.h"
#include "player/items/item_manager.h"

namespace {

/// The prize for five missions lies before the shrine.
void AddBeamGun(Object& manager) {
  // These lists run in parallel: entry 0 of each describes the same item, so another prize needs
  // an entry in every one.
  auto& prizes = manager.Add<ItemManager>();
  prizes.itemNames = {"WEAPON_BeamGun"};
  // Given relative to the shrine, so the prize moves along with it.
  prizes.pos = {plan::kShrine.ToWorld({0, 0.2f, -6})};
  prizes.rot = {{0, 60, 90}};
  prizes.colliderSize = {{0.14f, 0.3f, 0.8f}};
  prizes.colliderCenter = {{0, 0.05f, 0.15f}};
}

}  // namespace

void RegisterCombat() {
  RegisterEffects();
  RegisterAmmunition();
  RegisterEnemies();
  Assets::RegisterObject("RgdollBase", BuildRagdollBase);
  RegisterBreakables();
}

void AddCombatScenery() {
  AddEffectPools();
  // A weapon's trigger events also reach its wielder, who must not take them for their own.
  for (const Layer layer : {Layer::Default, Layer::IgnoreRaycast, Layer::Player, Layer::Roof,
                            Layer::Weapon, Layer::NPCWeapon, Layer::Ragdoll, Layer::StayPoint}) {
    Physics::IgnoreLayers(Layer::Weapon, layer);
  }
}

void AddTownCombat(Object& manager) {
  AddCombatScenery();
  // The manager must already carry its UIManager, with the crosshair set.
  DressCrosshair(*manager.Get<UIManager>()->crossHair);
  AddPolice(manager);
  AddCivilians(manager);
  AddHideout(manager);
  AddDockCreatures();
  AddBeamGun(manager);
}
