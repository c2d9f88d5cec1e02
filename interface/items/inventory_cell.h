#pragma once

#include "foundation/records/item_data.h"
#include "interface/items/equip_slot.h"

class Image;
class ItemInventory;
class Text;

/// One owned item in a list.
class InventoryCell : public Component {
 public:
  /// The hand of the pair that the next tap fills: 0 right, 1 left.
  static inline int tNum = 0;

  std::string itemId;
  ItemData::ItemCategory itemCategory{};
  ItemData::ItemType itemType{};
  ItemData::HandType handType{};
  Ref<Text> itemName;
  Ref<Image> itemImage;
  Ref<ItemInventory> itemInventory;

  /// Eats the item or throws it away, as the page's toggle says.
  void OnSelect();
  /// Gives it to whoever the player is talking to.
  void OnPresent();
  /// Assigns the weapon to the slot that the list shows.
  void OnEquip();

  /// Colours and labels a weapon's cell by where `slot` holds it.
  void ShowAssignment(EquipSlot::Slot slot);

 private:
  void AssignToPair();
};

/// What lists call an item: its Japanese name, or in English its id.
std::string LabelOf(const ItemData& row);
