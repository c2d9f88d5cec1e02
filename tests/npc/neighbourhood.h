#pragma once

#include <gtest/gtest.h>

#include "npc/behaviour/npc_behaviour.h"
#include "npc/population/npc_manager.h"
#include "npc/routes/time_table.h"
#include "tests/support/stage.h"

class UIManager;

/// A bare square with a game manager, on which a test stands real NPCs.
class Neighbourhood : public testing::Test, public Stage {
 protected:
  using ActionMode = BehaviourMotor::ActionMode;
  using BehaviourMode = BehaviourMotor::BehaviourMode;

  Neighbourhood();

  /// Dressed, awake and without a time table.
  NpcBehaviour& AddNpc(Vec3 position, float yaw = 0,
                       NpcManager::NpcModelKey model = NpcManager::NpcModelKey::NPC_AOI_NonSkin);
  /// Puts the NPC on a new table and sends it off.
  TimeTable& Schedule(NpcBehaviour& npc, std::vector<RouteList> entries);
  static RouteList Entry(RouteList::MoveMode mode, const NpcBehaviour& npc,
                         const std::vector<Ref<Object>>& places);
  static Object& AddSpot(std::string name, Vec3 position);
  static Object& AddSeat(std::string name, Vec3 position);
  static std::string LabelOf(const NpcBehaviour& npc);

  Ref<Object> manager;
  Ref<UIManager> hud;

 private:
  int nextPid_ = 1;
};
