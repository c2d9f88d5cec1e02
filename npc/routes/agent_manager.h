#pragma once

#include <vector>

#include "platform/scene/object.h"

class Animator;
class NavAgent;
class NpcMove;
class TimeTable;

/// An NPC's walker: while enabled it walks to `target`, and tells the move mode of the arrival.
class AgentController : public Component {
 public:
  Ref<Object> target;
  float walkSpeed = 2;
  float stopDistance = 0.01f;
  Ref<Animator> anim;
  Ref<NavAgent> agent;
  Ref<NpcMove> npcMove;

  void ManagedHandler();

  void OnEnabled() override;
  void OnDisabled() override;
};

/// Drives every walker and every time table, each frame.
class AgentManager : public Component {
 public:
  std::vector<Ref<AgentController>> list;
  std::vector<Ref<TimeTable>> timeTable_list;

  void OnFrame() override;
};
