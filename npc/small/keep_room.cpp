/*
 * Checks each frame whether the NPC is staying with its agent off, and touches the obstacle only
 * when that answer changes.
 */
#include "npc/small/keep_room.h"

#include "npc/behaviour/npc_behaviour.h"
#include "platform/navigation/nav_agent.h"

void KeepRoom::OnFrame() {
  const bool staying = nb->actionMode == BehaviourMotor::ActionMode::STAY && !nb->agent->Enabled();
  if (room->Enabled() != staying) room->SetEnabled(staying);
}

void KeepRoom::OnDisabled() {
  if (room) room->SetEnabled(false);
}
