/*
 * Fills the static player, setup and item records at launch, then puts the settings into effect.
 * The setup is repaired before ApplyDisplaySettings reads it, and the item list is merged with the
 * built-in table before it is written back. The launch counters go through Preferences, apart from
 * the save data. A failed write of either kind is reported, and the launch carries on.
 */
#include "foundation/loading/game_initial.h"

#include "foundation/records/item_data.h"
#include "foundation/records/launch_app.h"
#include "foundation/records/player_data.h"
#include "foundation/records/setup_data.h"
#include "foundation/save/save_data.h"
#include "foundation/save/write_failures.h"
#include "foundation/util/saturating.h"
#include "platform/render/light.h"
#include "platform/render/screen.h"
#include "platform/system/preferences.h"

namespace {

/// A stored row keeps its place, category and English name; rows of older versions stay.
void MergeItemTable() {
  for (const ItemData& builtIn : ItemData::BuiltIn()) {
    const auto stored = ItemData::Find(builtIn.itemId);
    if (!stored) {
      ItemData::itemDataList.push_back(builtIn.Clone());
      continue;
    }
    stored->itemName = builtIn.itemName;
    stored->price = builtIn.price;
    stored->handType = builtIn.handType;
    stored->itemType = builtIn.itemType;
    stored->motionType = builtIn.motionType;
  }
}

void ApplyDisplaySettings(const SetupData& setup) {
  // A frameRate below 1 leaves the pace to vertical sync and does not touch targetFrameRate. With
  // 60, sync is switched off and 60 becomes the target.
  Screen::vSyncCount = setup.frameRate < 1 ? 1 : 0;
  if (setup.frameRate >= 1) Screen::targetFrameRate = setup.frameRate;
  Lighting::shadows = setup.shadow;
}

void CountLaunch() {
  const int earlier = Preferences::Get(LaunchApp::kCounterKey);
  // The counter includes the launch in progress: 4 stored earlier gives 5 here. It is set before
  // the write, so this session sees the new count even if storing it fails.
  LaunchApp::counter = SaturatingAdd(earlier, 1);
  LaunchApp::counterAd = Preferences::Get(LaunchApp::kCounterAdKey);
  if (!Preferences::Set(LaunchApp::kCounterKey, LaunchApp::counter)) {
    WriteFailures::ReportSaveFailed();
  }
}

}  // namespace

void GameInitial::OnRuntimeMethodLoad() {
  PlayerData::playerData = SaveData::GetClass(PlayerData::SAVE_DATA_NAME, PlayerData());
  SetupData::setupData = SaveData::GetClass(SetupData::SAVE_DATA_NAME, SetupData());
  SetupData::setupData.RepairUnusable();

  ItemData::itemDataList = SaveData::GetList(ItemData::SAVE_DATA_NAME, ItemData::List());
  MergeItemTable();
  SaveData::SetList(ItemData::SAVE_DATA_NAME, ItemData::itemDataList);
  // Before the title there is no screen yet: the title says it.
  if (!SaveData::Save()) WriteFailures::ReportSaveFailed();

  ApplyDisplaySettings(SetupData::setupData);
  CountLaunch();
}
