#pragma once

#include <vector>

#include "platform/physics/wheel_collider.h"

/// Runs the wheel colliders: springs before the bodies are accelerated, tyres after.
class Wheels {
 public:
  void Add(WheelCollider& wheel) { wheels_.push_back(&wheel); }
  void Remove(WheelCollider& wheel) { std::erase(wheels_, &wheel); }

  void PushSprings();
  void GripGround();

 private:
  /// A wheel of a dynamic body during one step. Impulses are in newton seconds.
  struct Tyre {
    WheelCollider* wheel;
    RigidBody* body;
    Vec3 point;  // where its forces act
    Vec3 forward;
    Vec3 side;
    float forwardMass = 0;
    float sideMass = 0;
    float forwardLimit = 0;
    float sideLimit = 0;
    float forwardImpulse = 0;
    float sideImpulse = 0;
  };

  void PushSpring(WheelCollider& wheel, RigidBody& body) const;
  static void MeetGround(Tyre& tyre);
  static void Grip(Tyre& tyre);
  static void Spin(const Tyre& tyre);

  std::vector<WheelCollider*> wheels_;
  std::vector<Tyre> tyres_;
};
