#pragma once

#include "platform/scene/object.h"

class LookAtIk;

/// Turns a character's eyes to whoever it deals with, while they are inside its cone of sight.
/// Users set the two targets and enable it; disabling it ends the look.
class Dot : public Component {
 public:
  Ref<LookAtIk> lookAtIK;
  /// What is tested against the cone.
  Ref<Object> target;
  /// What the eyes go to; often the head of `target`.
  Ref<Object> lookTarget;
  float sightAngle = 140;  // the cone's full opening, in degrees
  bool look = false;
  float maxDistance = kInfinity;
  Quat leftEyePos;
  Quat rightEyePos;

  bool IsVisible() const;

  void OnStart() override;
  void OnFrame() override;
  void OnDisabled() override;
};
