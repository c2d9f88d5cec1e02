#include "combat/body/ragdoll_manager.h"

#include "avatar/look/dot.h"
#include "combat/marks/blood.h"
#include "foundation/map/became_visible.h"
#include "foundation/records/npc_data.h"
#include "interface/labels/operation_text.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/population/npc_manager.h"
#include "platform/animation/animator.h"
#include "platform/kits/ik/full_body_ik.h"
#include "platform/kits/ragdoll/ragdoll_body.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace {

using NpcMode = BehaviourMotor::ActionMode;
using NpcAttitude = BehaviourMotor::BehaviourMode;

constexpr float kTimeDown = 3;  // seconds
constexpr int kDuckingLayer = 4;

}  // namespace

void RagdollManager::OnStart() { ragdollstate.mChanged.Bind(this, &RagdollManager::ChangeState); }

void RagdollManager::OnMessage(const Message& message) {
  message.Route("OnPappet", this, &RagdollManager::OnPappet);
}

bool RagdollManager::Lying() const { return ragdollBody->Ragdolled(); }

bool RagdollManager::Alive() const { return npcBehaviour->npcManager->npcData->hp > 0; }

void RagdollManager::ChangeState() {
  const State wanted = ragdollstate.Value();
  if (wanted == State::DEAD || wanted == State::DOWN) {
    // It may have been on the point of getting up.
    if (Lying() && wanted == State::DEAD) ragdollBody->SetRagdolled(true);
    if (Lying()) return;
    Fall(wanted == State::DEAD);
  } else if (wanted == State::DUCKING) {
    if (npcBehaviour->animator->InState("IsDucking", BehaviourMotor::actionLayer)) return;
    npcBehaviour->BehaviourUpdate(NpcMode::DOWN, NpcAttitude::DEFAULT);
    npcBehaviour->FadeTo("IsDucking");
    Recover(DuckingUp());
  } else if (wanted == State::REVIVAL) {
    ragdollBody->SetRagdolled(false);
    Recover(DownUp());
  }
  state = ragdollstate.Value();
}

/// Only the latest way back to the feet counts.
void RagdollManager::Recover(Routine recovery) {
  StopRoutine(recovery_);
  recovery_ = StartRoutine(recovery);
}

void RagdollManager::Fall(bool dead) {
  ragdollBody->SetRagdolled(true);
  npcBehaviour->BehaviourUpdate(dead ? NpcMode::DIE : NpcMode::DOWN, NpcAttitude::DEFAULT);
  SetLying(true);
  npcBehaviour->operationText->Owner().SetActive(false);
  npcBehaviour->animator->applyRootMotion = false;
  npcBehaviour->FadeToRest();
  npcBehaviour->dot->SetEnabled(false);
  npcBehaviour->fullBodyBipedIK->SetEnabled(false);
  if (!dead) Recover(WaitDownUp());
  ragdollstate.SetValue(State::RAGDOLL);
}

void RagdollManager::SetLying(bool lying) {
  npcBehaviour->agent->SetEnabled(!lying);
  npcBehaviour->triggerCollider->SetEnabled(!lying);
  if (becameVisible) becameVisible->ignore = lying;
  for (const Ref<BloodPlane>& plane : bloodPlanes) plane->SetEnabled(lying);
}

Routine RagdollManager::WaitDownUp() {
  co_await Seconds(kTimeDown);
  if (Alive()) ragdollstate.SetValue(State::REVIVAL);
}

Routine RagdollManager::DownUp() {
  while (Alive() && ragdollBody->Down()) co_await NextFrame();
  if (!Alive()) co_return;
  ragdollstate.SetValue(State::ALIVE);
  SetLying(false);
  npcBehaviour->SetEnabled(true);
  npcBehaviour->BehaviourUpdate(NpcMode::IDLE, NpcAttitude::ESCAPE);
}

Routine RagdollManager::DuckingUp() {
  co_await Seconds(kTimeDown);
  // The player may have talked it round meanwhile, or picked it up.
  const auto stillDucking = [this] { return Alive() && npcBehaviour->actionMode == NpcMode::DOWN; };
  if (npcBehaviour->animator->InState("IsDucking", BehaviourMotor::actionLayer)) {
    npcBehaviour->FadeToRest();
  }
  while (stillDucking() && npcBehaviour->animator->InState("Ducking", kDuckingLayer)) {
    co_await NextFrame();
  }
  co_await Seconds(0.5f);
  if (!stillDucking()) co_return;
  const bool fights = behaviourModeTmp == NpcAttitude::ATTACK;
  npcBehaviour->BehaviourUpdate(NpcMode::IDLE, fights ? NpcAttitude::ATTACK : NpcAttitude::ESCAPE);
}

void RagdollManager::OnPappet(bool isPappet) {
  // The capsule of a limp body would stand upright among its own limbs and shove them, through
  // the floor if the floor moves.
  const bool limp = isPappet || Lying();
  ragdollBody->MarkAsRagdoll(limp);
  capsuleCollider->SetEnabled(!limp);
  npcBehaviour->triggerCollider->SetEnabled(!limp);
  if (!isPappet) return;
  npcBehaviour->agent->SetEnabled(false);
  // It may have been falling when it was taken up. Whoever holds it carries it now, and with its
  // capsule off nothing would stop it from sinking out of their arms and through the ground.
  npcBehaviour->rg->SetKinematic(true);
}

void RagdollManager::ActivateRagdoll(bool flag) {
  ragdollBody->ActivateParts(flag);
  npcBehaviour->animator->SetEnabled(!flag);
  capsuleCollider->SetEnabled(false);
  ragdollBody->MarkAsRagdoll(true);
}
