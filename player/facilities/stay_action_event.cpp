/*
 * Fills a bar by upValue a frame and then raises action; progress is a field, so a later fill goes
 * on from where it stood. ClassNumberInput does not touch the bar: it marks the students' contacts
 * as known.
 */
#include "player/facilities/stay_action_event.h"

#include "foundation/loading/main_object.h"
#include "foundation/records/npc_data.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/population/npc_manager.h"
#include "npc/population/person_manager.h"
#include "platform/ui/controls.h"
#include "player/actions/prompt.h"

void StayActionEvent::OnEnabled() {
  // FillBar leaves the slider at 1, which marks the job as done, so enabling again does not raise
  // action twice.
  if (slider->Value() == 1) return;
  slider->Owner().SetActive(true);
  // The bar goes on filling unseen, so one may still be under way.
  if (!filling_.Running()) filling_ = StartRoutine(FillBar());
}

void StayActionEvent::OnDisabled() {
  if (slider) slider->Owner().SetActive(false);
}

Routine StayActionEvent::FillBar() {
  constexpr float kFull = 0.9f;
  slider->SetMax(1);
  slider->SetValue(progress);
  // upValue must be above zero for this to end; at 0.25 it takes four frames.
  while (progress < kFull) {
    progress += upValue;
    slider->SetValue(progress);
    co_await EndOfFrame();
  }
  slider->SetValue(1);
  slider->Owner().SetActive(false);
  action.Invoke();
}

void StayActionEvent::ClassNumberInput() {
  for (const auto& person : NpcData::persons) {
    if (person->npcType == NpcData::NpcType::STUDENT) person->sns = true;
  }
  // Runs after the records are set, because each live NPC takes the flag from its own record.
  for (const Ref<NpcBehaviour>& npc : Manager<PersonManager>()->npcBehaviour) {
    if (!npc) continue;
    NpcData& live = *npc->npcManager->npcData;
    const auto record = NpcData::Find(live.pid);
    // A contact exchanged since the last save is not in the record yet.
    if (record && record->sns) live.sns = true;
  }
  Announce("生徒全員のSNS情報を手に入れた", "Obtained SNS information for all students");
}
