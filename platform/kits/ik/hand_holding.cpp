#include "platform/kits/ik/hand_holding.h"

#include "platform/kits/ik/full_body_ik.h"

void HandHolding::Animate() {
  if (!rightHandChar || !leftHandChar) return;
  const Ref<Object> rightWrist = rightHandChar->Reference(Bone::RightHand);
  const Ref<Object> leftWrist = leftHandChar->Reference(Bone::LeftHand);
  if (!rightWrist || !leftWrist) return;
  rightHandChar->rightHand.target = rightHandTarget;
  leftHandChar->leftHand.target = leftHandTarget;

  // Both arms swing in the clips, against each other, so their middle hangs nearly still.
  Owner().SetPose(Lerp(rightWrist->Position(), leftWrist->Position(), 0.5f),
                  rightHandChar->Owner().Rotation());
}
