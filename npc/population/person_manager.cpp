/*
 * Wakes the loaded NPCs one after another, three seconds after the start. Everyone is first made
 * inactive; then each in turn gets behaviour and damage handling back, any bags, the salon chairs
 * if it is a hairdresser, and a place in the time tables that bear its table name. BringEveryoneIn
 * awaits each BringIn, so arrivals do not overlap.
 */
#include "npc/population/person_manager.h"

#include "combat/damage/damage_handler.h"
#include "npc/modes/npc_idle.h"
#include "npc/population/npc_data_load.h"
#include "npc/population/npc_manager.h"
#include "npc/routes/agent_manager.h"
#include "npc/routes/salon.h"
#include "npc/routes/time_table.h"
#include "platform/navigation/nav_agent.h"

namespace {

// Points the chairs and the hairdresser at one another. A second hairdresser would take the chairs
// over from the first.
void OpenSalon(Object& hairdresser, SalonHandler& salon) {
  salon.salonPoint.clear();
  for (const Ref<Object>& chair : Object::FindAllWithTag("SalonPoint")) {
    salon.salonPoint.push_back(chair->Get<SalonPoint>());
    salon.salonPoint.back()->hairdresser = hairdresser;
  }
}

}  // namespace

Routine PersonManager::BringEveryoneIn() {
  co_await Seconds(3);
  const std::vector<Ref<Object>> cast =
      Object::Find(NpcDataBase::kObjectName)->Get<NpcDataBase>()->npc;
  for (const Ref<Object>& npc : cast) npc->SetActive(false);
  for (const Ref<Object>& npc : cast) {
    co_await BringIn(npc);
    co_await Seconds(1);
  }
}

Routine PersonManager::BringIn(Ref<Object> npc) {
  npc->SetActive(true);
  const auto behaviour = npc->Get<NpcBehaviour>();
  const auto person = npc->Get<NpcManager>();
  npcBehaviour.push_back(behaviour);
  behaviour->npcManager = person;
  behaviour->SetEnabled(true);
  npc->Get<DamageHandler>()->SetEnabled(true);
  if (const auto salon = npc->Get<SalonHandler>()) OpenSalon(*npc, *salon);
  for (const Ref<Object>& bag : {person->pickupShoulderR, person->pickupShoulderL}) {
    if (bag) behaviour->StartEquip(bag->Copy(), true);
  }
  behaviour->agent->SetEnabled(true);

  // A copy, because the routine sleeps inside the loop and the manager's list could change
  // meanwhile.
  const std::vector<Ref<TimeTable>> tables = Get<AgentManager>()->timeTable_list;
  for (const Ref<TimeTable>& table : tables) {
    if (table->timeTableName != person->timeTableName) continue;
    table->nb.push_back(behaviour);
    behaviour->timeTable = table;
    co_await Seconds(1);
    // The player, or the table's next entry, may have given it something to do meanwhile.
    const bool stillIdle = behaviour && behaviour->actionMode == BehaviourMotor::ActionMode::IDLE;
    if (stillIdle) behaviour->npcIdle->SetEnabled(true);
  }
}
