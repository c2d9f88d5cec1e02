#pragma once

#include "platform/scene/object.h"

class UIManager;

/// Marks missions clear as their progress comes in, and announces them on the HUD.
class MissionManager : public Component {
 public:
  Ref<UIManager> mainUI;

  void OnStart() override;
  void MissionClear(int missionid);

 private:
  Routine WatchMissions();
  void RefreshBadge();
};
