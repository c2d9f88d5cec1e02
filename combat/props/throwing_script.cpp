/*
 * Works out a launch velocity from this object's position to the target, then gives it to the
 * ragdoll's hips or to the rigid body.
 */
#include "combat/props/throwing_script.h"

#include "platform/kits/ragdoll/ragdoll_body.h"
#include "platform/physics/physics.h"

void ThrowingScript::Throw(Object& thrown, Vec3 target, float speedFactor) {
  throwingObject = thrown;
  targetposition = target;
  xSpeed = speedFactor;
  ThrowingBall();
}

void ThrowingScript::ThrowingBall() {
  const Vec3 velocity = CalculateVelocity(Owner().Position(), targetposition, throwingAngle);
  const Ref<RagdollBody> ragdoll = throwingObject->Get<RagdollBody>();
  if (ragdoll && ragdoll->PartsActive()) {
    // The throw is given to the hips, which have to pull the rest along.
    ragdoll->Throw(velocity * RagdollBody::kHipsShareOfMass);
  } else {
    throwingObject->Get<RigidBody>()->AddForce(velocity, ForceMode::kVelocityChange);
  }
}

Vec3 ThrowingScript::CalculateVelocity(Vec3 a, Vec3 b, float angle) const {
  const Vec3 across = Flat(b - a);
  const float rise = Length(across) * std::tan(Radians(angle));
  const float cosine = std::cos(Radians(angle));
  // At 45 degrees over 10 level metres the rise is 10 and the squared cosine 0.5; with a gravity
  // of -9.81 the root is that of 98.1, about 9.9. A target on or above the line of aim makes the
  // result infinite or NaN, which the next line turns into no throw.
  const float speed = xSpeed * std::sqrt(LengthSquared(across) * Physics::kGravity.y /
                                         (-2 * cosine * cosine * (a.y - b.y + rise)));
  return std::isfinite(speed) ? Normalized(across + kUp * rise) * speed : Vec3();
}
