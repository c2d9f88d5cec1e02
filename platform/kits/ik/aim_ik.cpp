/*
 * Turns spine and chest on top of the animator's pose to bring the bearing onto the target, easing
 * in over a sixth of a second.
 */
#include "platform/kits/ik/aim_ik.h"

#include "platform/animation/animator.h"

namespace {

constexpr float kEaseInRate = 6;  // weight per second

}  // namespace

void AimIk::OnEnabled() {
  Animated::OnEnabled();
  weight_ = 0;
}

void AimIk::Animate() {
  const Ref<Animator> animator = Get<Animator>();
  weight_ = MoveTowards(weight_, target ? 1 : 0, kEaseInRate * Time::Delta());
  // The turn is added to the bones' present rotation, so without a fresh pose it would pile up
  // frame after frame.
  if (!target || !animator || !animator->PosedThisFrame()) return;
  const Ref<Object> spine = animator->BoneObject(Bone::Spine);
  const Ref<Object> chest = animator->BoneObject(Bone::Chest);
  if (!chest) return;

  Vec3 bearing = muzzle ? muzzle->Forward() : Owner().Forward();
  const Object& origin = muzzle ? *muzzle : *chest;
  // The spine takes half of the turn, and the chest what is left.
  for (const auto& [bone, share] : {std::pair(spine, 0.5f), std::pair(chest, 1.0f)}) {
    const Quat whole =
        LookRotation(target->Position() - origin.Position()) * Inverse(LookRotation(bearing));
    // At full weight, 40 degrees off gives each bone 20. At 100 off, both stop at 35, half of
    // maxAngle.
    const Quat turn = RotateTowards(Quat(), Slerp(Quat(), whole, share * weight_), maxAngle / 2);
    bone->SetRotation(turn * bone->Rotation());
    // Carries the spine's turn into the bearing, so the chest makes up only the remainder.
    bearing = turn * bearing;
  }
}
