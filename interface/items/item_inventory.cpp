/*
 * Turns the owned item ids into cells when the page opens and destroys the cells when it closes.
 * Each id is looked up in the item table and kept if its category fits; a match becomes a copy of
 * the template, and weapons also get an icon and a mark for their slot. The references in cellItem
 * serve the search by id.
 */
#include "interface/items/item_inventory.h"

#include "interface/items/inventory_cell.h"
#include "platform/assets/assets.h"
#include "platform/ui/graphic.h"
#include "platform/ui/widget.h"

void ItemInventory::OnEnabled() {
  const bool pair = slot == EquipSlot::Slot::DOUBLE_WEAPON;
  // A pair is filled one hand per tap, so each opening starts again with the right hand.
  if (pair) InventoryCell::tNum = 0;
  for (const std::string& itemId : InventoryData::inventoryData.inventory) {
    for (const auto& row : ItemData::itemDataList) {
      if (row->itemId != itemId || row->itemCategory != itemCategory) continue;
      if (itemCategory != ItemData::ItemCategory::WEAPON) {
        AddCell(*row);
      } else if (!pair || row->handType != ItemData::HandType::TWO_HAND) {
        AddWeaponCell(*row);
      }
    }
  }
  gridLayout->SetEnabled(true);
}

void ItemInventory::OnDisabled() {
  // The references are dropped first, so that none points to a cell being destroyed.
  cellItem.clear();
  for (Object* child : Owner().Children()) Destroy(child);
  gridLayout->SetEnabled(false);
}

InventoryCell& ItemInventory::AddCell(const ItemData& row) {
  Object& object = cell->CopyUnder(Owner());
  object.SetActive(true);
  cellItem.push_back(object);

  InventoryCell& added = *object.Get<InventoryCell>();
  added.itemId = row.itemId;
  added.itemCategory = row.itemCategory;
  added.itemType = row.itemType;
  added.itemName->text = LabelOf(row);
  return added;
}

void ItemInventory::AddWeaponCell(const ItemData& row) {
  InventoryCell& added = AddCell(row);
  added.itemImage->sprite = LoadIcon(row.itemId);
  added.ShowAssignment(slot);
}

Ref<Object> ItemInventory::CellSelect(const std::string& itemId) const {
  for (const Ref<Object>& each : cellItem) {
    if (each->Get<InventoryCell>()->itemId == itemId) return each;
  }
  return nullptr;
}

std::shared_ptr<Sprite> ItemInventory::LoadIcon(const std::string& itemId) {
  return Assets::Load<Sprite>("SPRITE_" + itemId);
}
