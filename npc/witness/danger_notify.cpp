/*
 * Turns one incident around the owner into reactions of the NPCs who notice it. A dispatch, by
 * message or direct call, gathers the NPC bodies in range, filters them through Witnesses and
 * passes them one after another to React, which branches on the incident type. The witnesses share
 * `report`, so what one does limits the choices of those handled after it.
 */
#include "npc/witness/danger_notify.h"

#include "avatar/look/look_at_controller.h"
#include "foundation/loading/main_object.h"
#include "foundation/records/npc_data.h"
#include "foundation/text/text_localizer.h"
#include "foundation/util/probability_calclator.h"
#include "interface/hud/ui_manager.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/population/npc_manager.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "player/stats/status_manager.h"

namespace {

using ActionMode = BehaviourMotor::ActionMode;
using BehaviourMode = BehaviourMotor::BehaviourMode;

constexpr float kWitnessRange = 10;
constexpr float kHalfView = 60;  // degrees

constexpr std::pair<const char*, const char*> kProtests[] = {
    {"イジメ最悪", "bullying worst"},
    {"イジメはよくないと思います！", "I don't think bullying is good!"},
    {"コワ!", "scared!"},
    {"やめてあげて！", "stop!"},
    {"暴力反対！", "Against violence!"},
};

// Asked before any chance is rolled: for death and violence, a witness whose manager is set to
// ATTACK steps in and neither flees nor reports.
bool IsBrave(const NpcBehaviour& witness) {
  return witness.npcManager->actionType == NpcManager::ActionType::ATTACK;
}

void StepIn(NpcBehaviour& witness) {
  witness.Say("やめるんだ！！", "Stop it!!");
  witness.BehaviourUpdate(ActionMode::IDLE, BehaviourMode::ATTACK);
}

void Flee(NpcBehaviour& witness) {
  witness.BehaviourUpdate(ActionMode::IDLE, BehaviourMode::ESCAPE);
}

}  // namespace

void DangerNotify::OnMessage(const Message& message) {
  message.Route("NpcDispatch", this, &DangerNotify::NpcDispatch);
}

bool DangerNotify::Visibility(const Object& target, const Object& self, float view) {
  return LookAtController::Visibility(target, self, view);
}

void DangerNotify::NpcDispatch(int dangerType) {
  for (const auto& body : Physics::OverlapSphere(Owner().Position(), kWitnessRange, Layer::NPC)) {
    const auto npc = body->Get<NpcBehaviour>();
    if (npc && Witnesses(*npc)) React(*npc, dangerType);
  }
  // Cleared only after the loop, because Witnesses reads `exclude` and the reactions read `report`
  // for each body. Clearing earlier could make the victim a witness or send a second NPC to
  // report.
  exclude = nullptr;
  report = false;
}

// NPCs already fleeing or attacking, or busy with another action, are left as they are, so a new
// incident does not interrupt them.
bool DangerNotify::Witnesses(const NpcBehaviour& npc) const {
  const Object& body = npc.Owner();
  const bool roused =
      npc.behaviourMode == BehaviourMode::ESCAPE || npc.behaviourMode == BehaviourMode::ATTACK;
  const bool occupied = npc.actionMode == ActionMode::ACTION ||
                        npc.actionMode == ActionMode::GETON || npc.actionMode == ActionMode::DOWN ||
                        npc.actionMode == ActionMode::DIE;
  // The NPC must face the owner; where the owner looks does not matter. The line is raised at both
  // ends to run above the feet, and only the Default layer blocks it.
  return exclude.Pointer() != &body && !roused && !occupied &&
         Visibility(Owner(), body, kHalfView) &&
         !Physics::Linecast(body.Position() + kUp, Owner().Position() + kUp, Layer::Default);
}

// Repute is charged per witness, not per incident: a robbery seen by three NPCs costs 3. Smell and
// kiss leave it alone, and an unknown type does nothing.
void DangerNotify::React(NpcBehaviour& witness, int dangerType) {
  switch (dangerType) {
    case kDeath:
      return ReactToDeath(witness);
    case kRobbery:
      StatusManager::repute.Add(-1);
      return witness.Say("カツアゲこわ〜", "You suck");
    case kSmell:
      return witness.Say("くっさwww", "It stinks!");
    case kKiss:
      witness.Record().mood = 100;
      return witness.BehaviourUpdate(ActionMode::IDLE, BehaviourMode::ATTACK);
    case kViolence:
      return ReactToViolence(witness);
    default:
      return;
  }
}

void DangerNotify::ReactToDeath(NpcBehaviour& witness) {
  StatusManager::repute.Add(-1);
  if (IsBrave(witness)) {
    // Until someone reports, a witness who is not brave flees on a successful 50 percent roll and
    // reports otherwise. Once `report` is set, the rest of them flee.
    StepIn(witness);
  } else if (ProbabilityCalclator::DetectFromPercent(50) || report) {
    Flee(witness);
  } else {
    SendToReport(witness);
  }
  const NpcData& person = witness.Record();
  Manager<UIManager>()->AddMsg(person.NumberedName() +
                               TextLocalizer::textSet("に見られた！", " Was seen!"));
}

void DangerNotify::ReactToViolence(NpcBehaviour& witness) {
  StatusManager::repute.Add(-1);
  if (IsBrave(witness)) {
    // The rolls follow each other, so the second applies to what the first leaves: 10% flee, 20%
    // of the other 90% (18%) report, and 72% protest. After one has gone to report, 90% protest.
    StepIn(witness);
  } else if (ProbabilityCalclator::DetectFromPercent(10)) {
    Flee(witness);
  } else if (ProbabilityCalclator::DetectFromPercent(20) && !report) {
    SendToReport(witness);
  } else {
    const auto& [jpn, eng] = kProtests[Random::Index(std::size(kProtests))];
    witness.Say(jpn, eng);
  }
}

void DangerNotify::SendToReport(NpcBehaviour& witness) {
  report = true;
  witness.BehaviourUpdate(ActionMode::IDLE, BehaviourMode::REPORT);
}
