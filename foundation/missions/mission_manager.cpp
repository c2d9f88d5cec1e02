/*
 * Feeds launch and unlock counts into three missions, then checks every mission each frame, marks
 * those whose progress has reached their condition and announces them on the HUD. All of it works
 * on the shared table MissionData::mission, so progress written there by other code is noticed on
 * a later pass.
 */
#include "foundation/missions/mission_manager.h"

#include "foundation/missions/mission_data.h"
#include "foundation/records/launch_app.h"
#include "foundation/text/text_localizer.h"
#include "interface/hud/ui_manager.h"

void MissionManager::OnStart() {
  RefreshBadge();
  MissionData::Of(Mission::kUnlockFive).value = LaunchApp::counterAd;
  MissionData::Of(Mission::kLaunchFiveTimes).value = LaunchApp::counter;
  MissionData::Of(Mission::kUnlockTwenty).value = LaunchApp::counterAd;
  StartRoutine(WatchMissions());
}

Routine MissionManager::WatchMissions() {
  while (true) {
    for (int id = 0; id < std::ssize(MissionData::mission); ++id) MissionClear(id);
    co_await NextFrame();
  }
}

void MissionManager::MissionClear(int missionid) {
  MissionData& mission = MissionData::mission.at(missionid);
  // The flag limits the announcement to once per mission. Progress equal to the condition is
  // enough: 5 of 5 clears.
  if (mission.clear || mission.value < mission.condition) return;
  mission.clear = true;
  // Past the queue's limit: a clear is never dropped.
  mainUI->msg.push_back(TextLocalizer::textSet(mission.title, mission.titleEng) + " " +
                        TextLocalizer::textSet("達成!", "Clear!"));
  RefreshBadge();
}

void MissionManager::RefreshBadge() {
  const int uncollected = static_cast<int>(std::ranges::count_if(
      MissionData::mission, [](const MissionData& m) { return m.clear && !m.achievement; }));
  // With nothing to collect the badge is blank, and 120 shows as 99.
  mainUI->missionCount->text = uncollected == 0 ? "" : std::to_string(std::min(uncollected, 99));
}
