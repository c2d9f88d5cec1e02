/*
 * Turns the chosen slot into a live player. StartPlayer ends what the last game kept and copies
 * the model's template as a body; GameDataManager reads the slot's people, missions and inventory;
 * PlayerDataLoad picks the PlayerManager for the model, lays the stored stats over it and adds it
 * to the body. The links share their results through statics such as NpcData::persons, so
 * PlayerDataLoad must not run before the slot is read and an object tagged Player exists.
 */
#include "foundation/loading/loading_chain.h"

#include "avatar/parts/parts_config.h"
#include "foundation/loading/kept_objects.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/loading/scene_change.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/item_data.h"
#include "foundation/records/player_data.h"
#include "foundation/save/save_data.h"
#include "foundation/util/component_extentions.h"
#include "interface/alert/alert_controler.h"
#include "npc/population/npc_data_load.h"
#include "npc/population/npc_manager.h"
#include "platform/assets/assets.h"
#include "platform/core/enum_names.h"

namespace {

std::string ModelAssetKey() { return "Character/" + PlayerData::playerData.model; }

std::string ChosenSlotKey(const char* name) {
  return SaveData::SlotKey(name, GameDataManager::slot);
}

/// A stat of 0 was never stored, and leaves the model's own in place.
void Restore(NpcData& player, const NpcData& stored) {
  player.likeData = stored.likeData;
  player.name = stored.name;
  player.nameEng = stored.nameEng;
  player.repute = stored.repute;
  player.money = stored.money;
  player.gunArmor = stored.gunArmor;
  // Intelligence decides for all three stats, which are taken together or not at all.
  if (stored.intelligence != 0) {
    player.intelligence = stored.intelligence;
    player.strength = stored.strength;
    player.legStrength = stored.legStrength;
  }
  if (stored.maxStamina != 0) player.maxStamina = stored.maxStamina;
  if (stored.vitality != 0) player.vitality = stored.vitality;
}

std::shared_ptr<NpcData> FirstRecordOf(const NpcData& player) {
  // Stats such as strength are left out. So long as they default to 0, Restore will keep the
  // model's own when this record is read back.
  return std::make_shared<NpcData>(NpcData{.pid = player.pid,
                                           .name = player.name,
                                           .nameEng = player.nameEng,
                                           .money = player.money,
                                           .likeData = player.likeData});
}

}  // namespace

void StartPlayer::OnWake() {
  // From here until PlayerLoad publishes the new body, Player<T>() gives null instead of reaching
  // into the old one.
  PlayerLoad::player = nullptr;
  DontDestroyObjectManager::DestoryAll();
}

void StartPlayer::OnStart() {
  MainObject::gameManager = Owner();
  if (!Assets::Exists(ModelAssetKey())) {
    Log::Warning("there is no model \"{}\"; using the default", PlayerData::playerData.model);
    // Written back to the shared record, so that PlayerDataLoad chooses its stats by the same name
    // as the body made here.
    PlayerData::playerData.model = PlayerData().model;
  }
  Object& body = Assets::Template(ModelAssetKey())
                     ->Copy(spawnPoint->Position(), LookRotation(spawnPoint->Forward()));
  DontDestroyObjectManager::DontDestroyOnLoad(body);
  body.Get<PartsConfig>()->PartsSetting();
}

void StartPlayer::OnFrame() {
  if (alertView && alertView->AlertSelect() == 1) Destroy(alertObj);
}

void GameDataManager::OnStart() {
  // A new game finds none of these keys, and inherits nothing from a game played before it.
  NpcData::persons = SaveData::GetList(ChosenSlotKey(NpcData::SAVE_DATA_NAME), NpcData::List());
  MissionData::mission =
      SaveData::GetList(ChosenSlotKey(MissionData::SAVE_DATA_NAME), std::vector<MissionData>());
  InventoryData::inventoryData =
      SaveData::GetClass(ChosenSlotKey(InventoryData::SAVE_DATA_NAME), InventoryData());
  // Has to follow the read above, since it takes the progress from whatever mission holds at that
  // moment.
  MissionData::MergeBuiltIn();
  Get<NpcDataLoad>()->SetEnabled(true);
}

void PlayerDataLoad::OnStart() {
  // A name that is no ModelKey leaves playerManager as the scene set it.
  if (const auto model = ParseEnum<ModelKey>(PlayerData::playerData.model)) {
    playerManager = playerManagers[IndexOf(*model)];
  }
  NpcData& player = *playerManager->playerData;
  NpcDataBase& town = *Object::Find(NpcDataBase::kObjectName)->Get<NpcDataBase>();

  const auto stored = NpcData::Find(PlayerData::id);
  if (stored) Restore(player, *stored);
  for (const Ref<NpcManager>& person : town.npcManager) {
    // The result is dropped: the call matters for what it does to player, and it comes before
    // FirstRecordOf copies likeData.
    if (person) player.LikeFor(person->npcData->pid);
  }
  if (!stored) NpcData::persons.push_back(FirstRecordOf(player));

  ComponentExtentions::AddComponent(*Object::FindWithTag("Player"), *playerManager);
  town.playerManager = playerManager;
  loadingSceneAdd->SetEnabled(true);
}
