#pragma once

#include "platform/scene/object.h"

/// Shakes its object about its resting pose, less with each swing.
class Vibration : public Component {
 public:
  bool vibrateOnAwake = true;
  Vec3 startingShakeDistance;
  /// Its x, y and z are what swings.
  Quat startingRotationAmount;
  float shakeSpeed = 60;  // radians of phase a second
  float decreaseMultiplier = 0.5f;
  int numberOfShakes = 8;
  bool shakeContinuous = false;

  void StartShaking();
  void StartShaking(Vec3 distance, Quat rotation, float speed, float diminish, int shakes);
  void StartShakingRandom(float minDistance, float maxDistance, float minRotationAmount,
                          float maxRotationAmount);
  void StopShaking();

  void OnWake() override;

 private:
  Routine Shake();
  void RememberRest();

  Vec3 actualStartingShakeDistance;
  Quat actualStartingRotationAmount;
  float actualShakeSpeed = 0;
  float actualDecreaseMultiplier = 0;
  int actualNumberOfShakes = 0;
  Vec3 originalPosition;
  Quat originalRotation;
  Routine shaking_;
};
