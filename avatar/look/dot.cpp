/*
 * Each frame tests the target against a cone of sight and switches the eye IK on or off to match.
 * OnStart records the resting eye rotations, which OnDisabled puts back once the IK is off.
 */
#include "avatar/look/dot.h"

#include "platform/kits/ik/look_at_ik.h"

bool Dot::IsVisible() const {
  const Vec3 offset = target->Position() - Owner().Position();
  // The cosine falls as the angle grows, so a sightAngle of 140 admits offsets less than 70
  // degrees from forward.
  return std::cos(Radians(sightAngle / 2)) < Dot3(Owner().Forward(), Normalized(offset)) &&
         Length(offset) < maxDistance;
}

void Dot::OnStart() {
  const auto [left, right] = lookAtIK->Eyes();
  if (left) leftEyePos = left->LocalRotation();
  if (right) rightEyePos = right->LocalRotation();
  SetEnabled(false);
}

void Dot::OnFrame() {
  if (!target) return;
  look = IsVisible();
  lookAtIK->SetEnabled(look);
  if (look) lookAtIK->target = lookTarget;
}

void Dot::OnDisabled() {
  target = lookTarget = nullptr;
  look = false;
  if (!lookAtIK) return;
  lookAtIK->SetEnabled(false);
  lookAtIK->target = nullptr;
  const auto [left, right] = lookAtIK->Eyes();
  if (left) left->SetLocalRotation(leftEyePos);
  if (right) right->SetLocalRotation(rightEyePos);
}
