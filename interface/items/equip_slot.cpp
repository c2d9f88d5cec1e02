/*
 * Points the weapon list at this tab's slot, has it rebuilt, and tints the chosen tab.
 */
#include "interface/items/equip_slot.h"

#include "interface/hud/ui_manager.h"
#include "interface/items/item_inventory.h"
#include "platform/core/enum_names.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"

void EquipSlot::SelectSlot() {
  StartRoutine(ReloadData());
  Highlight(slot);
}

Routine EquipSlot::ReloadData() {
  // The slot is written before the list goes off and on again, so that the rebuilt list already
  // marks the weapon of the new slot. The frame between the two keeps them from falling together.
  itemInventory->slot = slot;
  itemInventory->SetEnabled(false);
  co_await NextFrame();
  itemInventory->SetEnabled(true);
}

void EquipSlot::Highlight(Slot chosen) {
  for (const Slot each : kEnumValues<Slot>) {
    slotButton[IndexOf(each)]->GetImage()->color =
        each == chosen ? UIManager::kChosen : UIManager::kNotChosen;
  }
}

void EquipSlot::OnDisabled() {
  // Closing the panel ends the reload half way.
  if (itemInventory) itemInventory->SetEnabled(true);
}
