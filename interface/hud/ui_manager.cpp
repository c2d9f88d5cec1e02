/*
 * Opens and shuts the panels of the display, switches their tabs and shows queued messages.
 * SelectTab and OpenItemPage leave one view of a set switched on, and CloseUI undoes what an open
 * panel has set up. Messages collect in msg through AddMsg, and OutPutMessage, which is started
 * only in the game scene, shows them one after another.
 */
#include "interface/hud/ui_manager.h"

#include "foundation/loading/player_load.h"
#include "foundation/loading/scene_change.h"
#include "foundation/missions/mission_data.h"
#include "foundation/save/write_failures.h"
#include "foundation/text/text_localizer.h"
#include "interface/adverts/monetization.h"
#include "interface/items/consumable_handler.h"
#include "interface/items/equip_slot.h"
#include "interface/items/item_inventory.h"
#include "platform/scene/scenes.h"
#include "player/stats/status_manager.h"

namespace {

constexpr size_t kMostMessages = 6;
constexpr float kMessageSeconds = 5;
constexpr size_t kStatusTab = 3;
constexpr size_t kCharacterTab = 4;
constexpr std::array kPageButtons{"Panel/ConsumableButton", "Panel/WeaponButton",
                                  "Panel/InportantButton"};

/// Switches the panel off, and tells whether it was open. The title screen lacks most of them.
bool Shut(Ref<Object> panel) {
  // A missing panel counts as shut, so the clean-up that callers tie to the result runs only for a
  // panel that was really open.
  if (!panel || !panel->ActiveSelf()) return false;
  panel->SetActive(false);
  return true;
}

void ShowOnly(std::span<const Ref<Object>> views, size_t shown) {
  for (size_t i = 0; i < views.size(); ++i) {
    if (views[i]) views[i]->SetActive(i == shown);
  }
}

}  // namespace

void UIManager::OnStart() {
  if (Scenes::ActiveName() == kGameScene) StartRoutine(OutPutMessage());
}

void UIManager::AddMsg(const std::string& text) {
  // The message on screen is still in the queue, so it takes one of the six places, and a repeat
  // of it is dropped as well.
  if (msg.size() < kMostMessages && std::ranges::count(msg, text) == 0) msg.push_back(text);
}

void UIManager::TellOfFailedWrites() {
  // Room is checked before a text is taken, because AddMsg drops what does not fit. With six
  // messages waiting, the failures stay in WriteFailures until a place is free.
  while (msg.size() < kMostMessages) {
    const std::optional<std::string> text = WriteFailures::TakeOldest();
    if (!text) return;
    AddMsg(*text);
  }
}

Routine UIManager::OutPutMessage() {
  for (;;) {
    co_await NextFrame();
    TellOfFailedWrites();
    if (msg.empty()) continue;
    message->text = msg.front();
    message->SetEnabled(true);
    co_await Seconds(kMessageSeconds);
    // The queue is public and may have been emptied during the wait, so it is tested again before
    // the front is erased.
    if (!msg.empty()) msg.erase(msg.begin());
    // With more messages waiting the text stays on, and the next one replaces it a frame later.
    if (msg.empty()) message->SetEnabled(false);
  }
}

void UIManager::OnSetupUI() {
  setupPanel->SetActive(true);
  OnMoveUI();
  // The panel is already active here, as it must be: in the game scene a banner closes itself
  // again once shown if the settings panel is off.
  AdsManager<MonetizationBanner>()->ShowBanner();
}

void UIManager::OnStatusUI() {
  SelectTab(kStatusTab);
  WriteStatus();
}

void UIManager::WriteStatus() { playerStatusText->text = Player<StatusManager>()->OnStatus(); }

void UIManager::SelectTab(size_t tab) {
  ShowOnly(setupView, tab);
  // The character tab leaves the player in plain view.
  setupView[0]->Root().Child("BGImage")->Get<Image>()->SetEnabled(tab != kCharacterTab);
}

void UIManager::OpenItemPage(size_t page) {
  for (size_t i = 0; i < kPageButtons.size(); ++i) {
    itemPanel->Child(kPageButtons[i])->Get<Image>()->color = i == page ? kChosen : kNotChosen;
  }
  // The choice between using and deleting is static and outlives the page. Opening the page sets
  // it back to use, so that a delete chosen earlier does not catch the next tap.
  if (page == 0) itemView[0]->Child("ConsumableUse")->Get<ConsumableHandler>()->OnConsumableUse();
  itemPanel->SetActive(true);
  ShowOnly(itemView, page);
}

void UIManager::OnMissionUI() {
  AddMsg(TextLocalizer::textSet(
      "報酬は自宅のノートPCがある椅子に座ると貰える",
      "Rewards can be obtained by sitting in a chair with a laptop at home"));
  missionPanel->SetActive(true);
  // The lines below are appended, so without this a second visit would list each mission twice.
  missionList->text.clear();
  for (const MissionData& mission : MissionData::mission) {
    missionList->text +=
        fmt::format("{} {} G{}\n", TextLocalizer::textSet(mission.title, mission.titleEng),
                    mission.clear ? "[○]" : "[X]", mission.reward);
  }
}

void UIManager::CloseUI() {
  // Each clean-up hangs on its own panel: with only the shop open, the cells are emptied, and the
  // banner and the weapon page stay untouched.
  if (Shut(setupPanel)) AdsManager<MonetizationBanner>()->CloseBanner();
  Shut(missionPanel);
  if (Shut(itemPanel)) ResetWeaponPage();
  if (Shut(shopPanel)) EmptyShop();
  Shut(phonePanel);
}

void UIManager::ResetWeaponPage() {
  const Object& weapons = *itemPanel->Child("Panel/WeaponScroll");
  // The slot and the tints of the tabs are set back together, so that the next opening marks the
  // first tab and lists the weapons for that same slot.
  weapons.GetInChildren<ItemInventory>(true)->slot = EquipSlot::Slot::SLOT1;
  const auto& tabs = weapons.Child("Slot1")->GetInChildren<EquipSlot>(true)->slotButton;
  for (size_t i = 0; i < tabs.size(); ++i)
    tabs[i]->GetImage()->color = i == 0 ? kChosen : kNotChosen;
}

void UIManager::EmptyShop() {
  Object& content = shopPanel->GetInChildren<ScrollView>(true)->content->Owner();
  for (Object* cell : content.Children()) Destroy(cell);
  content.Get<GridLayout>()->SetEnabled(false);
}

void UIManager::OnReturnTitle() {
  const Ref<SceneChange> sceneChange = Get<SceneChange>();
  sceneChange->SetEnabled(true);
  sceneChange->OnConfirm();
}
