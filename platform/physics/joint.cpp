/*
 * Records the rotation a joint starts from, lists it with the simulation while enabled, and gives
 * a hinge's limits.
 */
#include "platform/physics/joint.h"

#include "platform/physics/detail/physics_world.h"

void Joint::OnWake() {
  if (restRotation_) return;
  const Quat holder = connectedBody ? connectedBody->Owner().Rotation() : Quat();
  restRotation_ = Inverse(holder) * Owner().Rotation();
}

void Joint::OnEnabled() { PhysicsWorld::Get().simulation.Add(*this); }

void Joint::OnDisabled() { PhysicsWorld::Get().simulation.Remove(*this); }

Joint::Freedom HingeJoint::Limits() const {
  const Quat frame = RotationBetween(kRight, axis);
  // X gets low 1 above high -1, so it turns freely; Y and Z stay at 0.
  if (!limited) return {frame, kRight, -kRight};
  return {frame, kRight * lowLimit, kRight * highLimit};
}
