/*
 * Turns the driver's controls into steering angles and wheel torques on each physics step.
 * Steering, driving, gears and noise run in that order, and the noise uses the revs that the gear
 * step has just set. Gears and revs feed the sound and the getters only, and have no effect on the
 * pull.
 */
#include "platform/kits/car/car_controller.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/wheel_collider.h"

namespace {

constexpr float kKmh = 3.6f;            // in a metre per second
constexpr float kStandstill = 2;        // km/h
constexpr float kEngineBraking = 1.8f;  // metres per second squared
constexpr float kSteerRate = 4;         // full locks per second; twice that back to the middle
constexpr float kSecondsOverturned = 2;

void PlayLoop(AudioSource& source, float volume) {
  source.volume = volume;
  if (volume <= 0) {
    source.Stop();
  } else if (!source.IsPlaying()) {
    source.Play();
  }
}

}  // namespace

void CarWheel::OnPhysicsStep() {
  model->SetLocalPose(collider->HubPosition(), collider->HubRotation());
}

void CarController::OnWake() { body_ = Get<RigidBody>(); }

void CarController::StartEngine() {
  // The starter is heard only when the engine was off, so repeated calls are harmless.
  if (std::exchange(engineRunning_, true) || !engineSound) return;
  engineSound->PlayOneShot(starterSound);
}

void CarController::KillEngine() {
  engineRunning_ = false;
  controls = {};
  Hush();
}

void CarController::Hush() {
  if (engineSound) engineSound->Stop();
  if (skidSound) skidSound->Stop();
  if (brakeLights) brakeLights->SetActive(false);
}

void CarController::EnableWheels(bool enabled) {
  for (const Ref<CarWheel>& wheel : wheels) {
    wheel->collider->SetEnabled(enabled);
    wheel->SetEnabled(enabled);
  }
}

float CarController::Speed() const { return Length(Get<RigidBody>()->Velocity()) * kKmh; }

float CarController::ForwardSpeed() const {
  return Dot3(Get<RigidBody>()->Velocity(), Owner().Forward()) * kKmh;
}

float CarController::Wheelbase() const {
  return Distance(wheels[0]->Owner().Position(), wheels[2]->Owner().Position());
}

float CarController::SteeringLimit() const {
  const float speed = std::max(Speed() / kKmh, 1.0f);
  // Holding a sideways acceleration a at speed v takes a radius of v * v / a, and the angle for it
  // is atan(wheelbase / radius). With a wheelbase of 2.5 m and 72 km/h, or 20 m/s, that is atan(10
  // * 2.5 / 400), about 3.6 degrees. At 18 km/h it would be 45, so steerLock caps it at 36. The
  // floor of 1 m/s avoids dividing by zero at rest.
  return std::min(steerLock, Degrees(std::atan(cornering * Wheelbase() / (speed * speed))));
}

void CarController::OnPhysicsStep() {
  Steer();
  Drive();
  ShiftGear();
  if (engineRunning_) MakeNoise();
  KeepUpright();
}

void CarController::OnDisabled() { Hush(); }

void CarController::Steer() {
  // Steering back, or across the middle, goes at double rate: full lock takes 0.25 s to reach and
  // 0.125 s to undo.
  const bool returning = std::abs(controls.steer) < std::abs(steer_) || controls.steer * steer_ < 0;
  steer_ = MoveTowards(steer_, Clamp(controls.steer, -1, 1),
                       kSteerRate * (returning ? 2 : 1) * Time::Delta());
  const float angle = steer_ * SteeringLimit();
  for (const Ref<CarWheel>& wheel : wheels) wheel->collider->steerAngle = wheel->steers ? angle : 0;
  if (steeringWheel) steeringWheel->SetLocalEuler({0, 0, -steer_ * 60});
}

void CarController::Drive() {
  const float speed = ForwardSpeed();
  float pedal = engineRunning_ ? controls.throttle - controls.reverse : 0;
  float brake = controls.brake;
  // At 30 km/h with reverse held, pedal is -1 and the product negative, so the car brakes fully.
  // Below 2 km/h the pedal drives again, which takes the car from braking into reverse.
  if (pedal * speed < 0 && std::abs(speed) > kStandstill) brake = std::max(brake, std::abs(pedal));
  if (brake > 0) pedal = 0;

  const float share = std::abs(speed) / (pedal < 0 ? reverseSpeed : topSpeed);
  // The pull fades with the square of the speed: at 40 of 80 km/h, 5 becomes 3.75, and at 80
  // nothing is left.
  const float push = pedal * acceleration * Clamp01(1 - share * share);
  const float drag = brake > 0 ? brake * braking : (pedal == 0 ? kEngineBraking : 0);
  const auto driven =
      std::ranges::count_if(wheels, [](const auto& wheel) { return wheel->driven; });
  for (const Ref<CarWheel>& wheel : wheels) {
    WheelCollider& tyre = *wheel->collider;
    const float torquePerPull = body_->mass * tyre.radius;
    const bool pulls = wheel->driven && tyre.GroundHit();
    // Torque is mass times acceleration times radius, split over the driven wheels. For 1200 kg,
    // 0.3 m, a push of 5 and two driven wheels, each gets 900. A driven wheel in the air still
    // counts in the split, so its share is lost. Without driven wheels no wheel pulls, and the
    // zero count is never used.
    tyre.motorTorque = pulls ? push * torquePerPull / driven : 0;
    tyre.brakeTorque = drag * torquePerPull / wheels.size();
  }
  if (brakeLights) brakeLights->SetActive(engineRunning_ && brake > 0);
}

void CarController::ShiftGear() {
  const float speed = ForwardSpeed();
  // The cap of 0.999 keeps top speed in the last gear. At 50 of 80 km/h with four gears this is
  // 2.5, so the car is in gear 3 at 2.5 / 3, or 0.83, of its range.
  const float gears = Clamp(speed / topSpeed, 0, 0.999f) * gearCount;
  gear_ = speed < -kStandstill ? -1 : 1 + static_cast<int>(gears);
  const float inGear = gear_ < 0 ? -speed / reverseSpeed : gears / gear_;
  const float load = std::max(controls.throttle, controls.reverse);
  revs_ = MoveTowards(revs_, Clamp01(inGear * 0.85f + load * 0.15f), 2 * Time::Delta());
}

void CarController::MakeNoise() {
  if (engineSound) {
    engineSound->pitch = 0.8f + 1.5f * revs_;
    PlayLoop(*engineSound, 0.55f + 0.45f * revs_);
  }
  if (!skidSound) return;
  float slip = 0;
  for (const Ref<CarWheel>& wheel : wheels) {
    if (const auto& ground = wheel->collider->GroundHit()) {
      slip = std::max({slip, std::abs(ground->sidewaysSlip), std::abs(ground->forwardSlip)});
    }
  }
  // The loudest wheel decides. A slip of 0.15 is silent, 0.325 gives half volume and 0.5 full
  // volume, and below 10 km/h there is no skid sound.
  PlayLoop(*skidSound, Speed() > 10 ? InverseLerp(0.15f, 0.5f, slip) : 0);
}

void CarController::KeepUpright() {
  // An up.y below 0.5 means a tilt of more than 60 degrees.
  const bool overturned = Owner().Up().y < 0.5f && Speed() < 10;
  overturnedFor_ = overturned ? overturnedFor_ + Time::Delta() : 0;
  if (overturnedFor_ < kSecondsOverturned) return;
  // Only the yaw is kept, so the car stands level again, and the raise gives it room to drop onto
  // its wheels.
  Owner().SetPose(Owner().Position() + kUp, Euler(0, YawOf(Owner().Forward()), 0));
  body_->SetVelocity({});
  body_->SetAngularVelocity({});
}
