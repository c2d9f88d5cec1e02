#pragma once

#include "platform/scene/object.h"

/// Launches a body at the speed that would carry it from this object to a target.
class ThrowingScript : public Component {
 public:
  Vec3 targetposition;
  /// Multiplies the launch speed.
  float xSpeed = 1;
  /// It has a rigid body, or is a ragdoll.
  Ref<Object> throwingObject;
  float throwingAngle = 45;  // degrees above the horizon

  /// Fills the three fields above the angle in, and throws.
  void Throw(Object& thrown, Vec3 target, float speedFactor);
  void ThrowingBall();
  /// Zero when `b` cannot be reached at this angle.
  Vec3 CalculateVelocity(Vec3 a, Vec3 b, float angle) const;
};
