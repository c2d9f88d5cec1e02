#pragma once

#include "platform/animation/animation.h"
#include "platform/animation/skeleton.h"

/// Pins a figure's hands and feet to objects after its animator has posed it.
class FullBodyIk : public Animated {
 public:
  /// The target stands for the wrist or the ankle, and its rotation for that bone's.
  struct Effector {
    Ref<Object> target;
    float positionWeight = 0;
    float rotationWeight = 0;
    /// How far the shoulder gives when the target is beyond the arm's reach.
    float maintainRelativePositionWeight = 0;
  };

  Effector leftHand;
  Effector rightHand;
  Effector leftFoot;
  Effector rightFoot;

  FullBodyIk() : Animated(Step::kLimbs) {}

  /// One of the figure's bones, also while this is disabled; null when it has none.
  Ref<Object> Reference(Bone bone);
  Ref<Object> Head() { return Reference(Bone::Head); }

 private:
  void Animate() override;
  const Skeleton& Bones();
  void Solve(Limb limb, const Effector& effector);
  void Stretch(Bone shoulder, Bone hand, const Effector& effector);

  Skeleton skeleton_;
};
