/*
 * Lets the title screen show the saved games and pick one to load. SelectDataManager starts with
 * the first occupied slot, and a DataSlot panel changes that choice through slotData. Both kinds
 * of panel decide from the same lookup of the player's record whether a slot is in use.
 */
#include "interface/slots/slot_panels.h"

#include "foundation/loading/loading_chain.h"
#include "foundation/records/npc_data.h"
#include "foundation/records/player_data.h"
#include "foundation/save/save_data.h"
#include "foundation/text/text_localizer.h"
#include "platform/ui/graphic.h"

namespace {

/// Null for a slot that holds no game.
std::shared_ptr<NpcData> SavedPlayer(int slot) {
  // Each slot has its own key, so a look at another slot leaves NpcData::persons alone. An empty
  // list is the fallback, in which no player is found.
  const std::string key = SaveData::SlotKey(NpcData::SAVE_DATA_NAME, slot);
  return NpcData::Find(PlayerData::id, SaveData::GetList(key, NpcData::List()));
}

std::string SlotName(int slot) { return fmt::format("Slot {}", slot); }

}  // namespace

Ref<SelectDataManager> SelectDataManager::Find() {
  const Ref<Object> object = Object::Find("SelectDataManager");
  return object ? object->Get<SelectDataManager>() : nullptr;
}

void SelectDataManager::OnStart() {
  slotData = 0;
  GameDataManager::slot = GameDataManager::kNewGame;
  NpcData::persons.clear();
  // The first occupied slot wins. If slot 0 is empty while 1 and 2 are in use, slotData becomes 1
  // and the label reads "Slot 1".
  for (int slot = 0; slot < GameDataManager::kSlotCount; ++slot) {
    if (!SavedPlayer(slot)) continue;
    selectSlotNum->text = SlotName(slot);
    slotData = slot;
    loadButton->SetActive(true);
    return;
  }
  loadButton->SetActive(false);
  Owner().SetActive(false);
}

std::string DataSlot::Describe(int slot) {
  const std::shared_ptr<NpcData> player = SavedPlayer(slot);
  if (!player) return "---";
  return TextLocalizer::textSet(fmt::format("名前 {}\n所持金 {}円", player->name, player->money),
                                fmt::format("Name {}\nMoney {}円", player->nameEng, player->money));
}

void DataSlot::OnStart() { saveData->text = Describe(slot); }

void DataSlot::SelectSlot() {
  selectSlotNum->text = SlotName(slot);
  const bool saved = SavedPlayer(slot) != nullptr;
  // For an empty slot slotData keeps the earlier choice. Hiding the load button below is what
  // stops that other game from being loaded under this slot's name.
  if (saved) SelectDataManager::Find()->slotData = slot;
  loadButton->SetActive(saved);
}
