/*
 * Loads the extra items one after another and lays each at its listed pose as a plain thing to
 * pick up, with a box collider of the listed size and its melee parts removed.
 */
#include "player/items/item_manager.h"

#include "combat/melee/melee_weapon.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/launch_app.h"
#include "platform/core/text.h"
#include "platform/kits/animal/attack_trigger.h"
#include "platform/physics/collider.h"
#include "player/items/inventory.h"
#include "player/items/item.h"

Routine ItemManager::PlaceAll() {
  const auto cleared = std::ranges::count(MissionData::mission, true, &MissionData::clear);
  // Either condition is enough: with missionsNeeded at 5, four cleared missions still pass once
  // counterAd has reached CHECK_CNT_AD.
  if (cleared < missionsNeeded && LaunchApp::counterAd < LaunchApp::CHECK_CNT_AD) co_return;

  for (size_t n = 0; n < itemNames.size(); ++n) {
    // The part after the underscore is the id: for "A_B" the inventory is searched for "B", so a
    // key needs an underscore.
    if (CountOwned(std::string(Split(itemNames[n], '_').at(1))) > 0) continue;
    const InstanceHandle handle = Assets::InstantiateAsync(itemNames[n]);
    co_await handle;
    if (handle.Succeeded()) Place(handle, n);
  }
}

void ItemManager::Place(const InstanceHandle& handle, size_t n) {
  Object& object = *handle.Result();
  Item& item = *object.Get<Item>();
  item.MarkAsLying();
  item.handle.push_back(handle);
  object.SetPose(pos.at(n), Euler(rot.at(n)));

  BoxCollider& box =
      object.Get<BoxCollider>() ? *object.Get<BoxCollider>() : object.Add<BoxCollider>();
  box.SetEnabled(true);
  box.SetTrigger(false);
  box.SetSize(colliderSize.at(n));
  box.SetCenter(colliderCenter.at(n));

  Destroy(object.Get<MeleeWeapon>());
  if (const Ref<AttackTrigger> attack = object.Get<AttackTrigger>()) {
    attack->trigger = nullptr;
    Destroy(attack);
  }
}
