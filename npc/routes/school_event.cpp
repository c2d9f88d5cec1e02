/*
 * Listeners that act on the NPC who has reached a route point: a spoken line, a root-motion clip,
 * a change of clothes, or a bag left at or taken from a desk. They read the same event value
 * differently, as str is the spoken line for GateArrival and the clip name for OnRootClip. SetBag
 * fills the desk's bag field and GetBag empties it again.
 */
#include "npc/routes/school_event.h"

#include "avatar/network_player.h"
#include "foundation/records/npc_data.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/population/npc_manager.h"
#include "npc/routes/time_table.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "player/facilities/stay_point.h"

namespace {

int GymMesh(NetworkPlayer::CharaType type) {
  switch (type) {
    case NetworkPlayer::CharaType::AOI:
      return 3;
    case NetworkPlayer::CharaType::SATOMI:
    case NetworkPlayer::CharaType::TAICHI:
      return 4;
    default:
      return 0;
  }
}

}  // namespace

void SchoolEvent::GateArrival(const RouteBase::EventValue& value) {
  value.nb->Say(value.str, value.strEng);
}

void SchoolEvent::OnRootClip(const RouteBase::EventValue& value) {
  NpcBehaviour& npc = *value.nb;
  npc.BehaviourUpdate(BehaviourMotor::ActionMode::STAY, BehaviourMotor::BehaviourMode::DEFAULT);
  npc.triggerCollider->SetEnabled(false);
  // Off, so that the agent does not steer the body while the clip's root motion moves it.
  npc.agent->SetEnabled(false);
  npc.animator->SetEnabled(true);
  npc.animator->applyRootMotion = true;
  npc.FadeTo(value.str);
}

void SchoolEvent::UniformGym(const RouteBase::EventValue& value) {
  value.nb->npcManager->WearUniform(GymMesh(value.nb->Get<NetworkPlayer>()->charaType));
}

void SchoolEvent::UniformRetrun(const RouteBase::EventValue& value) {
  value.nb->npcManager->WearOwnClothes();
}

void DeskOption::SetBag(const RouteBase::EventValue& value) {
  if (!value.nb || !bagT) return;
  NpcManager& owner = *value.nb->npcManager;
  for (Ref<Object>* shoulder : {&owner.pickupShoulderL, &owner.pickupShoulderR}) {
    if (!*shoulder) continue;
    bag = std::exchange(*shoulder, nullptr);
    bag->SetParent(nullptr);
    bag->SetPose(bagT->Position(), bagT->Rotation());
    Scenes::Release(*bag);
  }
}

void DeskOption::GetBag(const RouteBase::EventValue& value) {
  const auto seat = Get<StayPoint>();
  if (!value.nb || !bag || !seat || !seat->Enabled() || seat->nb != value.nb) return;
  // Being seated is not enough: the NPC's own point in the current entry must be this desk.
  const auto point = value.nb->timeTable->NextRoute(value.nb->Record().pid);
  if (point && point->target == Owner()) value.nb->StartEquip(std::exchange(bag, nullptr), true);
}
