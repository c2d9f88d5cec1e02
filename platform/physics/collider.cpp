/*
 * Registers colliders with the physics world's index and tells it when they change. Enabling
 * obtains a Solid record, moves and edits queue that record, and disabling hands it back; the
 * refreshing itself waits for the next sync. Each subclass's FormAt turns its own sizes and the
 * object's scale into one common form.
 */
#include "platform/physics/collider.h"

#include "platform/physics/detail/physics_world.h"

using Kind = Collider::Form::Kind;

Collider& Collider::SetTrigger(bool trigger) {
  // A running collider registers anew, with a fresh record and none of its old sensed pairs.
  if (std::exchange(trigger_, trigger) != trigger && *solid_) {
    OnDisabled();
    OnEnabled();
  }
  return *this;
}

Ref<RigidBody> Collider::Body() const {
  // A disabled body is passed over, so the collider can belong to one further up.
  for (Ref<Object> object = Owner(); object; object = object->Parent()) {
    const Ref<RigidBody> body = object->Get<RigidBody>();
    if (body && body->Enabled()) return body;
  }
  return nullptr;
}

Bounds Collider::WorldBounds() const {
  if (*solid_) {
    PhysicsWorld::Synced();
    return (*solid_)->bounds;
  }
  // Without a record there are no stored bounds, so a shape is made for this one measurement.
  const Form form = FormAt(Owner().Scale());
  return Volume{form, MakeShape(form).get(), Owner().PointToWorld(center_), Owner().Rotation()}
      .Measure();
}

Vec3 Collider::ClosestPointOnBounds(Vec3 point) const {
  const Bounds bounds = WorldBounds();
  return glm::clamp(point, bounds.min, bounds.max);
}

void Collider::OnEnabled() { *solid_ = PhysicsWorld::Get().index.Add(*this); }

void Collider::OnDisabled() { PhysicsWorld::Get().index.Retire(*std::exchange(*solid_, nullptr)); }

void Collider::OnMoved() {
  if (*solid_) PhysicsWorld::Get().index.Queue(**solid_, false);
}

void Collider::OnReparented() { Reshape(); }

void Collider::OnLayerChanged() { Reshape(); }

void Collider::Reshape() {
  if (*solid_) PhysicsWorld::Get().index.Queue(**solid_, true);
}

Collider::Form BoxCollider::FormAt(Vec3 scale) const {
  return {Kind::kBox, glm::abs(size_ * scale) / 2.0f};
}

Collider::Form SphereCollider::FormAt(Vec3 scale) const {
  scale = glm::abs(scale);
  return {Kind::kCapsule, {}, radius_ * std::max({scale.x, scale.y, scale.z})};
}

Collider::Form CapsuleCollider::FormAt(Vec3 scale) const {
  scale = glm::abs(scale);
  const int along = static_cast<int>(axis_);
  // For radius 0.5 and height 2 along y, scale (1, 3, 2) gives radius 0.5 * 2 = 1 and half spine 6
  // / 2 - 1 = 2.
  const float radius = radius_ * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  Vec3 halfSpine;
  halfSpine[along] = std::max(height_ * scale[along] / 2 - radius, 0.0f);
  return {Kind::kCapsule, halfSpine, radius};
}

Collider::Form MeshCollider::FormAt(Vec3 scale) const {
  return {convex_ ? Kind::kHull : Kind::kMesh, scale, 0, mesh_.get()};
}
