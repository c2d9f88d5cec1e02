/*
 * Keeps the player's action mode, control mode, candidates and talk partner consistent with the
 * components that carry them out. UpdateActionMode covers talks, poses and pick-ups within normal
 * control, while UpdateInputMode hands the player over to vehicles, horses or death and back. Both
 * lock movement and stow the motion type, and each has its own way of giving them back. Candidates
 * enter through SetItem, SelectItem picks `col`, and DeleteItem or TalkEnd drops it. Init must run
 * first, because the other methods use the references that it stores.
 */
#include "player/actions/action_manager.h"

#include "avatar/look/dot.h"
#include "combat/guns/aim_handler.h"
#include "combat/melee/attack_handler.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_manager.h"
#include "interface/hud/ui_manager.h"
#include "interface/labels/operation_text.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/modes/npc_action.h"
#include "npc/population/person_manager.h"
#include "npc/talk/talk_manager.h"
#include "platform/animation/animator.h"
#include "platform/kits/ik/full_body_ik.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "player/actions/prompt.h"
#include "player/items/pick_up_handler.h"
#include "player/movement/k_third_person_controller.h"
#include "vehicles/vehicle_handler.h"

namespace {

using InputMode = kThirdPersonInput::InputMode;
using MotionType = ItemData::MotionType;
using NpcMode = BehaviourMotor::ActionMode;
using NpcAttitude = BehaviourMotor::BehaviourMode;

constexpr float kPoseFade = 0.3f;    // seconds
constexpr float kTalkCoolDown = 30;  // seconds

template <class T>
void Switch(const Object& player, bool enabled) {
  // A player without this component is passed over.
  if (const Ref<T> component = player.Get<T>()) component->SetEnabled(enabled);
}

}  // namespace

void ActionManager::Init() {
  talkManager = Manager<TalkManager>();
  personManager = Manager<PersonManager>();
  animator = Get<Animator>();
  kTpc = Get<kThirdPersonController>();
  kTpi = Get<kThirdPersonInput>();
  playerManager = Get<PlayerManager>();
  capsuleCollider = Get<CapsuleCollider>();
  rg = Get<RigidBody>();
  fullBodyBipedIK = Get<FullBodyIk>();
  dot = Get<Dot>();

  // `operationText` is not fetched here, so it must be set before Init is called.
  operationText->Owner().SetActive(false);
  if (const Ref<Canvas> canvas = operationText->Get<Canvas>()) canvas->worldCamera = Camera::Main();
}

// Only TALK and ACTION lock the controls, and only IDLE undoes anything. What it undoes depends on
// the mode being left, so `actionMode` is overwritten last. Leaving STAY needs its own cleanup,
// which StayActionEnd does before it comes here.
void ActionManager::UpdateActionMode(ActionMode mode) {
  using enum ActionMode;
  if (mode == TALK || mode == ACTION) {
    kTpc->lockMovement = true;
    kTpi->SetEnabled(false);
    kTpi->StowMotionType();
  } else if (mode == IDLE) {
    if (actionMode == TALK || actionMode == TALKIDLE) TalkEnd();
    // The name is ignored when a pose ends, so this ends the tell pose as well.
    if (actionMode == ACTION) StayAction(AnimName::IsKiss, false);
    if (actionMode == TALK || actionMode == ACTION) ReleaseControls();
    if (actionMode == PICKUP) {
      dot->SetEnabled(false);
      HidePrompt();
    }
  }
  actionMode = mode;
}

void ActionManager::ReleaseControls() {
  kTpc->lockMovement = false;
  kTpi->SetEnabled(true);
  kTpi->RestoreMotionType();
}

void ActionManager::UpdateInputMode(InputMode mode) {
  using enum InputMode;
  kTpi->inputMode = mode;
  // Values outside the enum are treated as NORMAL.
  if (mode == NORMAL || IndexOf(mode) >= kEnumCount<InputMode>) return ResumeWalking();

  // Disabling this ends a talk, which hands the motion type back; so it is put aside only then.
  SetEnabled(false);
  kTpi->StowMotionType();
  Switch<PickUpHandler>(Owner(), false);
  // Only the road bike and getting in still need the vehicle handler; the other modes switch it
  // off.
  Switch<VehicleHandler>(Owner(), mode == ROAD_BIKE || mode == GETIN);
  if (mode == VEHICLE) kTpi->SetEnabled(false);
  if (mode == ROAD_BIKE) Switch<AimHandler>(Owner(), false);
  if (mode == DEAD || mode == HORSE_MOUNT || mode == HORSE_RIDE) {
    Get<AttackHandler>()->isAttack = false;
  }

  // A fall or mounting a horse keeps these flags; elsewhere they would carry crouching, swimming
  // or flying over into the new mode.
  if (mode != DEAD && mode != HORSE_MOUNT) {
    kTpc->isCrouching = kTpc->isSwim = false;
    kTpc->isFlyUp = kTpc->isFlyDown = kTpc->isFlyFoward = false;
    kTpc->UpdateAnimator();
  }
  // The road bike is the one mode here that leaves movement unlocked.
  kTpc->lockMovement = mode != ROAD_BIKE;
}

void ActionManager::ResumeWalking() {
  SetEnabled(true);
  kTpi->SetEnabled(true);
  Switch<PickUpHandler>(Owner(), true);
  Switch<VehicleHandler>(Owner(), true);
  // The stowed type is read before the next line resets it; with nothing stowed, the player gets
  // DEFAULT.
  kTpi->motionSelectedValue.SetValue(kTpi->HasStowedMotionType() ? kTpi->motionTypeTmp
                                                                 : MotionType::DEFAULT);
  kTpi->motionTypeTmp = MotionType::DEFAULT;
  kTpc->lockMovement = false;
}

void ActionManager::StandUp() {
  UpdateInputMode(InputMode::NORMAL);
  capsuleCollider->SetEnabled(true);
  // Physics takes the body over again only once its capsule is back.
  rg->SetKinematic(false);
}

// Beginning a pose locks the controls through UpdateActionMode. Ending one does not unlock them:
// that is done by UpdateActionMode(IDLE), which calls this first and then ReleaseControls.
void ActionManager::StayAction(AnimName animName, bool on) {
  Pose(on ? NameOf(animName) : "None");
  if (on) {
    UpdateActionMode(ActionMode::ACTION);
    fullBodyBipedIK->SetEnabled(false);
  }
  // With the trigger off, the sensing sphere picks up nothing new during the pose, and the
  // kinematic body is not pushed about by forces.
  triggerCollider->SetEnabled(!on);
  rg->SetKinematic(on);
}

void ActionManager::OrderFollow() {
  if (!target) return;
  NpcBehaviour& npc = *target->Get<NpcBehaviour>();
  npc.Say("いいよ", "OK");
  npc.BehaviourUpdate(NpcMode::IDLE, NpcAttitude::FOLLOW);
}

// `target` must be set before this call.
void ActionManager::OrderTell() {
  NpcBehaviour& npc = *target->Get<NpcBehaviour>();
  npc.target = Owner();
  npc.BehaviourUpdate(NpcMode::TELL, NpcAttitude::DEFAULT);
}

void ActionManager::OrderAction(BehaviourMotor::AnimName animName) {
  if (!target) return;
  NpcBehaviour& npc = *target->Get<NpcBehaviour>();
  npc.target = Owner();
  // Set before the mode changes, so that the NPC's action finds its animation already chosen.
  npc.npcAction->animName = animName;
  npc.BehaviourUpdate(NpcMode::ACTION, NpcAttitude::DEFAULT);
}

void ActionManager::OrderKill() {
  if (!target) return;
  NpcBehaviour& npc = *target->Get<NpcBehaviour>();
  npc.Say("バイバイ", "ByeBye");
  npc.Resume();
}

void ActionManager::TalkEnd() {
  if (const Ref<UIManager> hud = Manager<UIManager>()) {
    hud->talkPanel->SetActive(false);
    hud->talkButton->SetActive(false);
    hud->actionText->Owner().SetActive(false);
    hud->statusText->Owner().SetActive(false);
    hud->navigation->text.clear();
  }
  HidePrompt();
  dot->SetEnabled(false);
  target = nullptr;
  // DeleteItem takes its argument by value, so it can clear `col` and still compare against it.
  if (col) DeleteItem(col);
  lookAround_ = true;
}

void ActionManager::SetItem(Ref<Object> addItem) {
  if (std::ranges::find(itemList, addItem) == itemList.end()) itemList.push_back(addItem);
}

void ActionManager::DeleteItem(Ref<Object> deleteItem) {
  // Nothing else is selected in its place; the remaining candidates wait for the next SelectItem.
  if (std::erase(itemList, deleteItem) > 0 && col == deleteItem) col = nullptr;
}

void ActionManager::SelectItem() {
  // Objects that are gone must leave the list first, because the distance below dereferences each
  // entry. If none remain, `col` is left as it was. With candidates at 3 and 1.5 units the second
  // is selected, and on a tie the one added first.
  std::erase(itemList, nullptr);
  if (itemList.empty()) return;
  const Vec3 here = Owner().Root().Position();
  col = *std::ranges::min_element(
      itemList, {}, [&](const Ref<Object>& item) { return Distance(here, item->Position()); });
}

// Each shrink must be followed by its restore before the next one, since it overwrites the saved
// size. A capsule of 1.8 by 0.3 set to 1 by 0.2 returns to 1.8 by 0.3. A restore with nothing
// saved does nothing.
void ActionManager::ChangeColliderSize(float h, float r, bool change) {
  if (change) {
    colliderHeightTmp = capsuleCollider->Height();
    colliderRadiusTmp = capsuleCollider->Radius();
  } else if (colliderHeightTmp <= 0 || colliderRadiusTmp <= 0) {
    return;
  }
  capsuleCollider->SetHeight(change ? h : colliderHeightTmp);
  capsuleCollider->SetRadius(change ? r : colliderRadiusTmp);
}

void ActionManager::StartTalkWaltCor() {
  if (talkWait) return;
  // The end is stored as a point in time, so a routine that is begun anew waits only for the rest.
  // Started at 100, it ends at 130; resumed at 112, it waits 18 seconds.
  talkWaitEnd_ = Time::Now() + kTalkCoolDown;
  talkWaitRoutine_ = StartRoutine(TalkWaltCor());
}

Routine ActionManager::TalkWaltCor() {
  talkWait = true;
  co_await Seconds(talkWaitEnd_ - Time::Now());
  talkInterval = 0;
  talkWait = false;
}

void ActionManager::ResumeTalkWait() {
  // A set `talkWait` without a running routine means that the wait was cut short.
  if (talkWait && !talkWaitRoutine_.Running()) talkWaitRoutine_ = StartRoutine(TalkWaltCor());
}

// Poses and carrying use separate layers, so ending one with "None" leaves the other in place.
void ActionManager::Pose(std::string_view state) {
  animator->CrossFade(state, kPoseFade, actionLayer);
}

void ActionManager::CarryPose(std::string_view state) {
  animator->CrossFade(state, kPoseFade, carryLayer);
}

void ActionManager::Say(const std::string& japanese, const std::string& english) {
  operationText->Say(japanese, english);
}

void ActionManager::LookAt(Ref<Object> object, Ref<Object> face) {
  // Both targets are set before the component is switched on, so it does not start with the
  // previous ones.
  dot->target = object;
  dot->lookTarget = face;
  dot->SetEnabled(true);
}
