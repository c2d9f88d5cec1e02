#include "content/cast/errands.h"

#include "foundation/records/npc_data.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/population/npc_manager.h"
#include "npc/small/needs.h"
#include "player/sushi/sushi_receiver.h"

Routine Errands::UseToilet(RouteBase::EventValue value) {
  const auto toilet = value.nb->Get<NpcToilet>();
  toilet->SetEnabled(true);
  while (value.nb && value.nb->actionMode == BehaviourMotor::ActionMode::STAY) co_await NextFrame();
  if (!toilet) co_return;
  // Whatever made them get up in a hurry is still on their mind afterwards.
  const BehaviourMotor::BehaviourMode mood = value.nb->behaviourMode;
  toilet->SetEnabled(false);
  value.nb->behaviourMode = mood;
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
