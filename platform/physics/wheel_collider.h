#pragma once

#include <optional>

#include "platform/physics/physics.h"

/// How hard a tyre can push for a given slip, as a share of the load on it.
struct FrictionCurve {
  float peakSlip = 0.2f;  // up to here it holds with `peakGrip`
  float peakGrip = 1;
  float slideSlip = 0.8f;  // from here on it slides with `slideGrip`
  float slideGrip = 0.75f;
  float stiffness = 1;  // scales the whole curve

  float GripAt(float slip) const;
};

/// A sprung wheel under the rigid body on or above its object. It feels for the ground with one
/// ray along the object's down, and has no shape that anything else could touch.
class WheelCollider : public Component {
 public:
  struct Suspension {
    float spring = 35000;  // newtons per metre
    float damper = 4500;   // newton seconds per metre
    /// Where the wheel settles under its share of the weight: 0 fully out, 1 fully in.
    float targetPosition = 0.5f;
  };
  struct Ground {
    RayHit hit;
    float load = 0;  // newtons
    float forwardSlip = 0;
    float sidewaysSlip = 0;
  };

  Vec3 center;  // the hub when the suspension is fully in, in the object's own space
  float radius = 0.35f;
  float mass = 20;
  float suspensionDistance = 0.3f;
  Suspension suspension;
  FrictionCurve forwardFriction;
  FrictionCurve sidewaysFriction;
  /// How far above the ground the tyre's forces act on the body; higher rolls it less.
  float forceHeight = 0;
  float rollingResistance = 0.02f;  // as a share of the load
  LayerMask groundLayers = {Layer::Default, Layer::Roof};

  float motorTorque = 0;  // newton metres
  float brakeTorque = 0;
  float steerAngle = 0;  // degrees to the right

  /// Positive when rolling forward.
  float Rpm() const { return spin_ * (60 / (2 * kPi)); }
  /// As of the last step; empty in the air.
  const std::optional<Ground>& GroundHit() const { return ground_; }
  /// Where to draw the wheel, in the object's own space.
  Vec3 HubPosition() const { return center + kDown * suspensionDistance * (1 - compression_); }
  Quat HubRotation() const { return Euler(angle_, steerAngle, 0); }

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Wheels;

  float spin_ = 0;   // radians per second
  float angle_ = 0;  // degrees
  float compression_ = 0.5f;
  std::optional<Ground> ground_;
};
