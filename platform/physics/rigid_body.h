#pragma once

#include <optional>

#include "platform/scene/object.h"

struct Dynamic;

enum class ForceMode {
  kForce,           // newtons, for the next step
  kAcceleration,    // the same, whatever the mass
  kImpulse,         // newton seconds, at once
  kVelocityChange,  // the same, whatever the mass
};

/// Makes the colliders on and below its object one body. A dynamic body is moved by the
/// simulation, and adopts any pose written to its object; a kinematic one only follows its object,
/// pushes dynamic bodies aside and ignores forces. It never pushes a body that it hangs under.
class RigidBody : public Component {
 public:
  /// World axes.
  struct Axes {
    bool x = false, y = false, z = false;

    bool operator==(const Axes&) const = default;
  };
  static constexpr Axes kAllAxes{true, true, true};

  float mass = 1;             // kilograms
  float drag = 0;             // per second
  float angularDrag = 0.05f;  // per second
  bool useGravity = true;
  /// No body passes through what is static. With this, a fast one is stopped by other bodies too.
  bool continuous = false;
  Axes frozenPosition;
  Axes frozenRotation;

  bool IsKinematic() const { return kinematic_; }
  /// A body that turns kinematic loses its velocity.
  void SetKinematic(bool kinematic);

  Vec3 Velocity() const { return velocity_; }
  void SetVelocity(Vec3 velocity);
  /// Radians per second, about world axes.
  Vec3 AngularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(Vec3 angularVelocity);
  Vec3 PointVelocity(Vec3 worldPoint) const;

  void AddForce(Vec3 force, ForceMode mode = ForceMode::kForce);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::kForce);
  void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::kForce);
  /// Pushes away from a point `upwards` metres below `center`, fading to nothing at `radius`.
  void AddExplosionForce(float force, Vec3 center, float radius, float upwards = 0,
                         ForceMode mode = ForceMode::kForce);
  /// The mass that a push along `direction` at a point meets, turning included.
  float MassAlong(Vec3 direction, Vec3 worldPoint) const;

  /// Metres along the object's axes. It is the middle of the solid colliders until it is set, and
  /// setting it leaves the inertia alone.
  Vec3 CenterOfMass() const;
  void SetCenterOfMass(Vec3 center);
  Vec3 WorldCenterOfMass() const;
  /// About the object's axes; worked out from the solid colliders until it is set.
  Vec3 Inertia() const;
  void SetInertia(Vec3 inertia);

  bool IsSleeping() const;
  void WakeUp() { disturbed_ = true; }

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend struct Dynamic;

  /// Brings the simulation and the colliders in line with the kinematic and enabled flags.
  void Enrol();
  Vec3 SpinFrom(Vec3 angularImpulse) const;

  Vec3 velocity_;
  Vec3 angularVelocity_;
  Vec3 pendingVelocity_;  // what this step's forces add
  Vec3 pendingSpin_;
  std::optional<Vec3> centerOfMass_;
  std::optional<Vec3> inertia_;
  bool kinematic_ = false;
  bool disturbed_ = false;
  Transient<Dynamic*> dynamic_;
};
