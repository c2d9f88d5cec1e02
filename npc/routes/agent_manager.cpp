/*
 * Steps the walkers first and then the time tables each frame, turning a walker's arrival or lost
 * target into a call on its move mode.
 */
#include "npc/routes/agent_manager.h"

#include "foundation/clock/time_manager.h"
#include "npc/modes/npc_move.h"
#include "npc/routes/time_table.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"

void AgentController::ManagedHandler() {
  if (!Enabled() || !npcMove->Enabled()) return;
  if (!target) return npcMove->LoseTarget();
  // While a path is still being worked out the distance means nothing, so arrival has to wait for
  // it.
  if (!agent->PathPending() && agent->NearerThan(stopDistance)) npcMove->NextAction();
}

void AgentController::OnEnabled() {
  agent->SetEnabled(true);
  agent->speed = walkSpeed;
  // The destination is set at this moment, so the target has to be in place before the walker is
  // enabled.
  if (!target) return;
  agent->SetDestination(target->Position());
  anim->SetFloat("InputVertical", agent->speed);
}

void AgentController::OnDisabled() {
  target = nullptr;
  anim->SetFloat("InputVertical", 0);
  agent->speed = 0;
  agent->ResetPath();
}

void AgentManager::OnFrame() {
  // An arrival may send somebody on their first walk, which lengthens the list.
  for (size_t i = 0; i < list.size(); ++i) {
    AgentController* walker = list[i].Pointer();
    if (walker) Guarded(walker, [&] { walker->ManagedHandler(); });
  }
  const auto now = static_cast<float>(TimeManager::MinuteOfDay());
  for (const Ref<TimeTable>& table : timeTable_list) table->ManagedHandler(now);
}
