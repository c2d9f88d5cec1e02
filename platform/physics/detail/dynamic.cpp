/*
 * Carries a rigid body's state into Bullet and back. Prepare takes over pose, mass and shape from
 * the object, Accelerate and SendVelocity work out the speeds and hand them on, Collect reads the
 * outcome and Publish writes it to the object. position_ and rotation_ hold the pose last
 * exchanged, so an object that differs from them has been moved by somebody else. Attach and
 * Detach only mark the measurements and the compound as stale; Measure and Prepare renew them.
 */
#include "platform/physics/detail/dynamic.h"

#include "platform/physics/detail/physics_world.h"

namespace {

constexpr float kSleepSpeed = 0.12f;  // metres per second
constexpr float kSleepSpin = 0.5f;    // radians per second
constexpr float kFastestSpin = 50;
/// Inertia is reckoned as if nothing were thinner than this, which keeps limbs from whirling.
constexpr float kLeastGirth = 0.2f;
/// A body that cannot tumble slides over seams instead of meeting their edges early.
constexpr float kSlidingContactRange = 0.002f;

// One for a free axis and zero for a frozen one, to multiply by: with only y frozen it is (1, 0,
// 1).
Vec3 Unfrozen(RigidBody::Axes frozen) { return Vec3(!frozen.x, !frozen.y, !frozen.z); }

}  // namespace

Dynamic::Dynamic(RigidBody& component, btDynamicsWorld& world)
    : component(component), world_(world) {
  bullet.setUserPointer(this);
  bullet.setSleepingThresholds(kSleepSpeed, kSleepSpin);
  bullet.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  // Accelerate adds gravity itself, so Bullet must not add it again.
  bullet.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

Dynamic::~Dynamic() {
  if (bullet.isInWorld()) world_.removeRigidBody(&bullet);
  // A pointer left in a record would have Unlist call Detach on a body that is gone.
  for (Solid* solid : colliders) solid->dynamic = nullptr;
}

void Dynamic::Attach(Solid& solid) {
  colliders.push_back(&solid);
  if (!solid.IsTrigger()) measured_ = assembled_ = false;
}

void Dynamic::Detach(Solid& solid) {
  std::erase(colliders, &solid);
  if (!solid.IsTrigger()) measured_ = assembled_ = false;
}

Dynamic::Part Dynamic::PartOf(Solid& solid) const {
  const Object& object = component.Owner();
  // Only the rotation is undone, not the scale, which the shape already contains.
  const Quat toLocal = Inverse(object.Rotation());
  return {&solid, solid.shape, toLocal * (solid.volume.position - object.Position()),
          toLocal * solid.volume.rotation};
}

void Dynamic::Measure() {
  if (std::exchange(measured_, true)) return;
  Bounds all;
  for (Solid* solid : colliders) {
    if (solid->IsTrigger()) continue;
    const Part part = PartOf(*solid);
    const Bounds own =
        Volume{solid->volume.form, solid->volume.shape, part.position, part.rotation}.Measure();
    all.Include(own.min);
    all.Include(own.max);
  }
  const Vec3 size = all.Empty() ? Vec3() : all.Size();
  middle = all.Empty() ? Vec3() : all.Center();
  // Overshoot sweeps a ball of this size: for a body of 1 by 2 by 0.5 its radius is 0.2.
  coreRadius = 0.4f * std::min({size.x, size.y, size.z});
  const Vec3 girth = glm::max(size, Vec3(kLeastGirth));
  const Vec3 square = girth * girth;
  // A solid box's inertia per unit of mass. A rod of 2 by 0.1 by 0.1 counts as 2 by 0.2 by 0.2, so
  // about its length it gets 0.08 / 12 instead of 0.02 / 12. A body without colliders counts as a
  // cube of 0.2, so this is never zero.
  unitInertia = Vec3(square.y + square.z, square.x + square.z, square.x + square.y) / 12.0f;
}

void Dynamic::Prepare() {
  const Object& object = component.Owner();
  const bool moved = object.Position() != position_ || object.Rotation() != rotation_;
  const bool disturbed = std::exchange(component.disturbed_, false);
  if (!Awake() && assembled_ && !moved && !disturbed && hadGravity_ == component.useGravity) return;

  const Vec3 wantedCenter = component.CenterOfMass();
  const bool centerMoved = std::exchange(center, wantedCenter) != wantedCenter;
  revision += centerMoved;
  if (moved || centerMoved) {
    position_ = object.Position();
    rotation_ = object.Rotation();
    // Bullet's origin for a body is its centre of mass, not the object's position; Collect takes
    // the offset off again.
    bullet.setCenterOfMassTransform(ToBullet(position_ + rotation_ * center, rotation_));
  }
  // Comes before the body is added to the world, because Bullet sorts it by its mass into static
  // or moving at that moment.
  AdoptMass();
  if (moved || disturbed || !assembled_ || !Awake()) bullet.activate(true);
  if (assembled_) {
    PlaceParts(centerMoved);
  } else {
    AssembleCompound();
  }
  hadGravity_ = component.useGravity;
  depth = 0;
  for (Ref<Object> above = object.Parent(); above; above = above->Parent()) ++depth;
}

void Dynamic::AssembleCompound() {
  // Leaving the world also drops Bullet's cached pairs, which refer to the old child shapes.
  if (bullet.isInWorld()) world_.removeRigidBody(&bullet);
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(0);
  parts.clear();
  for (Solid* solid : colliders) {
    if (solid->IsTrigger()) continue;
    // Parts and child shapes share one order, and PlaceParts relies on it to address a child by
    // its part's index.
    const Part& part = parts.emplace_back(PartOf(*solid));
    compound.addChildShape(ToBullet(part.position - center, part.rotation), part.shape.get());
  }
  compound.recalculateLocalAabb();
  const bool slides = component.frozenRotation.x && component.frozenRotation.z;
  bullet.setContactProcessingThreshold(slides ? kSlidingContactRange : BT_LARGE_FLOAT);
  world_.addRigidBody(&bullet, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  assembled_ = true;
}

void Dynamic::PlaceParts(bool centerMoved) {
  for (size_t i = 0; i < parts.size(); ++i) {
    Part& part = parts[i];
    const Part now = PartOf(*part.solid);
    // Tolerates a millimetre, or about half a degree, of rounding. The comparison is with the
    // stored part, so slow drift still adds up until it counts. The absolute value is there
    // because a quaternion and its negative are the same rotation.
    if (LengthSquared(now.position - part.position) > 1e-6f ||
        std::abs(glm::dot(now.rotation, part.rotation)) < 0.99999f) {
      part = now;
    } else if (!centerMoved) {
      continue;
    }
    compound.updateChildTransform(static_cast<int>(i),
                                  ToBullet(part.position - center, part.rotation));
  }
}

void Dynamic::AdoptMass() {
  bullet.setLinearFactor(ToBullet(Unfrozen(component.frozenPosition)));
  bullet.setAngularFactor(ToBullet(Unfrozen(component.frozenRotation)));
  const bool rigid = component.frozenRotation == RigidBody::kAllAxes;
  // Bullet takes zero mass for a static body, hence the floor, and zero inertia for one that
  // cannot be turned.
  bullet.setMassProps(std::max(component.mass, 1e-4f),
                      ToBullet(rigid ? Vec3() : component.Inertia()));
  bullet.updateInertiaTensor();
}

void Dynamic::Accelerate() {
  Vec3& velocity = component.velocity_;
  Vec3& spin = component.angularVelocity_;
  velocity += std::exchange(component.pendingVelocity_, {});
  spin += std::exchange(component.pendingSpin_, {});
  if (component.useGravity) velocity += Physics::kGravity * Time::kPhysicsStep;
  // Dividing slows but never reverses: where drag times step is 2, a third of the speed is left,
  // while multiplying by 1 - 2 would turn it round.
  velocity /= 1 + component.drag * Time::kPhysicsStep;
  spin /= 1 + component.angularDrag * Time::kPhysicsStep;
}

void Dynamic::SendVelocity() {
  Vec3& spin = component.angularVelocity_;
  // At 80 radians per second the factor is 50 / 80; up to 50 it is 1. The component keeps the
  // limited value too.
  spin *= Unfrozen(component.frozenRotation) * kFastestSpin / std::max(Length(spin), kFastestSpin);
  component.velocity_ *= Unfrozen(component.frozenPosition);
  bullet.setLinearVelocity(ToBullet(component.velocity_));
  bullet.setAngularVelocity(ToBullet(spin));
}

Bounds Dynamic::Reach() const {
  Bounds reach;
  for (const Part& part : parts) {
    reach.Include(part.solid->bounds.min);
    reach.Include(part.solid->bounds.max);
  }
  return reach.Empty() ? reach : Grown(reach, 0.05f);
}

void Dynamic::Collect() {
  component.velocity_ = FromBullet(bullet.getLinearVelocity());
  component.angularVelocity_ = FromBullet(bullet.getAngularVelocity());
  // Has to be worked out before the pose below is overwritten, since it is where the sweep starts.
  const Vec3 coreBefore = position_ + rotation_ * middle;
  btTransform& pose = bullet.getWorldTransform();
  // With all axes frozen the old rotation is kept exactly, so no rounding creeps in.
  if (component.frozenRotation != RigidBody::kAllAxes) rotation_ = FromBullet(pose.getRotation());
  position_ = FromBullet(pose.getOrigin()) - rotation_ * center;

  const Vec3 overshoot = Overshoot(coreBefore, position_ + rotation_ * middle);
  position_ -= overshoot;
  // Bullet's own pose is set back as well, or the next step would start from beyond the obstacle.
  pose.getOrigin() -= ToBullet(overshoot);
}

Vec3 Dynamic::Overshoot(Vec3 from, Vec3 to) const {
  const float travel = Distance(from, to);
  // A ball that moves no further than its radius cannot leap past a surface unnoticed. This also
  // keeps a travel of zero out of the division below.
  if (parts.empty() || travel <= coreRadius) return {};
  const Ray path{from, (to - from) / travel};
  const ColliderIndex& index = PhysicsWorld::Get().index;
  // The first part's layer and exclusions stand for the whole body.
  const Solid& own = *parts.front().solid;
  btSphereShape ball(coreRadius);
  const Volume core{{Collider::Form::Kind::kCapsule, {}, coreRadius}, &ball, from};
  const Bounds swept = Grown({glm::min(from, to), glm::max(from, to)}, coreRadius);

  float clear = travel;
  for (const Solid::Role role : {Solid::Role::kScenery, Solid::Role::kSolid}) {
    index.Within(role, swept, [&](const Solid& other) {
      // Static colliders always count, those with a body only if this one is continuous.
      if ((other.body && !component.continuous) || !index.Meet(own, other)) return;
      const auto hit = CastVolume(core, path.direction, travel, other.volume);
      if (hit) clear = std::min(clear, hit->distance);
    });
  }
  // With a travel of 1 and the first hit at 0.3, this is 0.7 along the path, for Collect to
  // subtract.
  return path.direction * (travel - clear);
}

void Dynamic::Publish() {
  Object& object = component.Owner();
  object.SetPose(position_, rotation_);
  // Read back because Prepare compares exactly: if the object returned a slightly rounded pose, it
  // would seem to have been moved.
  position_ = object.Position();
  rotation_ = object.Rotation();
}
