#pragma once

#include "platform/animation/animation.h"

/// On a hand bone: gives the fingers the local rotations of a model hand's.
class HandPoser : public Animated {
 public:
  /// Its descendants are matched with the hand's by name.
  Ref<Object> poseRoot;

  HandPoser() : Animated(Step::kDetails) {}

 private:
  void Animate() override;
};
