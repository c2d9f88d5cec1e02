/*
 * Shows the warp points to a player who has earned them, and moves the player or their mount when
 * one is used. Whether they are earned is worked out each time MapMoveManager is enabled, so
 * progress made meanwhile shows the next time.
 */
#include "foundation/map/move_map.h"

#include "foundation/loading/player_load.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/launch_app.h"
#include "interface/adverts/advert_lock.h"
#include "player/movement/k_third_person_input.h"
#include "vehicles/animals/horse_manager.h"
#include "vehicles/car/zarn_manager.h"
#include "vehicles/motorbike/rider_manager.h"

namespace {

constexpr int kMissionsForWarping = 5;

/// Null while the player is on something that cannot leave its place.
Ref<Object> Traveller() {
  using enum kThirdPersonInput::InputMode;
  // The first match wins, so a mount is moved in preference to the player. The player's own object
  // is moved only while it is active.
  const auto mode = Player<kThirdPersonInput>()->inputMode;
  if (mode == GETIN) return nullptr;
  if (mode == HORSE_RIDE) return HorseManager::vehicle;
  if (ZarnManager::vehicle) return ZarnManager::vehicle;
  if (RiderManager::vehicle) return RiderManager::vehicle;
  return PlayerLoad::player->ActiveSelf() ? PlayerLoad::player : nullptr;
}

}  // namespace

void MapMoveManager::OnEnabled() {
  const auto cleared = std::ranges::count_if(MissionData::mission, &MissionData::clear);
  // Both conditions are needed: with four missions cleared the points stay hidden, however high
  // counterAd is.
  const bool earned =
      cleared >= kMissionsForWarping && LaunchApp::counterAd >= LaunchApp::CHECK_CNT_AD;
  for (const Ref<Object>& point : warpPoint) point->SetActive(earned);
}

void MoveMap::OnWarp() {
  const Ref<ReWardHandler> lock = Get<ReWardHandler>();
  // A point without a ReWardHandler can be used at once; one that has it does nothing while unLock
  // is 0.
  if (lock && lock->unLock == 0) return;
  if (const Ref<Object> traveller = Traveller()) traveller->SetPosition(spawnPoint->Position());
}
