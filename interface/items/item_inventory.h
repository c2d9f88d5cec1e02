#pragma once

#include "foundation/records/item_data.h"
#include "interface/items/equip_slot.h"

class GridLayout;
class InventoryCell;
struct Sprite;

/// A page's list: one cell for each owned item of its category, for as long as it is enabled.
class ItemInventory : public Component {
 public:
  ItemData::ItemCategory itemCategory = ItemData::ItemCategory::WEAPON;
  /// The weapon slot that is shown.
  EquipSlot::Slot slot = EquipSlot::Slot::SLOT1;
  std::vector<Ref<Object>> cellItem;
  /// The template, with an InventoryCell and a Button.
  Ref<Object> cell;
  Ref<GridLayout> gridLayout;

  /// The first cell of this item; null when it has none.
  Ref<Object> CellSelect(const std::string& itemId) const;
  static std::shared_ptr<Sprite> LoadIcon(const std::string& itemId);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  InventoryCell& AddCell(const ItemData& row);
  void AddWeaponCell(const ItemData& row);
};
