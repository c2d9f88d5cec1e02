/*
 * Puts another figure into the player's hold and takes it out again, over the shoulder, in the
 * arms or by the hand. `carry`, `dakko` and `holdHand` each name who is held in that way, and a
 * release empties its field before it touches the body. The two routines copy the selected object
 * or talk partner first, wait one frame, and set the field only near their end. The releases
 * therefore need a hold that has been completed.
 */
#include "avatar/look/dot.h"
#include "combat/body/ragdoll_manager.h"
#include "npc/behaviour/npc_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/kits/ik/full_body_ik.h"
#include "platform/kits/ik/hand_holding.h"
#include "platform/kits/ik/hand_poser.h"
#include "player/actions/action_handler.h"
#include "player/actions/carry_handler.h"
#include "player/actions/prompt.h"
#include "player/items/pick_up_handler.h"
#include "player/movement/k_third_person_controller.h"

namespace {

/// Joins one hand of a figure to `grip`; a null one lets go.
void SetGrip(FullBodyIk& ik, Bone hand, Ref<Object> grip) {
  // A null grip doubles as the off switch: the poser, the effector weights and the whole IK go off
  // together.
  const bool holding = static_cast<bool>(grip);
  if (const Ref<HandPoser> poser = ik.Reference(hand)->Get<HandPoser>()) {
    poser->poseRoot = grip;
    poser->SetEnabled(holding);
  }
  FullBodyIk::Effector& effector = hand == Bone::RightHand ? ik.rightHand : ik.leftHand;
  effector.positionWeight = effector.rotationWeight = holding ? 1 : 0;
  effector.maintainRelativePositionWeight = effector.positionWeight;
  ik.SetEnabled(holding);
}

/// Gives a figure back its own way of moving, and returns that controller. AOI has the shared one.
std::shared_ptr<AnimatorController> RestoreController(Object& figure, const std::string& prefix) {
  const NetworkPlayer::CharaType type = figure.Get<NetworkPlayer>()->charaType;
  if (type == NetworkPlayer::CharaType::AOI) return nullptr;
  auto own = Assets::Load<AnimatorController>(prefix + NameOf(type) + "_OverrideController");
  if (own) figure.Get<Animator>()->SetController(own);
  return own;
}

/// A body that leaves the player's spine comes away tilted.
void DetachUpright(Object& body) {
  // Only the heading survives, because Flat drops the vertical part of the forward direction and
  // with it the tilt.
  body.SetParent(nullptr);
  body.SetRotation(LookRotation(Flat(body.Forward())));
}

}  // namespace

Routine ActionHandler::RagdollCarry() {
  // `col` may be any part of the body, such as the head, so the root is what gets carried. It is
  // kept in a local because the selection can change during the wait below.
  const Ref<Object> body = col->Root();
  body->Get<RagdollManager>()->ActivateRagdoll(false);
  HidePrompt();
  co_await NextFrame();

  body->SetParent(Get<PickUpHandler>()->spine);
  body->Get<CarryHandler>()->Carry(body->Get<NetworkPlayer>()->charaType);
  CarryPose("IsCarry");
  carry = body;
}

// Needs somebody in `carry`. The ragdoll is switched on last, so that the fall starts from
// `position` and not from the shoulder.
void ActionHandler::DropCarried(Vec3 position) {
  const Ref<Object> body = std::exchange(carry, nullptr);
  DetachUpright(*body);
  body->SetPosition(position);
  body->Get<RagdollManager>()->ActivateRagdoll(true);
  CarryPose("None");
}

Ref<Object> ActionHandler::ReleaseDakko() {
  // `dakko` is null from here on, so callers that still need the figure must use the returned
  // reference.
  const Ref<Object> npc = std::exchange(dakko, nullptr);
  CarryPose("None");
  DetachUpright(*npc);
  npc->Get<NpcBehaviour>()->FadeToRest();
  npc->Get<RagdollManager>()->OnPappet(false);
  return npc;
}

void ActionHandler::EndHoldOn(Ref<Object> npc) {
  // A null `npc` would equal an empty `dakko` or `holdHand` and start a release with nobody to
  // release.
  if (!npc) return;
  if (dakko == npc) ReleaseDakko();
  if (holdHand == npc) ReleaseHand();
}

Routine ActionHandler::HoldHand() {
  // Copied before the wait, since TalkEnd clears `target`.
  const Ref<Object> partner = target;
  if (holdHand) ReleaseHand();
  PickUpHandler& hands = *Get<PickUpHandler>();
  hands.slotNum = PickUpHandler::kPairSlot;
  hands.EquipChange();
  co_await NextFrame();

  NpcBehaviour& npc = *partner->Get<NpcBehaviour>();
  dot->SetEnabled(false);
  npc.dot->SetEnabled(false);

  handsTarget = Assets::Template(handsTargetName)->Copy(Owner().Position() + Owner().Up(), {});
  HandHolding& joined = *handsTarget->Get<HandHolding>();
  joined.rightHandChar = fullBodyBipedIK;
  joined.leftHandChar = npc.fullBodyBipedIK;
  joined.SetEnabled(true);
  SetGrip(*fullBodyBipedIK, Bone::RightHand, joined.rightHandTarget);
  SetGrip(*npc.fullBodyBipedIK, Bone::LeftHand, joined.leftHandTarget);

  holdHand = partner;
  npc.holdHand = true;
  npc.kTpc = kTpc;
  npc.BehaviourUpdate(BehaviourMotor::ActionMode::GETON, BehaviourMotor::BehaviourMode::FOLLOW);
  partner->Get<RagdollManager>()->OnPappet(true);
  // The partner stands half a unit to the player's right, which suits the joined hands: the
  // player's right and the partner's left.
  partner->SetPose(Owner().Position() + Owner().Right() * 0.5f, Owner().Rotation());
  partner->SetParent(Owner());

  // Both walk the same way, so that their arms swing together.
  overrideAnimator.clear();
  // If the shared controller does not load, both keep the controllers they have and the hands are
  // joined all the same.
  if (const auto shared = Assets::Load<AnimatorController>("Base_AOI_B01")) {
    animator->SetController(shared);
    npc.animator->SetController(shared);
    runtimeAnimator.push_back(shared);
  }
}

// Undoes HoldHand and needs a partner in `holdHand`. Both grips are let go before the joining
// object, which supplies their targets, is destroyed.
void ActionHandler::ReleaseHand() {
  const Ref<Object> partner = std::exchange(holdHand, nullptr);
  NpcBehaviour& npc = *partner->Get<NpcBehaviour>();
  SetGrip(*fullBodyBipedIK, Bone::RightHand, nullptr);
  SetGrip(*npc.fullBodyBipedIK, Bone::LeftHand, nullptr);
  npc.holdHand = false;
  partner->Get<RagdollManager>()->OnPappet(false);
  partner->SetParent(nullptr);
  Destroy(handsTarget);

  runtimeAnimator.clear();
  // AOI yields null and adds nothing. The list shares ownership of the loaded controllers until
  // the next HoldHand empties it.
  if (auto own = RestoreController(Owner(), "Player_")) overrideAnimator.push_back(own);
  if (auto own = RestoreController(*partner, "NPC_")) overrideAnimator.push_back(own);
  npc.Resume();
}
