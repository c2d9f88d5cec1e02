/*
 * Keeps a joint's Bullet constraint matched to the bodies at its ends. Update compares the two
 * dynamic bodies and the sum of their revisions with what the constraint was built from, and
 * breaks and makes it anew on a difference. When the connected body is there but not dynamic, the
 * frame alone is moved to follow it.
 */
#include "platform/physics/detail/simulation.h"
#include "platform/physics/joint.h"

void Link::Update(btDynamicsWorld& world) {
  const Ref<RigidBody> body = joint->Get<RigidBody>();
  Dynamic* ownNow = body ? Dynamic::Of(*body) : nullptr;
  if (!ownNow) return;
  Dynamic* otherNow = joint->connectedBody ? Dynamic::Of(*joint->connectedBody) : nullptr;
  // The frames are measured from the centres of mass, so a moved centre, which raises a revision,
  // calls for a new constraint.
  const int revisionNow = ownNow->revision + (otherNow ? otherNow->revision : 0);
  if (ownNow != own || otherNow != other || revisionNow != revision) {
    Break(world);
    own = ownNow;
    other = otherNow;
    revision = revisionNow;
    Make(world);
  } else if (!other && joint->connectedBody) {
    const btTransform frame = FrameInOther();
    if (frame == constraint->getFrameOffsetA()) return;
    constraint->setFrames(frame, constraint->getFrameOffsetB());
    // A sleeping body would not answer to the moved frame.
    own->bullet.activate();
  }
}

void Link::Break(btDynamicsWorld& world) {
  if (constraint) world.removeConstraint(constraint.get());
  if (own) own->bullet.activate();
  constraint.reset();
  // With both cleared, no pointer outlives a removed body, and the next Update that finds a
  // dynamic body builds again.
  own = other = nullptr;
}

// Anything that is not dynamic counts as part of the world.
btTransform Link::FrameInOther() const {
  const Quat rotation = joint->restRotation_.value_or(Quat()) * joint->Limits().frame;
  if (other) return ToBullet(pin - other->center, rotation);
  if (!joint->connectedBody) return ToBullet(pin, rotation);
  const Object& holder = joint->connectedBody->Owner();
  return ToBullet(holder.Position() + holder.Rotation() * pin, holder.Rotation() * rotation);
}

void Link::Make(btDynamicsWorld& world) {
  const Object& object = joint->Owner();
  pin = object.PointToWorld(joint->anchor);
  if (joint->connectedBody) {
    const Object& holder = joint->connectedBody->Owner();
    pin = holder.DirectionToLocal(pin - holder.Position());
  }
  const Joint::Freedom freedom = joint->Limits();
  constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
      other ? other->bullet : btTypedConstraint::getFixedBody(), own->bullet, FrameInOther(),
      ToBullet(joint->anchor * object.Scale() - own->center, freedom.frame));

  // Negating swaps the ends: limits of -30 and 45 degrees go in as -45 and 30. Axes 0 to 2 keep
  // Bullet's default, which is locked.
  for (int axis = 0; axis < 3; ++axis) {
    // Bullet counts the angular axes from 3, and measures their turns the other way round.
    constraint->setLimit(3 + axis, -Radians(freedom.high[axis]), -Radians(freedom.low[axis]));
    constraint->enableMotor(3 + axis, joint->friction > 0);
    constraint->setMaxMotorForce(3 + axis, joint->friction);
  }
  world.addConstraint(constraint.get(), true);
}
