/*
 * Works out tyre grip from slip and lists the wheel with Wheels while enabled.
 */
#include "platform/physics/wheel_collider.h"

#include "platform/physics/detail/physics_world.h"

float FrictionCurve::GripAt(float slip) const {
  // By default, slips of 0.1 and -0.1 both give grip 1.
  const float sliding = Smooth(InverseLerp(peakSlip, slideSlip, std::abs(slip)));
  return Lerp(peakGrip, slideGrip, sliding) * std::max(stiffness, 0.0f);
}

void WheelCollider::OnEnabled() { PhysicsWorld::Get().wheels.Add(*this); }

void WheelCollider::OnDisabled() {
  PhysicsWorld::Get().wheels.Remove(*this);
  spin_ = 0;
  ground_.reset();
}
