#pragma once

#include "platform/animation/animation.h"

/// Twists a figure's spine until what it holds points at a target.
class AimIk : public Animated {
 public:
  Ref<Object> target;
  /// Its forward is brought to bear; without one, the figure's own forward from the chest.
  Ref<Object> muzzle;
  float maxAngle = 70;  // degrees

  AimIk() : Animated(Step::kIkTargets) {}

  void OnEnabled() override;

 private:
  void Animate() override;

  float weight_ = 0;
};
