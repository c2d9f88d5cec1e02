#include "content/cast/errands.h"

#include "foundation/records/npc_data.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/modes/npc_move.h"
#include "npc/population/npc_manager.h"
#include "npc/small/needs.h"
#include "platform/navigation/nav_agent.h"
#include "player/facilities/stay_point.h"
#include "player/sushi/sushi_receiver.h"

Routine Errands::UseToilet(Ref<Object> seat, RouteBase::EventValue value) {
  using ActionMode = BehaviourMotor::ActionMode;
  const Ref<NpcBehaviour> npc = value.nb;
  if (seat->Get<UseObject>()->inUse) {
    npc->Resume();
    co_return;
  }
  npc->BehaviourUpdate(ActionMode::STAY, BehaviourMotor::BehaviourMode::DEFAULT);
  npc->agent->SetEnabled(false);
  npc->npcMove->ForwardTarget(*seat);
  // The toilet reads its seat from the target, and the route goes on from the point it knows.
  const Ref<NpcToilet> toilet = npc->Get<NpcToilet>();
  const Ref<Object> routePoint = std::exchange(npc->target, seat);
  toilet->SetEnabled(true);
  npc->target = routePoint;

  while (npc && npc->actionMode == ActionMode::STAY) co_await NextFrame();
  if (!npc) co_return;
  // Whatever made them get up in a hurry is still on their mind afterwards.
  const BehaviourMotor::BehaviourMode mood = npc->behaviourMode;
  toilet->SetEnabled(false);
  npc->behaviourMode = mood;
}

void Errands::Buy(const RouteBase::EventValue& value) {
  // Yesterday's purchase has been eaten.
  Destroy(std::exchange(value.nb->npcManager->pickupHandR, nullptr));
  value.nb->target->Get<NpcItemBuy>()->Buy(value.nb, value.nb->Record().money);
}

void Errands::OrderSushi(const RouteBase::EventValue& value) {
  Destroy(std::exchange(value.nb->npcManager->pickupHandR, nullptr));
  value.nb->target->Get<SushiReceiver>()->SushiSelect(*value.nb);
}

void Errands::WorkUpAppetite(const RouteBase::EventValue& value) {
  value.nb->Get<VitalHungry>()->Observ(value.nb);
}
