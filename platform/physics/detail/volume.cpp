/*
 * Builds Bullet shapes from collider forms, and answers overlap, ray and sweep queries between
 * placed volumes without a Bullet world. Capsules and boxes go through exact arithmetic where
 * possible; the rest falls to Bullet's narrow phase, with triangle meshes searched one triangle at
 * a time. The casts leave out hits at the very start and return a hit with a null first field,
 * since a volume does not know its collider. Two triangle meshes never overlap here.
 */
#include "platform/physics/detail/volume.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

#include "platform/render/mesh.h"

namespace {

using Kind = Collider::Form::Kind;

constexpr float kThinnest = 0.001f;
constexpr float kHullMargin = 0.005f;

/// A triangle shape together with the triangles that it reads.
struct OwnedTriangles {
  // Declared before the shape, which keeps a pointer to it and is therefore destroyed first.
  btTriangleMesh triangles;
  // Optional because the shape builds its tree on construction, when the triangles must already be
  // in place.
  std::optional<btBvhTriangleMeshShape> shape;
};

std::shared_ptr<btCollisionShape> MakeTriangles(const Mesh& mesh, Vec3 scale) {
  // A tree needs triangles, so an empty mesh becomes a tiny ball.
  if (mesh.indices.empty()) return std::make_shared<btSphereShape>(kThinnest);
  auto owned = std::make_shared<OwnedTriangles>();
  const auto corner = [&](size_t i) {
    return ToBullet(mesh.vertices[mesh.indices[i]].position * scale);
  };
  // Leftover indices are ignored: 7 of them make two triangles.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    owned->triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
  }
  // The returned pointer aims at the shape but shares ownership of the whole struct, so the
  // triangles live as long as the shape is in use.
  return {owned, &owned->shape.emplace(&owned->triangles, true)};
}

std::shared_ptr<btCollisionShape> MakeHull(const Mesh& mesh, Vec3 scale) {
  auto hull = std::make_shared<btConvexHullShape>();
  for (const Vertex& vertex : mesh.vertices)
    hull->addPoint(ToBullet(vertex.position * scale), false);
  hull->optimizeConvexHull();
  // The bounds include the margin, so they are recalculated after it is set.
  hull->setMargin(kHullMargin);
  hull->recalcLocalAabb();
  return hull;
}

// The spine is expected along one axis; if several are set, the first wins. Bullet's height leaves
// out the caps: a half spine of 0.5 with radius 0.3 gives a height of 1 and a capsule 1.6 long.
std::shared_ptr<btCollisionShape> MakeCapsule(Vec3 halfSpine, float radius) {
  radius = std::max(radius, kThinnest);
  if (halfSpine.x > 0) return std::make_shared<btCapsuleShapeX>(radius, 2 * halfSpine.x);
  if (halfSpine.y > 0) return std::make_shared<btCapsuleShape>(radius, 2 * halfSpine.y);
  if (halfSpine.z > 0) return std::make_shared<btCapsuleShapeZ>(radius, 2 * halfSpine.z);
  return std::make_shared<btSphereShape>(radius);
}

bool IsSphere(const Volume& volume) {
  return volume.form.kind == Kind::kCapsule && volume.form.extents == Vec3();
}

float SquaredDistanceToSpine(Vec3 point, const Volume& capsule) {
  const Vec3 offset = point - capsule.position;
  // A ball has no spine, and the division below would be by zero.
  if (IsSphere(capsule)) return LengthSquared(offset);
  const Vec3 half = capsule.rotation * capsule.form.extents;
  // Takes away the nearest point of the spine. With a half spine of (0, 1, 0) and an offset of
  // (0.5, 3, 0), the factor 3 is clamped to 1, leaving (0.5, 2, 0) and 4.25.
  return LengthSquared(offset - half * Clamp(Dot3(offset, half) / LengthSquared(half), -1, 1));
}

float SquaredDistanceToBox(Vec3 point, const Volume& box) {
  const Vec3 local = Inverse(box.rotation) * (point - box.position);
  // Inside the box every component drops to 0. With extents of 1, a local point (2, 0.5, 0) leaves
  // (1, 0, 0).
  return LengthSquared(glm::max(glm::abs(local) - box.form.extents, Vec3()));
}

/// The quick test for the commonest pairs; empty when `other` is neither a capsule nor a box.
std::optional<bool> WithinReach(Vec3 point, float reach, const Volume& other) {
  if (other.form.kind == Kind::kBox) return SquaredDistanceToBox(point, other) <= reach * reach;
  if (other.form.kind != Kind::kCapsule) return std::nullopt;
  // The ball and the capsule touch when the distance to the spine is within both radii together.
  reach += other.form.radius;
  return SquaredDistanceToSpine(point, other) <= reach * reach;
}

bool ConvexOverlap(const Volume& a, const btConvexShape& b, const btTransform& placeOfB,
                   float gap) {
  btVoronoiSimplexSolver simplex;
  // Without this solver, GJK alone could not give a depth for shapes that interpenetrate; with it
  // their distance is negative, and so passes the test against `gap`.
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector detector(static_cast<const btConvexShape*>(a.shape), &b, &simplex, &depth);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = a.Transform();
  input.m_transformB = placeOfB;
  btPointCollector closest;
  detector.getClosestPoints(input, closest, nullptr);
  return closest.m_hasResult && closest.m_distance <= gap;
}

bool OverlapsTriangles(const Volume& convex, const Volume& mesh, float gap) {
  struct Search : btTriangleCallback {
    const Volume& convex;
    btTransform place;
    float gap;
    bool found = false;

    Search(const Volume& convex, const btTransform& place, float gap)
        : convex(convex), place(place), gap(gap) {}
    void processTriangle(btVector3* corners, int, int) override {
      btTriangleShape triangle(corners[0], corners[1], corners[2]);
      // Bullet's default margin would thicken the triangle and report hits too early.
      triangle.setMargin(0);
      // The walk cannot be stopped from here, so later triangles are passed over once one has hit.
      found = found || ConvexOverlap(convex, triangle, place, gap);
    }
  } search(convex, mesh.Transform(), gap);

  btVector3 low, high;
  // The box is taken in the mesh's own space, where its triangles are stored, and widened by `gap`
  // so that triangles just outside it are still tested.
  convex.shape->getAabb(search.place.inverseTimes(convex.Transform()), low, high);
  const btVector3 margin(gap, gap, gap);
  static_cast<const btConcaveShape*>(mesh.shape)
      ->processAllTriangles(&search, low - margin, high + margin);
  return search.found;
}

// Bullet's ray test is iterative, and is off by millimetres on a box the size of a street.
std::optional<RayHit> CastRayAtBox(const Ray& ray, float length, const Volume& box) {
  const Quat toLocal = Inverse(box.rotation);
  const Vec3 origin = toLocal * (ray.origin - box.position);
  const Vec3 direction = toLocal * ray.direction;
  float enter = -kInfinity;
  // Starting from the ray's length makes a box beyond its end a miss.
  float leave = length;
  Vec3 normal;
  for (int axis = 0; axis < 3; ++axis) {
    const float half = box.form.extents[axis];
    // A ray parallel to these faces cannot cross them: it misses if it starts outside the slab,
    // and otherwise the axis sets no limit.
    if (std::abs(direction[axis]) < 1e-8f) {
      if (std::abs(origin[axis]) > half) return std::nullopt;
      continue;
    }
    const float side = std::copysign(1.0f, -direction[axis]);
    // A ray along +x from x = -5 at a box of half size 1 gets side -1, enters at (-1 + 5) / 1 = 4
    // and leaves at 6. The latest entry over the three axes is the hit, and its face gives the
    // normal.
    const float near = (side * half - origin[axis]) / direction[axis];
    leave = std::min(leave, (-side * half - origin[axis]) / direction[axis]);
    if (near <= enter) continue;
    enter = near;
    normal = Vec3();
    normal[axis] = side;
  }
  // A negative entry means that the ray starts inside the box or has it behind.
  if (enter < 0 || enter > leave) return std::nullopt;
  return RayHit{nullptr, ray.At(enter), box.rotation * normal, enter};
}

}  // namespace

std::shared_ptr<btCollisionShape> MakeShape(const Collider::Form& form) {
  switch (form.kind) {
    case Kind::kBox:
      return std::make_shared<btBoxShape>(ToBullet(glm::max(form.extents, Vec3(kThinnest))));
    case Kind::kCapsule:
      return MakeCapsule(form.extents, form.radius);
    case Kind::kMesh:
      // For meshes and hulls `extents` holds the scale, and `mesh` must be set.
      return MakeTriangles(*form.mesh, form.extents);
    case Kind::kHull:
      return MakeHull(*form.mesh, form.extents);
  }
  return nullptr;
}

Bounds Volume::Measure() const {
  if (form.kind == Kind::kCapsule) {
    // With a half spine of (0, 1, 0) and a radius of 0.5, this reaches (0.5, 1.5, 0.5).
    const Vec3 reach = glm::abs(rotation * form.extents) + form.radius;
    return {position - reach, position + reach};
  }
  btVector3 low, high;
  shape->getAabb(Transform(), low, high);
  return {FromBullet(low), FromBullet(high)};
}

bool Overlap(const Volume& a, const Volume& b, float gap) {
  for (const auto& [round, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
    if (round->form.kind != Kind::kCapsule) continue;
    // The ball at a capsule's middle can prove a hit, and a miss too if it is all there is.
    const std::optional<bool> hit = WithinReach(round->position, round->form.radius + gap, *other);
    if (hit && (*hit || IsSphere(*round))) return *hit;
  }
  // The shape is asked, not the kind, because an empty mesh has a ball for its shape.
  if (!a.shape->isConvex()) return b.shape->isConvex() && OverlapsTriangles(b, a, gap);
  if (!b.shape->isConvex()) return OverlapsTriangles(a, b, gap);
  return ConvexOverlap(a, *static_cast<const btConvexShape*>(b.shape), b.Transform(), gap);
}

std::optional<RayHit> CastRay(const Ray& ray, float length, const Volume& target) {
  if (target.form.kind == Kind::kBox) return CastRayAtBox(ray, length, target);
  // A start inside a capsule counts as a miss, as it does for a box.
  if (WithinReach(ray.origin, 0, target).value_or(false)) return std::nullopt;

  // The shorter the ray, the more exact the hit.
  const Bounds bounds = target.Measure();
  // Nothing of the target lies beyond this: 5 from its centre with a diagonal of 2, a ray of 1000
  // is cut to 7. The hit fraction below refers to the shortened length.
  length = std::min(length, Distance(ray.origin, bounds.Center()) + Length(bounds.Size()));
  const btTransform from = ToBullet(ray.origin, {});
  const btTransform to = ToBullet(ray.At(length), {});
  btCollisionWorld::ClosestRayResultCallback hit(from.getOrigin(), to.getOrigin());
  btCollisionObject holder;
  // The callback turns the normal into world space with this object's transform.
  holder.setWorldTransform(target.Transform());
  btCollisionWorld::rayTestSingle(from, to, &holder, target.shape, target.Transform(), hit);
  if (!hit.hasHit() || hit.m_closestHitFraction <= 0) return std::nullopt;
  return RayHit{nullptr, FromBullet(hit.m_hitPointWorld), FromBullet(hit.m_hitNormalWorld),
                hit.m_closestHitFraction * length};
}

std::optional<RayHit> CastVolume(const Volume& convex, Vec3 direction, float length,
                                 const Volume& target) {
  struct FirstAhead : btCollisionWorld::ClosestConvexResultCallback {
    using ClosestConvexResultCallback::ClosestConvexResultCallback;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool inWorld) override {
      // Skips a touch at the start but keeps the search open. Recorded as a hit, its fraction of 0
      // would hide anything further ahead.
      if (result.m_hitFraction <= 0) return m_closestHitFraction;
      return ClosestConvexResultCallback::addSingleResult(result, inWorld);
    }
  };
  const btTransform from = convex.Transform();
  // The rotation stays the same, so the volume slides without turning.
  const btTransform to = ToBullet(convex.position + direction * length, convex.rotation);
  FirstAhead hit(from.getOrigin(), to.getOrigin());
  btCollisionObject holder;
  holder.setWorldTransform(target.Transform());
  btCollisionWorld::objectQuerySingle(static_cast<const btConvexShape*>(convex.shape), from, to,
                                      &holder, target.shape, target.Transform(), hit, 0);
  if (!hit.hasHit()) return std::nullopt;
  return RayHit{nullptr, FromBullet(hit.m_hitPointWorld), FromBullet(hit.m_hitNormalWorld),
                hit.m_closestHitFraction * length};
}
