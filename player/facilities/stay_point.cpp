#include "player/facilities/stay_point.h"

#include "foundation/records/npc_data.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/population/npc_manager.h"

void StayPoint::OnEnabled() {
  if (_isQuitting) return;
  if (!useObject) useObject = Get<UseObject>();
  putDownHere_ = NpcIsCarried();
  // One that was left waiting for an NPC would cut the next stay short.
  StopRoutine(StartStayTmp);
  StartStayTmp = StartRoutine(StartStay());
}

Routine StayPoint::StartStay() {
  while (!NpcIsStaying()) co_await NextFrame();
  stay = true;
  co_await Seconds(totalTime);
  SetEnabled(false);
}

bool StayPoint::NpcIsStaying() const {
  return nb && nb->actionMode == BehaviourMotor::ActionMode::STAY;
}

bool StayPoint::NpcIsCarried() const {
  return nb && nb->actionMode == BehaviourMotor::ActionMode::GETON;
}

void StayPoint::OnFrame() {
  if ((stay && !NpcIsStaying()) || (putDownHere_ && !NpcIsCarried())) SetEnabled(false);
}

void StayPoint::OnDisabled() {
  if (_isQuitting || Owner().Doomed() || (!nb && !stay)) return;
  StopRoutine(std::exchange(StartStayTmp, {}));
  EndStay();
}

void StayPoint::EndStay() {
  stay = false;
  if (useObject) useObject->inUse = false;
  if (!nb) return;

  const bool sendBack = NpcIsStaying() && nb->npcManager->npcData->hp > 0;
  const Ref<NpcBehaviour> npc = std::exchange(nb, nullptr);
  // Whoever has picked it up or startled it has given it a pose of their own.
  using enum BehaviourMotor::ActionMode;
  if (npc->actionMode != GETON && npc->actionMode != DOWN) npc->FadeToRest();
  if (sendBack) npc->Resume();
}
