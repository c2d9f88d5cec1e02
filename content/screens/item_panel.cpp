/*
 * Builds the window of owned items with its three pages and binds its buttons to their handlers.
 * AddItemPanel gives the window and the pages to the UIManager, whose methods the buttons along
 * the top call. The pages start hidden, and each holds a list from AddOwnedItems; the first two
 * add a row of buttons above it. On the weapon page each slot tab has an EquipSlot that knows the
 * list and all the tabs, while AssignedWeapon follows the inventory data by itself to keep the
 * tab's pictures up to date.
 */
#include "content/screens/item_panel.h"

#include "content/screens/item_tiles.h"
#include "interface/hud/ui_manager.h"
#include "interface/items/consumable_handler.h"
#include "interface/items/inventory_cell.h"
#include "platform/core/enum_names.h"

using namespace theme;

namespace {

using Category = ItemData::ItemCategory;
using Slot = EquipSlot::Slot;

constexpr float kRow = 40;
constexpr float kGap = 6;
// Leaves the row of buttons and 8 units of air free at the top: 40 + 8 = 48.
const Place kUnderTheRow = Inside(0, kRow + 8, 0, 0);

/// The place of one of several buttons along the top of a page.
Place InRow(int index, float width) {
  // The offset assumes that all buttons of a row have the same width: at 136, the button with
  // index 2 starts at 2 * (136 + 6) = 284.
  return At(kTopLeft, {index * (width + kGap), 0}, {width, kRow});
}

/// Draws the weapon that a slot or a hand holds, or the bare fist.
class AssignedWeapon : public Component {
 public:
  Slot slot = Slot::SLOT1;
  int hand = 0;

  // Compares the data with what is on show after each frame, so whoever changes a weapon need not
  // tell the tabs. The icon is loaded only when the name differs.
  void OnAfterFrame() override {
    const InventoryData& owned = InventoryData::inventoryData;
    // Only the pair looks at `hand`; the other slots hold a single weapon under their own index.
    const std::string& held =
        slot == Slot::DOUBLE_WEAPON ? owned.double_weapon.at(hand) : owned.weapon.at(IndexOf(slot));
    if (held == shown_) return;
    shown_ = held;
    Image& picture = *Get<Image>();
    picture.sprite = ItemInventory::LoadIcon(held.empty() ? "Kobushi" : held);
    picture.color = kWhite.WithAlpha(held.empty() ? 0.3f : 1);
  }

 private:
  // Starts without a value, which differs even from an empty name. A slot that is empty from the
  // start therefore still gets its fist drawn at the first comparison.
  std::optional<std::string> shown_;
};

void AddPageButtons(UIManager& hud, Object& panel) {
  const auto add = [&](int index, const char* name, Words caption, void (UIManager::*open)()) {
    // The step of 112 is a width of 108 and a gap of 4, so the third button starts at 146 + 224 =
    // 370.
    const Place place = At(kTopLeft, {146 + index * 112.0f, 7}, {108, 37});
    AddButton(panel, name, caption, place).onClick.Bind(hud, open);
  };
  add(0, "ConsumableButton", {"消耗品", "Consumables"}, &UIManager::OnConsumableUI);
  add(1, "WeaponButton", {"武器", "Weapons"}, &UIManager::OnWeaponUI);
  add(2, "InportantButton", {"大事なもの", "Important"}, &UIManager::OnInportantUI);
}

void AddConsumables(Object& page) {
  Button& use = AddButton(page, "ConsumableUse", {"使う", "Use"}, InRow(0, 100));
  Button& drop = AddButton(page, "ConsumableDelete", {"捨てる", "Drop"}, InRow(1, 100));
  // One handler on the "Use" button serves both buttons, so the choice between using and dropping
  // is kept in one place.
  auto& toggle = use.Owner().Add<ConsumableHandler>();
  toggle.button = {use.Owner(), drop.Owner()};
  use.onClick.Bind(toggle, &ConsumableHandler::OnConsumableUse);
  drop.onClick.Bind(toggle, &ConsumableHandler::OnConsumableDelete);
  AddText(page, "Hint",
          {"どうするか選んで、アイテムをタップ", "Choose what to do, then tap an item."},
          At(kTopRight, {10, 0}, {330, kRow}), {12, kSoftInk, kRightSide});

  AddOwnedItems(page, kUnderTheRow,
                {Category::CONSUMABLE,
                 &InventoryCell::OnSelect,
                 {"何も持っていない\n食べ物や飲み物は商店街で買えます",
                  "You have nothing yet.\nThe shopping street sells food and drink."}});
}

Button& AddSlotTab(Object& page, Slot slot) {
  const int index = IndexOf(slot);
  const bool pair = slot == Slot::DOUBLE_WEAPON;
  const Words caption =
      pair ? Words("二刀流", "Pair")
           : Words(fmt::format("スロット{}", index + 1), fmt::format("Slot {}", index + 1));
  Button& tab = AddButton(page, fmt::format("Slot{}", index + 1), caption, InRow(index, 136));

  const int hands = pair ? 2 : 1;
  // Keeps the caption clear of the pictures on the right, which take 32 units for each hand: the
  // inset is 38 for one weapon and 70 for a pair.
  Put(CaptionOf(tab).Owner(), Inside(6, 2, 6 + 32.0f * hands, 4));
  for (int hand = 0; hand < hands; ++hand) {
    const Place place = At(kRightSide, {7 + 32.0f * hand, 1}, {32, 32});
    auto& weapon = AddPicture(tab.Owner(), "Weapon", place, nullptr).Owner().Add<AssignedWeapon>();
    weapon.slot = slot;
    weapon.hand = hand;
  }
  return tab;
}

void AddWeapons(Object& page) {
  std::array<Ref<Button>, 4> tabs;
  // The tabs come first and get their EquipSlot in a second loop, because each of those needs the
  // list and the complete set of tabs.
  for (const Slot slot : kEnumValues<Slot>) tabs[IndexOf(slot)] = AddSlotTab(page, slot);
  ItemInventory& list = AddOwnedItems(page, Inside(0, kRow + 8, 0, 20),
                                      {Category::WEAPON,
                                       &InventoryCell::OnEquip,
                                       {"ここに入る武器を持っていない\n町を探してみよう",
                                        "You have no weapon that goes here.\nSearch the town."}});
  AddText(page, "Hint",
          {"武器をタップしてスロットに入れ、(R1)で持ち替える",
           "Tap a weapon to put it in the slot. (R1) steps through the slots."},
          BottomBand(-4, 20), {12, kSoftInk});

  for (const Slot slot : kEnumValues<Slot>) {
    Button& tab = *tabs[IndexOf(slot)];
    auto& equip = tab.Owner().Add<EquipSlot>();
    equip.slot = slot;
    equip.itemInventory = list;
    equip.slotButton = tabs;
    tab.onClick.Bind(equip, &EquipSlot::SelectSlot);
  }
}

void AddImportantItems(Object& page) {
  // No tap action is named, so it stays null and the tiles of this page do nothing when tapped.
  AddOwnedItems(page, {},
                {.category = Category::INPORTANT,
                 .whenEmpty = {"大事なものはまだない", "Nothing of importance yet."}});
}

}  // namespace

void AddItemPanel(UIManager& hud) {
  const Window window = AddWindow("ItemPanel", {"アイテム", "Items"}, Icon::kBag);
  window.close.onClick.Bind(hud, &UIManager::CloseUI);
  KeepClearOfTopBar(window);
  hud.itemPanel = window.root;
  AddPageButtons(hud, window.panel);

  // The index is the page's place in hud.itemView and follows the order of the buttons along the
  // top.
  const auto addPage = [&](size_t index, const char* name) -> Object& {
    Object& page = AddGroup(window.panel, name, Body());
    page.SetActive(false);
    hud.itemView[index] = page;
    return page;
  };
  AddConsumables(addPage(0, "ConsumableScroll"));
  AddWeapons(addPage(1, "WeaponScroll"));
  AddImportantItems(addPage(2, "InportantScroll"));
}
