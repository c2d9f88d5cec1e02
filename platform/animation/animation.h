#pragma once

#include "platform/scene/object.h"

/// A component with work in the frame's animation phase. A subclass that overrides OnEnabled or
/// OnDisabled calls these too.
class Animated : public Component {
 public:
  /// Each step sees the result of those before it.
  enum class Step { kClips, kIkTargets, kLimbs, kDetails, kSprings };

  explicit Animated(Step step) : step_(step) {}

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Animation;

  virtual void Animate() = 0;

  Step step_;
};

/// The frame's animation phase.
class Animation {
 public:
  static void Advance();
};
