/*
 * Keeps a body's velocities and turns forces, torques and impulses into changes to them. Lasting
 * modes gather in the pending fields, already scaled by the step, while the others change the
 * velocity at once; both wake the body. Centre of mass and inertia come from the body's Dynamic
 * unless they were set. Enrol alone creates and drops that Dynamic, when the body is enabled,
 * disabled or switched between kinematic and dynamic.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/detail/physics_world.h"

namespace {

bool Lasts(ForceMode mode) { return mode == ForceMode::kForce || mode == ForceMode::kAcceleration; }
bool NeedsMass(ForceMode mode) { return mode == ForceMode::kForce || mode == ForceMode::kImpulse; }

const Dynamic& Measured(Dynamic& dynamic) {
  PhysicsWorld::Synced();
  dynamic.Measure();
  return dynamic;
}

}  // namespace

void RigidBody::SetKinematic(bool kinematic) {
  if (std::exchange(kinematic_, kinematic) == kinematic) return;
  // Forces gathered for the next step are dropped too, so none act after a switch back.
  velocity_ = angularVelocity_ = pendingVelocity_ = pendingSpin_ = {};
  if (Running()) Enrol();
}

void RigidBody::SetVelocity(Vec3 velocity) {
  // Writing the same value again does not wake the body.
  if (!kinematic_ && std::exchange(velocity_, velocity) != velocity) WakeUp();
}

void RigidBody::SetAngularVelocity(Vec3 angularVelocity) {
  if (!kinematic_ && std::exchange(angularVelocity_, angularVelocity) != angularVelocity) WakeUp();
}

Vec3 RigidBody::PointVelocity(Vec3 worldPoint) const {
  // At 2 radians per second, a point 3 m from the axis gains 6 m/s.
  return velocity_ + Cross(angularVelocity_, worldPoint - WorldCenterOfMass());
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (kinematic_ || force == Vec3()) return;
  // 10 N on 2 kg gives 5 m/s² over the next step; 10 newton seconds give 5 m/s at once.
  if (NeedsMass(mode)) force /= mass;
  if (Lasts(mode)) {
    pendingVelocity_ += force * Time::kPhysicsStep;
  } else {
    velocity_ += force;
  }
  WakeUp();
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
  if (kinematic_ || torque == Vec3()) return;
  if (NeedsMass(mode)) torque = SpinFrom(torque);
  if (Lasts(mode)) {
    pendingSpin_ += torque * Time::kPhysicsStep;
  } else {
    angularVelocity_ += torque;
  }
  WakeUp();
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  if (!NeedsMass(mode)) {
    // Multiplied by the mass so that the torque below is in true units; AddForce divides it out
    // again.
    force *= mass;
    mode = Lasts(mode) ? ForceMode::kForce : ForceMode::kImpulse;
  }
  AddForce(force, mode);
  AddTorque(Cross(worldPoint - WorldCenterOfMass(), force), mode);
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, float upwards,
                                  ForceMode mode) {
  const Vec3 target = WorldCenterOfMass();
  // Fades with the distance from the real centre, not the lowered one: 4 m away with radius 10
  // leaves 0.6.
  const float share = radius > 0 ? Clamp01(1 - Distance(center, target) / radius) : 1;
  const Vec3 away = Normalized(target - (center + kDown * upwards));
  AddForce((away == Vec3() ? kUp : away) * (force * share), mode);
}

float RigidBody::MassAlong(Vec3 direction, Vec3 worldPoint) const {
  const Vec3 lever = Cross(worldPoint - WorldCenterOfMass(), direction);
  // One over the speed gained per newton second, for a unit direction. A push through the centre
  // meets the whole mass; off centre, turning adds speed and the result is smaller.
  return 1 / (1 / mass + Dot3(lever, SpinFrom(lever)));
}

Vec3 RigidBody::SpinFrom(Vec3 angularImpulse) const {
  const Object& object = Owner();
  // Inertia is given along the object's axes, so the division happens in local space. Frozen axes
  // are world axes and are masked after turning back.
  const Vec3 spin = object.DirectionToWorld(object.DirectionToLocal(angularImpulse) / Inertia());
  return spin * Vec3(!frozenRotation.x, !frozenRotation.y, !frozenRotation.z);
}

Vec3 RigidBody::CenterOfMass() const {
  if (centerOfMass_) return *centerOfMass_;
  return *dynamic_ ? Measured(**dynamic_).middle : Vec3();
}

void RigidBody::SetCenterOfMass(Vec3 center) {
  if (std::exchange(centerOfMass_, center) != center) WakeUp();
}

Vec3 RigidBody::WorldCenterOfMass() const {
  return Owner().Position() + Owner().DirectionToWorld(CenterOfMass());
}

Vec3 RigidBody::Inertia() const {
  if (inertia_) return *inertia_;
  return mass * (*dynamic_ ? Measured(**dynamic_).unitInertia : Vec3(1));
}

void RigidBody::SetInertia(Vec3 inertia) { inertia_ = inertia; }

// A body without a Dynamic counts as asleep; a disturbed one counts as awake at once.
bool RigidBody::IsSleeping() const { return !*dynamic_ || (!disturbed_ && !(*dynamic_)->Awake()); }

void RigidBody::OnEnabled() { Enrol(); }

void RigidBody::OnDisabled() {
  velocity_ = angularVelocity_ = pendingVelocity_ = pendingSpin_ = {};
  Enrol();
}

void RigidBody::Enrol() {
  Simulation& simulation = PhysicsWorld::Get().simulation;
  // The old Dynamic goes first, so a body never holds two.
  if (*dynamic_) simulation.Remove(*std::exchange(*dynamic_, nullptr));
  if (Running() && !kinematic_) *dynamic_ = simulation.Add(*this);
  Owner().SetInterpolated(*dynamic_ != nullptr);
  // The colliders on and below the object are reshaped to match the body's new state.
  Owner().Walk([](Object& object) {
    for (const auto& component : object.Components()) {
      if (IsA<Collider>(*component)) static_cast<Collider&>(*component).Reshape();
    }
  });
}
