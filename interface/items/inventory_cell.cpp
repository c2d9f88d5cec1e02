/*
 * Carries out what a tap on an item means: using or deleting a consumable, giving a present, or
 * assigning a weapon. An assignment is written to InventoryData first, reaches the player's hands
 * only when that slot is in use, and ends with every cell of the list repainted, since the weapon
 * it replaces loses its mark.
 */
#include "interface/items/inventory_cell.h"

#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/text/text_localizer.h"
#include "interface/hud/ui_manager.h"
#include "interface/items/consumable_handler.h"
#include "interface/items/item_inventory.h"
#include "npc/talk/talk_manager.h"
#include "platform/core/enum_names.h"
#include "platform/ui/graphic.h"
#include "player/items/inventory.h"
#include "player/items/pick_up_handler.h"

using Slot = EquipSlot::Slot;

std::string LabelOf(const ItemData& row) {
  // The itemId doubles as the English label.
  return TextLocalizer::textSet(row.itemName, row.itemId);
}

void InventoryCell::OnSelect() {
  PickUpHandler& hands = *Player<PickUpHandler>();
  Owner().Root().SetActive(false);
  if (ConsumableHandler::doItem == ConsumableHandler::DoItem::USE) {
    return hands.StartConsumable(itemId);
  }
  hands.ConsumableDelete(itemId);
  RemoveOwned(itemId);
}

void InventoryCell::OnPresent() {
  RemoveOwned(itemId);
  Manager<TalkManager>()->GivePresent();
}

void InventoryCell::OnEquip() {
  itemInventory = Owner().Parent()->Get<ItemInventory>();
  const Slot slot = itemInventory->slot;
  PickUpHandler& hands = *Player<PickUpHandler>();
  // Assigning to a slot other than the one in hand only records the weapon; what the player holds
  // does not change.
  const bool inUse = hands.slotNum == IndexOf(slot);

  if (slot == Slot::DOUBLE_WEAPON) {
    AssignToPair();
    // AssignToPair can change both hands at once, so both are equipped again, except a hand that
    // has no weapon yet.
    for (const int hand : {0, 1}) {
      const std::string& held = InventoryData::inventoryData.double_weapon[hand];
      if (inUse && !held.empty()) hands.WeaponEquip(held, hand, slot);
    }
  } else {
    InventoryData::inventoryData.weapon.at(IndexOf(slot)) = itemId;
    if (inUse) hands.WeaponEquip(itemId, 0, slot);
  }
  for (const Ref<Object>& cell : itemInventory->cellItem) {
    cell->Get<InventoryCell>()->ShowAssignment(slot);
  }
}

void InventoryCell::AssignToPair() {
  auto& pair = InventoryData::inventoryData.double_weapon;
  // Taps fill the hands in turn, and tNum is the hand whose turn it is. With A and B held and tNum
  // 0, tapping A finds it already there, so both hands get A and the turn passes to hand 1.
  // Tapping C instead would give C and B.
  if (pair.at(tNum) == itemId) pair.fill(itemId);
  pair.at(tNum) = itemId;
  tNum = 1 - tNum;
}

void InventoryCell::ShowAssignment(Slot slot) {
  const InventoryData& owned = InventoryData::inventoryData;
  std::string hands;
  bool assigned = false;
  if (slot == Slot::DOUBLE_WEAPON) {
    // Hand 0 is the right and hand 1 the left; a weapon held in both is labelled "[R][L]".
    if (owned.double_weapon[0] == itemId) hands += "[R]";
    if (owned.double_weapon[1] == itemId) hands += "[L]";
    assigned = !hands.empty();
  } else {
    assigned = owned.weapon.at(IndexOf(slot)) == itemId;
  }
  itemName->text = LabelOf(*ItemData::Find(itemId)) + hands;
  Get<Image>()->color = assigned ? UIManager::kChosen : UIManager::kNotChosen;
}
