/*
 * Reacts to damage that has already been taken off `hp`, wears weapons out, and reports wrecks to
 * the police count, the missions and the HUD.
 */
#include "combat/props/object_manager.h"

#include "foundation/loading/main_object.h"
#include "foundation/missions/mission_data.h"
#include "interface/hud/ui_manager.h"
#include "npc/spawners/police_manager.h"
#include "platform/core/random.h"
#include "platform/kits/destructible/destructible.h"
#include "platform/ui/graphic.h"
#include "player/actions/prompt.h"
#include "player/items/pick_up_handler.h"
#include "vehicles/vehicle_handler.h"

void ObjectManager::DestructDamage(float damage) {
  if (hp <= 0) destructAction.Invoke();
  if (destructible) {
    destructible->LoseHitPoints(damage);
  } else if (hp <= 0) {
    Destroy(Owner());
  }
}

void ObjectManager::Durability() {
  if (!destructible || destructible->CurrentHitPoints() <= 0) return;
  // A blow costs roughly a tenth to a sixtieth of the total, so a weapon lasts about ten blows at
  // the least.
  destructible->LoseHitPoints(destructible->totalHitPoints / Random::Between(10, 60));
  const Ref<PickUpHandler> wielder = Owner().Root().Get<PickUpHandler>();
  if (wielder && destructible->CurrentHitPoints() <= 0) wielder->DefaultToReturn();
}

void ObjectManager::PoliceCarKill() {
  // The exchange sets the flag and returns its old value, so a second call for the same car
  // changes neither the count nor the mission.
  if (std::exchange(counted_, true)) return;
  PoliceManager::spawnCar.SetValue(std::max(0, PoliceManager::spawnCar.Value() - 1));
  MissionData::Advance(Mission::kWreckPoliceCar);
}

void ObjectManager::VehicleDestroy() {
  // Another prompt may be showing by now, and that one has to stay.
  if (Manager<UIManager>()->navigation->text == VehicleHandler::kPrompt) HidePrompt();
}
