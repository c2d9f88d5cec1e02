#pragma once

#include "player/movement/k_third_person_motor.h"

/// Tells the animator what the motor is doing, and sets the pace each time the animator moves.
class kThirdPersonAnimator : public kThirdPersonMotor {
 public:
  virtual void UpdateAnimator();

  void OnAnimatorMove() override;

 private:
  float GaitSpeed() const;
};
