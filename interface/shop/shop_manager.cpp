/*
 * Fills the shop panel of the HUD with one cell for each article of this shop, after removing
 * those of the previous visit. The cells are copies of a template, which ShopItemCell::Offer then
 * ties to their table rows.
 */
#include "interface/shop/shop_manager.h"

#include "foundation/loading/main_object.h"
#include "interface/hud/ui_manager.h"
#include "interface/shop/shop_item_cell.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "platform/ui/widget.h"

void ShopManager::ItemListOpen() {
  Object& panel = *Manager<UIManager>()->shopPanel;
  panel.SetActive(true);
  ShopItemCell::ShowMoney(panel);
  // The cell that was to clear it may have gone with the last visit.
  if (const Ref<Object> message = panel.Child("Panel/Message")) message->Get<Text>()->text.clear();

  Object& list = panel.GetInChildren<ScrollView>()->content->Owner();
  for (Object* old : list.Children()) {
    // Hidden first, so that an old cell is out of sight even if its destruction takes effect
    // later.
    old->SetActive(false);
    Destroy(old);
  }
  // The ids form the outer loop because their order is the order on the shelf. An id without a
  // table row adds no cell.
  for (const std::string& id : itemId) {
    for (const auto& row : ItemData::itemDataList) {
      if (row->itemId != id) continue;
      Object& added = cell->CopyUnder(list);
      added.SetActive(true);
      added.Get<ShopItemCell>()->Offer(*row);
    }
  }
  list.Get<GridLayout>()->SetEnabled(true);
}
