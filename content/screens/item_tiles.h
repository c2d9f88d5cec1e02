#pragma once

#include "content/screens/theme.h"
#include "interface/items/item_inventory.h"

// What the item, present and shop panels have in common: lists of tiles with a picture and a name.

/// Makes the object a button with room for a picture above this many lines of caption.
Button& MakeItemTile(Object& object, int lines);
Image& PictureOf(const Button& tile);

/// Draws the item of the `Cell` on its tile, for cells that only name theirs.
template <class Cell>
class ItemPicture : public Component {
 public:
  void OnStart() override {
    PictureOf(*Get<Button>()).sprite = ItemInventory::LoadIcon(Get<Cell>()->itemId);
  }
};

struct OwnedItems {
  ItemData::ItemCategory category;
  /// What a tap on one of them does, if anything.
  void (InventoryCell::*onTap)() = nullptr;
  /// Shown instead of an empty list.
  theme::Words whenEmpty;
  Vec2 tileSize{128, 84};
};

/// A scrolling list of what the player owns.
ItemInventory& AddOwnedItems(Object& page, theme::Place place, const OwnedItems& items);
