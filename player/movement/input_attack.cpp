// The part of kThirdPersonInput that deals with what the hands hold.

#include "combat/guns/aim_handler.h"
#include "combat/melee/attack_handler.h"
#include "foundation/records/setup_data.h"
#include "platform/animation/animator.h"
#include "platform/kits/ik/full_body_ik.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/render/camera.h"
#include "player/actions/action_handler.h"
#include "player/movement/k_third_person_controller.h"
#include "player/movement/k_third_person_input.h"

namespace {

using LocomotionType = kThirdPersonMotor::LocomotionType;
using MotionType = ItemData::MotionType;

constexpr float kAutoAimRange = 2;
constexpr LayerMask kTargetLayers{Layer::NPC, Layer::Enemy, Layer::HitBox};

// Skips empty names, so a motion that lacks an idle or attack flag can go through the same calls.
void SetFlag(Animator& animator, const std::string& name, bool on) {
  if (!name.empty()) animator.SetBool(name, on);
}

}  // namespace

// Fists count as free hands, as does the passing EMPTY_HANDS state.
bool kThirdPersonInput::HandsAreFree() const {
  const MotionType motion = motionSelectedValue.Value();
  return motion == MotionType::DEFAULT || motion == MotionType::EMPTY_HANDS;
}

bool kThirdPersonInput::HoldsRifle() const {
  return motionSelectedValue.Value() == MotionType::RIFLE_ATK;
}

// Brings animator flags, strafing, IK and aim into line with motionSelectedValue, which must
// already hold the new type.
void kThirdPersonInput::ChangeMotionType() {
  cc->locomotionType = LocomotionType::FreeWithStrafe;
  // Only letting go of "X" with the rifle in hand would end the strafing otherwise.
  if (!HoldsRifle()) cc->isStrafing = false;
  const auto found =
      std::ranges::find(attackMotionList, motionSelectedValue.Value(), &AttackMotion::motionType);
  // A type that is not in the list gets a default AttackMotion instead of keeping the previous
  // one.
  nowAttackMotion = found == attackMotionList.end() ? AttackMotion() : *found;
  // Everything is cleared before the new idle flag is set. Two entries may share a flag name, and
  // clearing afterwards would switch the new one off again.
  for (const AttackMotion& motion : attackMotionList) {
    SetFlag(*cc->animator, motion.idleName, false);
    SetFlag(*cc->animator, motion.attackName, false);
  }
  SetFlag(*cc->animator, nowAttackMotion.idleName, true);

  if (HandsAreFree()) {
    // Held hands and handlebars are placed by the IK, so it must keep running for them.
    const bool handsPlaced = actionHandler->holdHand || inputMode == InputMode::ROAD_BIKE;
    if (!handsPlaced) Get<FullBodyIk>()->SetEnabled(false);
    Get<AimHandler>()->SetEnabled(false);
  } else if (HoldsRifle()) {
    // Other weapons take neither branch and leave the aim as PickUpHandler::Arm set it.
    Get<AimHandler>()->SetEnabled(true);
  }
}

void kThirdPersonInput::AttackInput() {
  if (!cc->isGrounded || cc->isCrouching || cc->isSwim || cc->isVehicle) return;
  if (!SetupData::setupData.attack) return;
  const bool attacking = TouchControls::Held("X");
  if (attacking) {
    SearchTarget();
  } else {
    attackHandler->isAttack = false;
  }
  SetFlag(*cc->animator, nowAttackMotion.attackName, attacking);
  // Other weapons are done here. The rifle strafes exactly as long as "X" is held, which also
  // makes RotateWithCamera turn the player with the view.
  if (!HoldsRifle()) return;
  cc->isStrafing = attacking;
  cc->locomotionType = attacking ? LocomotionType::OnlyStrafe : LocomotionType::FreeWithStrafe;
}

// Turns a standing player towards the nearest target in sight. Any movement input takes
// precedence, so the aim never fights the steering.
void kThirdPersonInput::SearchTarget() {
  if (cc->input != Vec2()) return;
  const Vec3 position = Owner().Position();
  const QueryFilter others =
      QueryFilter(kTargetLayers, QueryFilter::kWithTriggers).Ignoring(Owner());
  std::optional<Vec3> nearest;
  for (const Ref<Collider>& collider : Physics::OverlapSphere(position, kAutoAimRange, others)) {
    const Vec3 there = collider->Owner().Position();
    // Somebody's senses reach much further than their body.
    if (collider->IsTrigger() && collider->Owner().GetLayer() != Layer::HitBox) continue;
    // Both ends are raised by kUp, so that the floor between the two positions does not count as
    // cover.
    if (Physics::Linecast(there + kUp, position + kUp, Layer::Default)) continue;
    // Distances of 1.8, 0.9 and 1.2 leave the second; on a tie the first one found stays.
    if (!nearest || Distance(there, position) < Distance(*nearest, position)) nearest = there;
  }
  // A target straight above or below has no horizontal direction to turn to.
  if (!nearest || Flat(*nearest - position) == Vec3()) return;
  const Quat facing = LookRotation(Flat(*nearest - position));
  Owner().SetRotation(Slerp(Owner().Rotation(), facing, Time::Now() * 0.1f));
}

void kThirdPersonInput::OnAnimatorIk() {
  // `cc` is tested first because the later conditions go through it.
  if (!cc || !HoldsRifle() || !cc->isGrounded) return;
  if (!cc->animator->GetBool(nowAttackMotion.attackName)) return;
  const Object& camera = Camera::Main()->Owner();
  // While the rifle attack flag is set, the head follows a point far along the camera's view fully
  // and the body by less than a third.
  cc->animator->SetLookGoal({.point = camera.Position() + camera.Forward() * 100.0f,
                             .weight = 1,
                             .bodyWeight = 0.3f,
                             .headWeight = 1,
                             .clamp = 0.5f});
}
