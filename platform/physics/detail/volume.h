/*
 * Converts between engine and Bullet vectors and declares the shape tests that physics queries
 * share. A Volume joins a form, a Bullet shape and a pose; Overlap and the casts take such
 * volumes, while bounds allow a cheaper first test.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include <memory>
#include <optional>

#include "platform/physics/physics.h"

class btCollisionShape;

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(Vec3 position, Quat q) {
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet's quaternion takes w last and Quat takes it first, so the order changes in both
// conversions.
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline Bounds Grown(Bounds bounds, float margin) {
  return {bounds.min - margin, bounds.max + margin};
}
inline bool Intersect(const Bounds& a, const Bounds& b) {
  // Inclusive comparisons: boxes that merely touch intersect.
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z &&
         a.min.y <= b.max.y && b.min.y <= a.max.y;
}

std::shared_ptr<btCollisionShape> MakeShape(const Collider::Form& form);

/// A shape at a place in the world.
struct Volume {
  Collider::Form form;
  // Not owned, so the shape must outlive the volume.
  const btCollisionShape* shape = nullptr;
  Vec3 position;
  Quat rotation;

  btTransform Transform() const { return ToBullet(position, rotation); }
  Bounds Measure() const;
};

/// Whether the two are at most `gap` apart.
bool Overlap(const Volume& a, const Volume& b, float gap = 0);
/// The direction is of unit length. The hit names no collider.
std::optional<RayHit> CastRay(const Ray& ray, float length, const Volume& target);
std::optional<RayHit> CastVolume(const Volume& convex, Vec3 direction, float length,
                                 const Volume& target);
