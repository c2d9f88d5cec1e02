#pragma once

#include <memory>
#include <string>

#include "platform/scene/object.h"

class RigidBody;
struct Mesh;
struct Solid;

/// How a surface grips and bounces.
struct PhysicsMaterial {
  /// Of two touching surfaces, the one whose rule comes later in this list decides.
  enum class Combine { kAverage, kMinimum, kMultiply, kMaximum };

  std::string name;
  float friction = 0.6f;
  Combine frictionCombine = Combine::kAverage;
  float bounciness = 0;  // the bouncier surface decides
};

/// A shape in the physics world, scaled with its object. It belongs to the nearest rigid body on
/// or above its object; without one it is static, though it may still be moved by its transform.
///
/// A trigger senses other colliders, triggers too, when one of the two has a rigid body. Only the
/// triggers of dynamic bodies sense plain scenery: static, solid, untagged, on Default and with no
/// trigger hook of its own. Colliders of one body never sense each other.
class Collider : public Component {
 public:
  std::shared_ptr<PhysicsMaterial> material;  // null: the defaults
  /// Layers that this neither touches nor senses. Queries find it all the same.
  LayerMask excludeLayers;

  bool IsTrigger() const { return trigger_; }
  Collider& SetTrigger(bool trigger);
  /// In the object's own space.
  Vec3 Center() const { return center_; }
  void SetCenter(Vec3 center) { Change(center_, center); }

  /// Null for a static collider.
  Ref<RigidBody> Body() const;
  Bounds WorldBounds() const;
  Vec3 ClosestPointOnBounds(Vec3 point) const;

  /// The collider's form at a scale, about its centre.
  struct Form {
    enum class Kind { kBox, kCapsule, kMesh, kHull };

    Kind kind = Kind::kBox;
    Vec3 extents;      // half a box; half a capsule's spine, zero for a sphere; a mesh's scale
    float radius = 0;  // of a capsule
    const Mesh* mesh = nullptr;
  };
  virtual Form FormAt(Vec3 scale) const = 0;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnMoved() override;
  void OnReparented() override;
  void OnLayerChanged() override;

 protected:
  explicit Collider(Vec3 center) : center_(center) {}

  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Reshape();
  }

 private:
  friend class RigidBody;
  void Reshape();

  Vec3 center_;
  bool trigger_ = false;
  Transient<Solid*> solid_;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : Collider(center), size_(size) {}

  Vec3 Size() const { return size_; }
  void SetSize(Vec3 size) { Change(size_, size); }
  Form FormAt(Vec3 scale) const override;

 private:
  Vec3 size_;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = {})
      : Collider(center), radius_(radius) {}

  float Radius() const { return radius_; }
  void SetRadius(float radius) { Change(radius_, radius); }
  Form FormAt(Vec3 scale) const override;

 private:
  float radius_;
};

/// Its height runs from tip to tip; below twice the radius it is a sphere.
class CapsuleCollider : public Collider {
 public:
  enum class Axis { kX, kY, kZ };

  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {},
                           Axis axis = Axis::kY)
      : Collider(center), radius_(radius), height_(height), axis_(axis) {}

  float Radius() const { return radius_; }
  void SetRadius(float radius) { Change(radius_, radius); }
  float Height() const { return height_; }
  void SetHeight(float height) { Change(height_, height); }
  Form FormAt(Vec3 scale) const override;

 private:
  float radius_;
  float height_;
  Axis axis_;
};

/// The mesh's own triangles, or the convex hull round them. A dynamic body needs the hull.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(std::shared_ptr<const Mesh> mesh, bool convex = false)
      : Collider({}), mesh_(std::move(mesh)), convex_(convex) {}

  Form FormAt(Vec3 scale) const override;

 private:
  std::shared_ptr<const Mesh> mesh_;
  bool convex_;
};

/// Two solid colliders touching, as one of them sees it. On exit it is their last touch.
struct Contact {
  Ref<Collider> collider;  // the other one
  Ref<Collider> own;
  Vec3 point;
  Vec3 normal;            // away from the other's surface
  Vec3 relativeVelocity;  // the other's less one's own, before the blow
  float impulse = 0;      // newton seconds, in this step

  /// The other collider's object.
  Object& Other() const { return collider->Owner(); }
};
