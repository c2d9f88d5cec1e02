/*
 * Builds the tiles and lists for owned items. AddOwnedItems sets up a grid with an ItemInventory,
 * gives it a tile on a template shelf as its cell, and lays a note over the same place that
 * appears while there are no cells.
 */
#include "content/screens/item_tiles.h"

#include "interface/items/inventory_cell.h"

using namespace theme;

namespace {

constexpr float kLineHeight = 16;

/// Shows the text of its object while a list has no cells.
class EmptyListNote : public Component {
 public:
  Ref<ItemInventory> list;

  void OnAfterFrame() override {
    // Switches only the text, not the object, so that this component keeps running and can show
    // the note again. A disabled list hides the note too.
    Get<Text>()->SetEnabled(list->Enabled() && list->cellItem.empty());
  }
};

Object& AddInventoryTile(Object& shelf, const OwnedItems& items) {
  Button& tile = MakeItemTile(shelf.AddChild("ItemCell"), 1);
  auto& cell = tile.Owner().Add<InventoryCell>();
  cell.itemName = CaptionOf(tile);
  // A weapon's cell is handed the image itself; for other categories ItemPicture loads the icon
  // from the cell's item id.
  if (items.category == ItemData::ItemCategory::WEAPON) {
    cell.itemImage = PictureOf(tile);
  } else {
    tile.Owner().Add<ItemPicture<InventoryCell>>();
  }
  if (items.onTap) tile.onClick.Bind(cell, items.onTap);
  return tile.Owner();
}

}  // namespace

Button& MakeItemTile(Object& object, int lines) {
  object.Add<Widget>();
  Button& tile = MakeButton(object, "");
  const float captionHeight = lines * kLineHeight;
  Text& caption = CaptionOf(tile);
  caption.fontSize = 12;
  caption.wraps = false;
  Put(caption.Owner(), BottomBand(6, captionHeight, 4));

  // One line of caption fills 6 to 22 units from the bottom, so the mat ends at 16 + 8 = 24.
  const Place above = Inside(6, 6, 6, captionHeight + 8);
  Object& mat = AddPlate(tile.Owner(), "Mat", above, kAccent.WithAlpha(0.1f), 8).Owner();
  AddPicture(mat, "Picture", Inside(1), nullptr);
  return tile;
}

// Relies on the child names that MakeItemTile gives, so it works only on tiles made there.
Image& PictureOf(const Button& tile) { return *tile.Owner().Child("Mat/Picture")->Get<Image>(); }

ItemInventory& AddOwnedItems(Object& page, Place place, const OwnedItems& items) {
  Object& content = AddGridList(page, "Scroll", place, items.tileSize);
  auto& list = content.Add<ItemInventory>();
  list.itemCategory = items.category;
  list.gridLayout = content.Get<GridLayout>();
  list.cell = AddInventoryTile(AddTemplateShelf(page), items);

  Text& note = AddText(page, "Empty", items.whenEmpty, place, {14, kSoftInk});
  note.lineSpacing = 1.6f;
  note.Owner().Add<EmptyListNote>().list = list;
  return list;
}
