/*
 * Switches an NPC between its modes and handles the items it carries. BehaviourUpdate turns all
 * mode components off, and UpdateAction then turns on the one that fits the new mode. Init must
 * run before either, since it fetches the components they use. Items are fixed to a bone with
 * physics off, and DropItem gives them back to the world. Some methods are also reached by name,
 * through OnMessage.
 */
#include "npc/behaviour/behaviour_motor.h"

#include "avatar/network_player.h"
#include "combat/damage/damage_handler.h"
#include "combat/melee/attack_handler.h"
#include "foundation/records/item_data.h"
#include "foundation/records/npc_data.h"
#include "interface/labels/operation_text.h"
#include "npc/modes/npc_action.h"
#include "npc/modes/npc_idle.h"
#include "npc/modes/npc_move.h"
#include "npc/population/npc_manager.h"
#include "npc/talk/npc_talk.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "player/items/item.h"

namespace {

constexpr float kFadeSeconds = 0.3f;

/// Items know three grips for NPCs; every other character type borrows the first.
int GripIndex(const Object& npc) {
  // The index is used on the item's pos and rot, so those need an entry for each uniform type.
  const auto figure = npc.Get<NetworkPlayer>();
  return figure->IsUniformModel() ? IndexOf(figure->charaType) : 0;
}

}  // namespace

void BehaviourMotor::Init() {
  agent = Get<NavAgent>();
  animator = Get<Animator>();
  rg = Get<RigidBody>();
  npcIdle = Get<NpcIdle>();
  npcTalk = Get<NpcTalk>();
  npcMove = Get<NpcMove>();
  npcManager = Get<NpcManager>();
  npcTell = Get<NpcTell>();
  npcAction = Get<NpcAction>();
  npcAttack = Get<NpcAttack>();
  attackHandler = Get<AttackHandler>();

  myCollisionRadius = 0.5f;
  const float range = myCollisionRadius + targetCollisionRadius + attackDistanceThreshold;
  // Kept squared to be compared with SqrDistanceToTarget without a square root. A sum of 2, for
  // instance, is stored as 4.
  sqrAttackRange = range * range;
}

void BehaviourMotor::BehaviourUpdate(ActionMode mode, BehaviourMode bMode) {
  // An inactive NPC ignores the call altogether and keeps its old modes.
  if (!Owner().ActiveSelf()) return;
  npcMove->SetEnabled(false);
  npcTalk->SetEnabled(false);
  npcTell->SetEnabled(false);
  npcAction->SetEnabled(false);
  npcIdle->SetEnabled(false);
  npcAttack->SetEnabled(false);

  // Nothing else stands up somebody who is called away from a shelter.
  const bool getsUp = actionMode == ActionMode::DOWN && mode != ActionMode::DOWN;
  if (getsUp && animator->InState(NameOf(AnimName::IsDucking), actionLayer)) FadeToRest();

  behaviourMode = bMode;
  GiveWay(bMode == BehaviourMode::FOLLOW && mode != ActionMode::POSE);
  UpdateAction(mode);
}

// A ring of followers must not wall the player in.
void BehaviourMotor::GiveWay(bool giveWay) {
  agent->givesWay = giveWay;
  // A reference, so the assignment below changes the collider's own mask. Only the Player layer is
  // added or taken out; other exclusions stay.
  LayerMask& unfelt = Get<CapsuleCollider>()->excludeLayers;
  unfelt = giveWay ? unfelt.With(Layer::Player) : unfelt.Without(Layer::Player);
}

// Switches on the component for a mode but does not switch off the others; BehaviourUpdate does
// that beforehand.
void BehaviourMotor::UpdateAction(ActionMode mode) {
  // Or whoever has posed once would never again keep step when led by the hand.
  if (std::exchange(actionMode, mode) == ActionMode::POSE) SetEnabled(true);
  if (mode == ActionMode::DIE) return SetEnabled(false);
  // With no health left the new mode is recorded, but no mode component is started.
  if (npcManager->npcData->hp == 0) return;

  switch (mode) {
    case ActionMode::IDLE:
      return npcIdle->SetEnabled(true);
    case ActionMode::MOVE:
      return npcMove->SetEnabled(true);
    case ActionMode::TALK:
      return npcTalk->SetEnabled(true);
    case ActionMode::TELL:
      return npcTell->SetEnabled(true);
    case ActionMode::ACTION:
      return npcAction->SetEnabled(true);
    case ActionMode::ATTACK:
      return npcAttack->SetEnabled(true);
    case ActionMode::POSE:
      // This turns off the motor itself. It comes back on when the next mode is set, by the
      // exchange above.
      SetEnabled(false);
      isGround = false;
      return;
    default:
      return;
  }
}

// Gives false only when the hand or right shoulder is already taken. The new item is then
// destroyed, so the caller must not go on using it.
bool BehaviourMotor::ItemPickUp(Ref<Object> item) {
  using enum ItemData::HandType;
  Item& carried = *item->Get<Item>();
  const ItemData::HandType hand = carried.itemData->handType;
  if (hand == ONE_HAND || hand == SHOULDER_R) {
    // A reference to the manager's own field, so the assignment further down records the item
    // there.
    Ref<Object>& slot = hand == ONE_HAND ? npcManager->pickupHandR : npcManager->pickupShoulderR;
    if (slot) {
      Destroy(item);
      return false;
    }
    Attach(carried, hand == ONE_HAND ? *handR : *spine);
    slot = item;
  }
  Immobilise(carried);
  return true;
}

// Fixes an item to the body without asking whether the place is free. Only with inHand does the
// manager record it; otherwise the item is worn but no slot refers to it. The result is false only
// for an empty reference.
bool BehaviourMotor::StartEquip(Ref<Object> item, bool inHand) {
  using enum ItemData::HandType;
  if (!item) return false;
  Item& carried = *item->Get<Item>();
  const ItemData::HandType hand = carried.itemData->handType;
  if (hand == ONE_HAND) {
    Attach(carried, *handR);
    if (inHand) npcManager->pickupHandR = item;
  } else if (hand == SHOULDER_L || hand == SHOULDER_R) {
    Attach(carried, *spine);
    Ref<Object>& slot =
        hand == SHOULDER_L ? npcManager->pickupShoulderL : npcManager->pickupShoulderR;
    if (inHand) slot = item;
  }
  Immobilise(carried);
  return true;
}

// Undoes what Attach and Immobilise did: the collider becomes solid again, the parent is cleared
// and the body moves freely. The manager's slots are not touched here.
void BehaviourMotor::DropItem(Ref<Object> item) {
  Item& dropped = *item->Get<Item>();
  if (dropped.col) dropped.col->SetTrigger(false).SetEnabled(true);
  item->SetParent(nullptr);
  dropped.rg->SetKinematic(false);
  item->SetTag("Item");
  item->SetLayer(Layer::Object);
  // Set after the parent is cleared, 1.5 units up from the NPC's origin, so the item falls from
  // there.
  item->SetPosition(Owner().Position() + Owner().Up() * 1.5f);
}

void BehaviourMotor::Attach(Item& item, Object& bone) {
  const int grip = GripIndex(Owner());
  // The parent comes first, because the pose that follows is relative to the bone.
  item.Owner().SetParent(bone, Object::Keep::kLocalPose);
  item.Owner().SetLocalPose(item.pos[grip], Euler(item.rot[grip]));
}

void BehaviourMotor::Immobilise(Item& item) {
  item.rg->SetKinematic(true);
  // All colliders go off, so that a carried item does not push its bearer or others.
  for (const auto& collider : item.Owner().GetAll<Collider>()) collider->SetEnabled(false);
}

void BehaviourMotor::EndBackwards() {
  // Set first, so that UpdateAction starts no further mode and NpcDie receives a health of 0.
  npcManager->npcData->hp = 0;
  FadeToRest();
  const auto damage = Get<DamageHandler>();
  damage->knockPower = 5;
  damage->NpcDie(npcManager->npcData->hp);
}

void BehaviourMotor::EndTobibako() {
  FadeToRest();
  // Root motion ends before the agent is switched on, so that animation and navigation do not both
  // move the body.
  animator->applyRootMotion = false;
  triggerCollider->SetEnabled(true);
  agent->SetEnabled(true);
  Resume();
}

void BehaviourMotor::Say(std::string jpn, std::string eng) {
  operationText->Say(std::move(jpn), std::move(eng));
}

void BehaviourMotor::FadeTo(std::string_view state) {
  animator->CrossFade(state, kFadeSeconds, actionLayer);
}

void BehaviourMotor::FaceTarget() {
  if (!target) return;
  const Vec3 toward = Flat(target->Position() - Owner().Position());
  // Directly above or below the target no direction is left once the height is dropped, and a
  // rotation cannot be built from a zero vector.
  if (toward == Vec3()) return;
  Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(toward), 0.1f * Time::Now()));
}

// Includes the difference in height. The target must be set, as there is no null test here like
// the one in FaceTarget.
float BehaviourMotor::SqrDistanceToTarget() const {
  return LengthSquared(target->Position() - Owner().Position());
}

NpcData& BehaviourMotor::Record() const { return *npcManager->npcData; }

// Ties message names to methods, so senders must spell them exactly like this. An UpdateAction
// that arrives this way skips the switching off done in BehaviourUpdate.
void BehaviourMotor::OnMessage(const Message& message) {
  message.Route("UpdateAction", this, &BehaviourMotor::UpdateAction);
  message.Route("EndBackwards", this, &BehaviourMotor::EndBackwards);
  message.Route("EndTobibako", this, &BehaviourMotor::EndTobibako);
}
