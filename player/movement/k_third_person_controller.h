#pragma once

#include "player/movement/k_third_person_animator.h"

/// What the player's body can be told to do.
class kThirdPersonController : public kThirdPersonAnimator {
 public:
  void OnStart() override;

  virtual void Sprint(bool on) { isSprinting = on; }
  virtual void Walk(bool on) { isWalk = on; }
  virtual void Strafe();
  virtual void Jump();
  virtual void Crouch();
  virtual void FlyUp();
  virtual void FlyDown();
  /// Clears the flight flags and gives the body its weight back.
  void EndFlight();
  virtual void RotateWithAnotherTransform(const Object& reference);
};
