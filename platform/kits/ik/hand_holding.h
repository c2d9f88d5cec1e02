#pragma once

#include "platform/animation/animation.h"

class FullBodyIk;

/// Keeps its object between the hands of two figures who walk side by side, and makes its two
/// targets those of their hand effectors.
class HandHolding : public Animated {
 public:
  /// Gives the right hand.
  Ref<FullBodyIk> rightHandChar;
  Ref<FullBodyIk> leftHandChar;
  /// Children of this object, and the pose roots for the two hands' posers.
  Ref<Object> rightHandTarget;
  Ref<Object> leftHandTarget;

  HandHolding() : Animated(Step::kIkTargets) {}

 private:
  void Animate() override;
};
