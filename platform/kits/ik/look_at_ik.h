#pragma once

#include <array>

#include "platform/animation/animation.h"

/// Turns a figure's eyes to a target, and its head part of the way.
class LookAtIk : public Animated {
 public:
  Ref<Object> target;
  float headWeight = 0.55f;
  float maxEyeAngle = 14;  // degrees

  LookAtIk() : Animated(Step::kDetails) {}

  /// The left eye bone and the right one; null for a figure without them.
  std::array<Ref<Object>, 2> Eyes();

 private:
  void Animate() override;

  std::array<Ref<Object>, 2> eyes_;
};
