/*
 * Works after the animator has posed the figure, and skips frames without a fresh pose, so that no
 * turn is added on top of the last one. Both shoulders give way first, as that moves the arms'
 * roots, and then each limb with a target is handed to the skeleton to reach for it.
 */
#include "platform/kits/ik/full_body_ik.h"

#include "platform/animation/animator.h"

namespace {

constexpr float kMaxShoulderGive = 25;  // degrees

}  // namespace

Ref<Object> FullBodyIk::Reference(Bone bone) { return Bones()[bone]; }

const Skeleton& FullBodyIk::Bones() {
  if (const Ref<Animator> animator = Get<Animator>()) return animator->Bones();
  // Without an animator the figure's own skeleton is bound on first use and kept.
  if (!skeleton_.Bound()) skeleton_.Bind(Owner());
  return skeleton_;
}

void FullBodyIk::Animate() {
  if (!FreshlyPosed(Owner())) return;
  Stretch(Bone::RightShoulder, Bone::RightHand, rightHand);
  Stretch(Bone::LeftShoulder, Bone::LeftHand, leftHand);
  // The right hand goes first, as the left one's target often hangs from it.
  Solve(Limb::kRightHand, rightHand);
  Solve(Limb::kLeftHand, leftHand);
  Solve(Limb::kLeftFoot, leftFoot);
  Solve(Limb::kRightFoot, rightFoot);
}

void FullBodyIk::Solve(Limb limb, const Effector& effector) {
  const Ref<Object>& target = effector.target;
  if (!target) return;
  Bones().Reach(limb, {target->Position(), target->Rotation(), effector.positionWeight,
                       effector.rotationWeight});
}

void FullBodyIk::Stretch(Bone shoulder, Bone hand, const Effector& effector) {
  const float weight = effector.positionWeight * effector.maintainRelativePositionWeight;
  const Ref<Object> wrist = Reference(hand);
  if (weight <= 0 || !effector.target || !wrist) return;

  const Vec3 elbow = wrist->Parent()->Position();
  const Vec3 joint = wrist->Parent()->Parent()->Position();
  const Vec3 target = effector.target->Position();
  // The length of the arm when straight; a target within it leaves the shoulder alone.
  const float reach = Distance(joint, elbow) + Distance(elbow, wrist->Position());
  const float shortfall = Distance(joint, target) - reach;
  if (shortfall <= 0) return;

  Object& bone = *Reference(shoulder);
  // With a reach of 0.55, a target 0.65 away and a weight of 0.5, the joint should come 0.05
  // nearer.
  const Vec3 wanted = MoveTowards(joint, target, shortfall * weight);
  const Quat turn = RotationBetween(joint - bone.Position(), wanted - bone.Position());
  bone.SetRotation(RotateTowards(Quat(), turn, kMaxShoulderGive) * bone.Rotation());
}
