/*
 * Saves the running game into one slot and tells the player how it went. `OnSave` first copies the
 * live people and the player into the slot's records; `WriteSlot` then puts records, missions and
 * inventory into `SaveData` and writes the file, undoing its changes if that fails. `ShowMessage`
 * puts the outcome on a label that holds one message at a time.
 */
#include "foundation/save/save_manager.h"

#include <map>

#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/loading/player_manager.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/item_data.h"
#include "foundation/save/save_data.h"
#include "foundation/text/text_localizer.h"
#include "npc/population/npc_manager.h"
#include "npc/population/person_manager.h"
#include "platform/ui/graphic.h"

namespace {

/// The slot's record of a live person, with what is saved of everybody brought up to date.
NpcData& UpdatedRecordOf(const NpcData& live) {
  auto record = NpcData::Find(live.pid);
  if (!record) {
    // Somebody not recorded yet gets a new entry. The list shares its ownership, which keeps the
    // returned reference valid once the local pointer is gone.
    record = std::make_shared<NpcData>(NpcData{.pid = live.pid, .npcType = live.npcType});
    NpcData::persons.push_back(record);
  }
  record->name = live.name;
  record->nameEng = live.nameEng;
  record->likeData = live.likeData;
  record->intelligence = live.intelligence;
  record->strength = live.strength;
  record->legStrength = live.legStrength;
  return *record;
}

// Money, repute, stamina, vitality and gun armour are not refreshed here; `RecordPlayer` does that
// for the player alone.
void RecordNpc(const NpcData& live) {
  NpcData& record = UpdatedRecordOf(live);
  record.nickname = live.nickname;
  // Merged, not assigned: what the record already has stays set even if the live person lacks it.
  record.sns |= live.sns;
}

void RecordPlayer(const NpcData& live) {
  NpcData& record = UpdatedRecordOf(live);
  record.money = live.money;
  record.repute = live.repute;
  record.maxStamina = live.maxStamina;
  record.vitality = live.vitality;
  record.gunArmor = live.gunArmor;
}

/// On failure the store keeps the slot as it was, or the next write of anything would replace it.
bool WriteSlot(int slot) {
  const std::string keys[] = {SaveData::SlotKey(NpcData::SAVE_DATA_NAME, slot),
                              SaveData::SlotKey(MissionData::SAVE_DATA_NAME, slot),
                              SaveData::SlotKey(InventoryData::SAVE_DATA_NAME, slot)};
  // Holds only the keys that existed, so that undoing can tell an absent entry from an empty text.
  std::map<std::string, std::string> before;
  for (const std::string& key : keys) {
    if (SaveData::ContainsKey(key)) before[key] = SaveData::GetString(key, "");
  }
  SaveData::SetList(keys[0], NpcData::persons);
  SaveData::SetList(keys[1], MissionData::mission);
  SaveData::SetClass(keys[2], InventoryData::inventoryData);
  if (SaveData::Save()) return true;

  for (const std::string& key : keys) {
    if (before.contains(key)) {
      SaveData::SetString(key, before[key]);
    } else {
      // A slot saved for the first time had no entries, so after a failure all three keys go
      // again.
      SaveData::Remove(key);
    }
  }
  return false;
}

}  // namespace

void SaveManager::OnSave() {
  for (const Ref<NpcBehaviour>& npc : Manager<PersonManager>()->npcBehaviour) {
    // Empty references in the list are skipped.
    if (npc) RecordNpc(*npc->npcManager->npcData);
  }
  RecordPlayer(*Player<PlayerManager>()->playerData);

  if (WriteSlot(slot)) {
    const std::string number = std::to_string(slot);
    StartRoutine(
        ShowMessage(TextLocalizer::textSet("セーブしました スロット", "Saved Slot") + number));
  } else {
    // A failure must not hide behind the news of an earlier success.
    MessageLabel()->text.clear();
    StartRoutine(ShowMessage(TextLocalizer::textSet("セーブに失敗しました", "Save failed")));
  }
}

void SaveManager::OnCloce() {
  window->SetActive(false);
  MessageLabel()->text.clear();
}

Ref<Text> SaveManager::MessageLabel() const {
  return Owner().Root().Child("SaveSlot/Message")->Get<Text>();
}

// `text` is taken by value because the routine reads it again after the wait, when the caller's
// temporary is gone.
Routine SaveManager::ShowMessage(std::string text) {
  const Ref<Text> label = MessageLabel();
  // A message still on show wins: a second success within 1.5 seconds adds nothing, unless the
  // label was cleared in between.
  if (!label->text.empty()) co_return;
  label->text = text;
  co_await Seconds(1.5f);
  // During the wait the label may have been cleared and given other words; those are left for
  // their own routine to remove.
  if (label->text == text) label->text.clear();
}
