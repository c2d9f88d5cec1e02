#pragma once

#include <optional>

#include "platform/physics/rigid_body.h"

struct Link;

/// Pins its object's rigid body to another at one point, for as long as its own body is dynamic.
/// Joined bodies do not collide with each other. Turns are measured from the rotation that the two
/// had to each other when the joint woke.
class Joint : public Component {
 public:
  Ref<RigidBody> connectedBody;  // null: the world
  Vec3 anchor;                   // in the object's own space
  /// The torque that resists turning, in newton metres; it brings a ragdoll to rest.
  float friction = 0;

  /// How far it may turn about the axes of `frame`, in degrees. Low above high turns freely.
  struct Freedom {
    Quat frame;
    Vec3 low;
    Vec3 high;
  };
  virtual Freedom Limits() const = 0;

  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend struct Link;

  std::optional<Quat> restRotation_;  // in the connected body's space
};

/// A ragdoll's joint: it turns about the object's own axes, and about Y by less than 90 degrees.
class CharacterJoint : public Joint {
 public:
  Vec3 lowLimit{-30};  // degrees
  Vec3 highLimit{30};

  Freedom Limits() const override { return {{}, lowLimit, highLimit}; }
};

class HingeJoint : public Joint {
 public:
  Vec3 axis = kRight;
  bool limited = false;
  float lowLimit = 0;  // degrees
  float highLimit = 0;

  Freedom Limits() const override;
};
