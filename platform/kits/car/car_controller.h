#pragma once

#include <array>
#include <memory>

#include "platform/scene/object.h"

class AudioSource;
class RigidBody;
class WheelCollider;
struct AudioClip;

/// One wheel of a car: it keeps the wheel's model on its wheel collider.
class CarWheel : public Component {
 public:
  Ref<WheelCollider> collider;
  Ref<Object> model;  // a child of this object
  bool steers = false;
  bool driven = false;

  void OnPhysicsStep() override;
};

/// A car's engine, automatic gearbox, brakes and steering, on the object of its rigid body.
class CarController : public Component {
 public:
  /// What the driver is asking for. Holding reverse while rolling forward brakes, and so does the
  /// throttle while rolling back.
  struct Controls {
    float throttle = 0;  // 0 to 1
    float reverse = 0;
    float brake = 0;
    float steer = 0;  // -1 left to 1 right
  };

  Controls controls;
  /// Front left, front right, rear left, rear right.
  std::array<Ref<CarWheel>, 4> wheels;
  float topSpeed = 80;      // km/h
  float reverseSpeed = 22;  // km/h
  float acceleration = 5;   // metres per second squared, from rest
  float braking = 11;
  float steerLock = 36;  // degrees
  float cornering = 10;  // the sideways acceleration that full lock asks for at speed
  int gearCount = 4;

  Ref<AudioSource> engineSound;  // a loop at idle pitch
  std::shared_ptr<AudioClip> starterSound;
  Ref<AudioSource> skidSound;
  Ref<Object> brakeLights;
  Ref<Object> steeringWheel;  // turns about its own Z

  void StartEngine();
  void KillEngine();
  bool EngineRunning() const { return engineRunning_; }
  /// Switches the four wheels and their colliders.
  void EnableWheels(bool enabled);

  /// In km/h, whichever way it is going.
  float Speed() const;
  /// In km/h; negative in reverse.
  float ForwardSpeed() const;
  /// The angle of full lock at the present speed, in degrees.
  float SteeringLimit() const;
  float Wheelbase() const;
  /// From 1; -1 in reverse.
  int Gear() const { return gear_; }
  /// 0 at idle, 1 at the red line.
  float Revs() const { return revs_; }

  void OnWake() override;
  void OnPhysicsStep() override;
  void OnDisabled() override;

 private:
  void Steer();
  void Drive();
  void ShiftGear();
  void MakeNoise();
  void KeepUpright();
  void Hush();

  Ref<RigidBody> body_;
  bool engineRunning_ = false;
  int gear_ = 1;
  float revs_ = 0;
  float steer_ = 0;
  float overturnedFor_ = 0;  // seconds
};
