/*
 * Runs a visit to the hairdresser, from the customer taking a chair to the new hair. Receive ties
 * the customer to the chair and calls the hairdresser if she is free; FinishHaircut ends the visit
 * normally, and the chair's own frame check ends it early when either side drops out. Both ways go
 * through Release, which empties the chair, so the frame check has nothing left to refund after a
 * finished cut.
 */
#include "npc/routes/salon.h"

#include "avatar/parts/parts_config.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_manager.h"
#include "foundation/records/npc_data.h"
#include "foundation/records/player_data.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/population/npc_manager.h"
#include "npc/spawners/police_manager.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "player/actions/action_handler.h"
#include "player/actions/action_stay_action.h"
#include "player/facilities/stay_point.h"
#include "player/stats/status_manager.h"

namespace {

using ActionMode = BehaviourMotor::ActionMode;

int RandomStyle(NpcData::Sex sex) {
  return sex == NpcData::Sex::FEMALE ? Random::Between(0, 36) : Random::Between(6, 24);
}

Color RandomHairColor() {
  return {Random::Between(0, 256) / 255.0f, Random::Between(0, 256) / 255.0f,
          Random::Between(0, 256) / 255.0f, 1};
}

void RestylePlayer(Object& player) {
  PlayerData& look = PlayerData::playerData;
  const NpcData::Sex sex = player.Get<PlayerManager>()->playerData->sex;
  // The loop starts with the old style still in place, so it draws at least once, and it repeats
  // until the style differs. An NPC may draw the same one again.
  for (const int old = look.hair_OP; look.hair_OP == old;) look.hair_OP = RandomStyle(sex);
  look.hair = kNoPart;
  look.hairColor = RandomHairColor();
  const auto parts = player.Get<PartsConfig>();
  parts->StartRoutine(parts->HairChangeOnly());
  if (PoliceManager::spawn.Value() > 0) Manager<PoliceManager>()->Escape();
}

void RestyleNpc(Object& npc) {
  NpcManager& look = *npc.Get<NpcManager>();
  look.hairOP = RandomStyle(look.npcData->sex);
  look.hair = kNoPart;
  look.hairColor = RandomHairColor();
  npc.SendUp("NpcPartsSetting");
}

/// Still in the chair, and not knocked out of it or called away.
bool IsSeated(const Object& customer) {
  if (const auto npc = customer.Get<NpcBehaviour>()) return npc->actionMode == ActionMode::STAY;
  const auto input = customer.Get<kThirdPersonInput>();
  return input && input->inputMode == kThirdPersonInput::InputMode::GETIN;
}

bool IsAtWork(const NpcBehaviour& hairdresser) {
  const ActionMode mode = hairdresser.actionMode;
  return hairdresser.behaviourMode == BehaviourMotor::BehaviourMode::DEFAULT &&
         (mode == ActionMode::IDLE || mode == ActionMode::MOVE || mode == ActionMode::STAY);
}

}  // namespace

bool SalonPoint::HasHairdresser() const {
  return hairdresser && hairdresser->Active() &&
         hairdresser->Get<NpcBehaviour>()->actionMode != ActionMode::DIE;
}

// Needs a hairdresser to be set, which HasHairdresser tells. A customer who comes while she is
// busy still gets the chair, but no call is made.
void SalonPoint::Receive(Object& customer) {
  target = customer;
  const auto salon = hairdresser->Get<SalonHandler>();
  // While she is carried, or lies knocked down, she has lost the tag and cannot come.
  if (salon->inAction || !hairdresser->HasTag("NPC")) return;
  salon->inAction = true;
  hairdresser->Get<NpcBehaviour>()->Resume();
}

void SalonPoint::Release() {
  const Ref<Object> customer = std::exchange(target, nullptr);
  Get<UseObject>()->inUse = false;
  if (!customer) return;
  // Read before anything below changes the mode, since only someone still seated is stood up. An
  // NPC who was called away may get the trigger collider back but is not resumed.
  const bool seated = IsSeated(*customer);
  if (const auto npc = customer->Get<NpcBehaviour>()) {
    if (npc->Enabled() && customer->HasTag("NPC")) npc->triggerCollider->SetEnabled(true);
    if (!seated) return;
    npc->FadeToRest();
    npc->Resume();
  } else if (const auto player = customer->Get<ActionHandler>(); player && seated) {
    player->UpdateInputMode(kThirdPersonInput::InputMode::NORMAL);
    player->Pose("None");
    player->isStayName = StayPoint::AnimName::None;
  }
}

void SalonPoint::OnFrame() {
  if (!target) return;
  const bool served = HasHairdresser() && IsAtWork(*hairdresser->Get<NpcBehaviour>());
  if (served && IsSeated(*target)) return;

  // A cut that was broken off gives the player the fee back.
  if (target->HasTag("Player")) StatusManager::money.Add(ActionStayAction::kSalonFee);
  if (const auto salon = hairdresser ? hairdresser->Get<SalonHandler>() : nullptr) {
    // While she is at work, the hairdresser is reset only if this was the customer she was
    // serving, so that somebody leaving one chair does not break off a cut at another.
    if (!served || salon->target == target) {
      salon->target = nullptr;
      salon->inAction = false;
    }
  }
  Release();
}

void SalonHandler::FinishHaircut() {
  const Ref<Object> customer = std::exchange(target, nullptr);
  inAction = false;
  if (!customer) return;
  for (const Ref<SalonPoint>& chair : salonPoint) {
    // An empty chair is released too, which clears only its inUse mark.
    if (!chair->target || chair->target == customer) chair->Release();
  }
  if (customer->HasTag("Player")) RestylePlayer(*customer);
  if (customer->HasTag("NPC")) RestyleNpc(*customer);
}
