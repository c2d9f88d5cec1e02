/*
 * Swings an object's local pose around a remembered rest pose on a sine wave that shrinks after
 * each full cycle. The start calls store their settings in the `actual` fields, cancel a running
 * shake and launch Shake, which reads them. One routine runs at a time, and both its end and
 * StopShaking put the rest pose back.
 */
#include "combat/explosions/vibration.h"

#include "platform/core/random.h"

namespace {

Vec3 RandomVector(float low, float high) {
  return {Random::Between(low, high), Random::Between(low, high), Random::Between(low, high)};
}

Vec3 VectorPart(Quat rotation) { return {rotation.x, rotation.y, rotation.z}; }

}  // namespace

void Vibration::OnWake() {
  // StopShaking writes the remembered pose even before a first shake, so it must be recorded by
  // then.
  RememberRest();
  if (vibrateOnAwake) StartShaking();
}

void Vibration::RememberRest() {
  originalPosition = Owner().LocalPosition();
  originalRotation = Owner().LocalRotation();
}

void Vibration::StartShaking() {
  StartShaking(startingShakeDistance, startingRotationAmount, shakeSpeed, decreaseMultiplier,
               numberOfShakes);
}

void Vibration::StartShaking(Vec3 distance, Quat rotation, float speed, float diminish,
                             int shakes) {
  actualStartingShakeDistance = distance;
  actualStartingRotationAmount = rotation;
  actualShakeSpeed = speed;
  actualDecreaseMultiplier = diminish;
  actualNumberOfShakes = shakes;
  // The old shake must give the pose back before the new one records its rest, or the displaced
  // pose would become the resting one.
  StopShaking();
  shaking_ = StartRoutine(Shake());
}

void Vibration::StartShakingRandom(float minDistance, float maxDistance, float minRotationAmount,
                                   float maxRotationAmount) {
  const Vec3 distance = RandomVector(minDistance, maxDistance);
  const Quat rotation(1, RandomVector(minRotationAmount, maxRotationAmount));
  const float speed = shakeSpeed * Random::Between(0.8f, 1.2f);
  const float diminish = decreaseMultiplier * Random::Between(0.8f, 1.2f);
  StartShaking(distance, rotation, speed, diminish, numberOfShakes + Random::Between(-2, 2));
}

void Vibration::StopShaking() {
  StopRoutine(shaking_);
  Owner().SetLocalPose(originalPosition, originalRotation);
}

Routine Vibration::Shake() {
  RememberRest();
  float swingStart = Time::Now();
  float share = 1;
  for (int left = actualNumberOfShakes; left > 0 || shakeContinuous;) {
    const float phase = (Time::Now() - swingStart) * actualShakeSpeed;
    const float swing = std::sin(phase) * share;
    const Vec3 turn =
        VectorPart(originalRotation) + VectorPart(actualStartingRotationAmount) * swing;
    Owner().SetLocalPose(originalPosition + actualStartingShakeDistance * swing,
                         glm::normalize(Quat(1, turn)));
    // One swing is a full sine cycle: at speed 60 it takes about 0.105 s, so eight last roughly
    // 0.84 s, with amplitudes of 1, 0.5, 0.25 and so on at a multiplier of 0.5.
    if (phase > 2 * kPi) {
      swingStart = Time::Now();
      share *= actualDecreaseMultiplier;
      --left;
    }
    co_await NextFrame();
  }
  Owner().SetLocalPose(originalPosition, originalRotation);
}
