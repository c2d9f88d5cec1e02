#include "platform/kits/ik/hand_holding.h"

#include "platform/kits/ik/full_body_ik.h"

namespace {

/// Where the wrist would be if its arm hung loose.
Vec3 Hanging(FullBodyIk& figure, Bone upperArm, Bone lowerArm, const Object& wrist) {
  constexpr float kStretch = 0.96f;
  const Vec3 shoulder = figure.Reference(upperArm)->Position();
  const Vec3 elbow = figure.Reference(lowerArm)->Position();
  const float length = Distance(shoulder, elbow) + Distance(elbow, wrist.Position());
  return shoulder - figure.Owner().Up() * (length * kStretch);
}

}  // namespace

void HandHolding::Animate() {
  if (!rightHandChar || !leftHandChar) return;
  const Ref<Object> rightWrist = rightHandChar->Reference(Bone::RightHand);
  const Ref<Object> leftWrist = leftHandChar->Reference(Bone::LeftHand);
  if (!rightWrist || !leftWrist) return;
  rightHandChar->rightHand.target = rightHandTarget;
  leftHandChar->leftHand.target = leftHandTarget;

  // The hands hang between the shoulders, with a little of the swing of the clips.
  constexpr float kSwing = 0.2f;
  const Vec3 hanging =
      Lerp(Hanging(*rightHandChar, Bone::RightUpperArm, Bone::RightLowerArm, *rightWrist),
           Hanging(*leftHandChar, Bone::LeftUpperArm, Bone::LeftLowerArm, *leftWrist), 0.5f);
  const Vec3 swinging = Lerp(rightWrist->Position(), leftWrist->Position(), 0.5f);
  Owner().SetPose(Lerp(hanging, swinging, kSwing), rightHandChar->Owner().Rotation());
}
