/*
 * Picks a random point round `central`, turns to it at once and lets the agent walk there, then
 * stands until `waitTime` has passed. GoToNextPoint both starts the first leg and ends each pause.
 */
#include "npc/small/wait_rotation.h"

#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"

void WaitRotation::OnStart() {
  agent = Get<NavAgent>();
  agent->autoBraking = false;
  agent->updateRotation = false;
  GoToNextPoint();
}

void WaitRotation::OnFrame() {
  constexpr float kNearEnough = 0.5f;
  if (agent->PathPending() || !agent->NearerThan(kNearEnough)) return;
  agent->isStopped = true;
  time += Time::Delta();
  if (time <= waitTime) return;
  GoToNextPoint();
  time = 0;
}

void WaitRotation::GoToNextPoint() {
  // Lifts the stop that OnFrame sets during a pause; otherwise the agent would stay where it is
  // despite a new destination.
  agent->isStopped = false;
  pos = central->Position() +
        Vec3{Random::Between(-radius, radius), 0, Random::Between(-radius, radius)};
  Owner().SetForward(Flat(pos - Owner().Position()));
  agent->SetDestination(pos);
}
