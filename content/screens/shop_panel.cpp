/*
 * Builds the shop window and the two kinds of cell that fill it. RegisterShopCells puts the cell
 * builders into the asset registry, and AddShopPanel makes the window and hands its root to the
 * HUD. Both cells share BuildArticle and differ in the handler a tap calls; the one for taking
 * away also counts what the player owns.
 */
#include "content/screens/shop_panel.h"

#include "content/screens/item_tiles.h"
#include "interface/hud/ui_manager.h"
#include "interface/shop/shop_item_cell.h"
#include "platform/assets/assets.h"
#include "player/items/inventory.h"

using namespace theme;

namespace {

/// Tells how many of a cell's article the player has, which is how a purchase shows.
class OwnedBadge : public Component {
 public:
  Ref<Text> badge;

  // Counts anew after each frame, so a purchase shows without any message from the shop. Owning 3
  // gives \"×3\"; owning none empties the text.
  void OnAfterFrame() override {
    const int owned = CountOwned(Get<ShopItemCell>()->itemId);
    badge->text = owned > 0 ? fmt::format("×{}", owned) : "";
  }
};

Button& BuildArticle(Object& root, void (ShopItemCell::*onTap)()) {
  Button& tile = MakeItemTile(root, 2);
  auto& cell = root.Add<ShopItemCell>();
  cell.itemName = CaptionOf(tile);
  tile.onClick.Bind(cell, onTap);
  root.Add<ItemPicture<ShopItemCell>>();
  return tile;
}

void BuildShopCell(Object& root) {
  BuildArticle(root, &ShopItemCell::OnBuy);
  Text& badge = AddNotice(root, "Owned", "", At(kTopRight, {13, 9}, {40, 16}), 11, kRightSide);
  badge.plateColor = kAccent;
  badge.platePadding = {5, 1};
  badge.bold = true;
  root.Add<OwnedBadge>().badge = badge;
}

}  // namespace

void RegisterShopCells() {
  Assets::RegisterObject(kShopCell, BuildShopCell);
  Assets::RegisterObject(kEatInCell,
                         [](Object& root) { BuildArticle(root, &ShopItemCell::OnBuyEat); });
}

void AddShopPanel(UIManager& hud) {
  const Window window = AddWindow("ShopPanel", {"お店", "Shop"}, Icon::kCoin, {600, 336});
  window.close.onClick.Bind(hud, &UIManager::CloseUI);
  // Takes the panel's present height of 336 as the most it may have.
  KeepClearOfTopBar(window);
  hud.shopPanel = window.root;

  Text& money =
      AddNotice(window.panel, "Money", "", At(kTopRight, {130, 11}, {200, 28}), 16, kRightSide);
  money.color = kGold;
  money.plateColor = kInk;
  money.bold = true;

  // The list is filled from elsewhere, and no reference to it is passed on from here; its name is
  // what identifies it.
  AddGridList(window.panel, "Scroll", Body(), {128, 112});

  Text& message = AddNotice(window.panel, "Message", "", BottomBand(14, 30, 40), 16);
  message.plateColor = kAccent;
  message.bold = true;
}
