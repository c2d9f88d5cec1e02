/*
 * Answers the public physics queries and runs the step. A query passes through Search, which picks
 * solids by role, bounds and filter; Cast and VisitOverlaps then apply the exact shape test, and
 * the public methods keep the nearest hit or sort what was found. Search starts from
 * PhysicsWorld::Synced, so queries work on an index brought up to date. Step drives the index,
 * wheels, simulation and touches in an order that matters.
 */
#include "platform/physics/physics.h"

#include "platform/physics/detail/physics_world.h"
#include "platform/render/mesh.h"

namespace {

using Kind = Collider::Form::Kind;

constexpr float kLongestCast = 2000;

/// The sphere or capsule of a query.
class Probe {
 public:
  Probe(Vec3 a, Vec3 b, float radius) : shape_(radius, Distance(a, b)) {
    // The form holds half the distance between the end centres, while Bullet's capsule takes all
    // of it. Equal ends make a sphere, which has no direction to turn towards and so keeps the
    // identity rotation.
    volume = {{Kind::kCapsule, kUp * (Distance(a, b) / 2), radius},
              &shape_,
              (a + b) / 2.0f,
              a == b ? Quat() : RotationBetween(kUp, b - a)};
  }
  // The volume points at this object's own shape, so a copy would point into the original.
  Probe(const Probe&) = delete;

  Volume volume;

 private:
  btCapsuleShape shape_;
};

// `near` is the coarse test on bounds; `visit` gets the solids that also pass the layer and the
// ignored object.
template <class Near, class Visit>
void Search(const QueryFilter& filter, Near&& near, Visit&& visit) {
  const ColliderIndex& index = PhysicsWorld::Synced();
  const auto sift = [&](const Solid& solid) {
    if (!filter.layers.Has(solid.layer)) return;
    if (!filter.ignored || !solid.collider->Owner().IsUnder(*filter.ignored)) visit(solid);
  };
  if (filter.layers.Has(Layer::Default)) index.Search(Solid::Role::kScenery, near, sift);
  index.Search(Solid::Role::kSolid, near, sift);
  if (filter.triggers) index.Search(Solid::Role::kTrigger, near, sift);
}

/// Casts `convex`, or a ray when it is null. `onHit` returns how far the search must still go.
template <class OnHit>
void Cast(Ray ray, float length, const Volume* convex, const QueryFilter& filter, OnHit&& onHit) {
  ray.direction = Normalized(ray.direction);
  // Written as a negation so that a NaN length is refused too. A Linecast between equal points
  // ends here without a hit.
  if (ray.direction == Vec3() || !(length > 0)) return;
  // Turns the default infinite length into a finite one.
  length = std::min(length, kLongestCast);
  // Growing each box by half the shape's size lets a ray from the shape's centre stand for the
  // whole shape. The ray must therefore start at that centre.
  const Vec3 half = convex ? convex->Measure().Size() / 2.0f : Vec3();
  Vec3 inverse;
  // A large finite number stands in for 1 / 0, since infinity times a zero distance would be NaN
  // when the origin lies on a box's face.
  for (int i = 0; i < 3; ++i) inverse[i] = ray.direction[i] == 0 ? 1e20f : 1 / ray.direction[i];

  const auto crosses = [&](const Bounds& box) {
    constexpr float kHair = 1e-4f;
    const Vec3 a = (box.min - half - kHair - ray.origin) * inverse;
    const Vec3 b = (box.max + half + kHair - ray.origin) * inverse;
    const Vec3 enter = glm::min(a, b);
    const Vec3 leave = glm::max(a, b);
    // The ray meets the box if it enters the last slab before it leaves the first. Along x, a box
    // from 4 to 6 is passed over once length is 3.
    return std::max({enter.x, enter.y, enter.z, 0.0f}) <=
           std::min({leave.x, leave.y, leave.z, length});
  };
  Search(filter, crosses, [&](const Solid& solid) {
    std::optional<RayHit> hit = convex ? CastVolume(*convex, ray.direction, length, solid.volume)
                                       : CastRay(ray, length, solid.volume);
    if (!hit) return;
    hit->collider = solid.collider;
    // `crosses` reads this same length, so a near hit also rules out the boxes behind it.
    length = std::min(length, onHit(*hit));
  });
}

std::optional<RayHit> FirstHit(Ray ray, float length, const Volume* convex,
                               const QueryFilter& filter) {
  std::optional<RayHit> first;
  Cast(ray, length, convex, filter, [&](const RayHit& hit) {
    // No comparison is needed, as the cast was already cut to the previous hit's distance.
    first = hit;
    return hit.distance;
  });
  return first;
}

std::vector<RayHit> AllHits(Ray ray, float length, const Volume* convex,
                            const QueryFilter& filter) {
  std::vector<RayHit> hits;
  Cast(ray, length, convex, filter, [&](const RayHit& hit) {
    hits.push_back(hit);
    return kInfinity;
  });
  // Equal distances fall back on the serial, so the order does not depend on how the index is
  // walked.
  std::ranges::sort(
      hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->Serial()); });
  return hits;
}

template <class Visit>
void VisitOverlaps(const Volume& volume, const QueryFilter& filter, Visit&& visit) {
  const Bounds bounds = volume.Measure();
  Search(
      filter, [&](const Bounds& box) { return Intersect(box, bounds); },
      [&](const Solid& solid) {
        if (Overlap(volume, solid.volume)) visit(solid);
      });
}

void AppendStatic(const Volume& volume, StaticGeometry& geometry) {
  const Collider::Form& form = volume.form;
  if (!form.mesh) {
    // A capsule with extents (0, 1, 0) and radius 0.5 becomes a box of half size (0.5, 1.5, 0.5).
    geometry.boxes.push_back({volume.position, volume.rotation, form.extents + form.radius});
    return;
  }
  const size_t first = geometry.triangles.size();
  for (const uint32_t index : form.mesh->indices) {
    const Vec3 corner = form.mesh->vertices[index].position * form.extents;
    geometry.triangles.push_back(volume.position + volume.rotation * corner);
  }
  // An odd number of negative scales turns the triangles inside out. Reversing the corners added
  // here makes a, b, c into c, b, a, which turns them back; earlier meshes stay as they were.
  const bool mirrored = form.extents.x * form.extents.y * form.extents.z < 0;
  if (mirrored) std::reverse(geometry.triangles.begin() + first, geometry.triangles.end());
}

}  // namespace

std::optional<RayHit> Physics::Raycast(Ray ray, float length, QueryFilter filter) {
  return FirstHit(ray, length, nullptr, filter);
}

std::vector<RayHit> Physics::RaycastAll(Ray ray, float length, QueryFilter filter) {
  return AllHits(ray, length, nullptr, filter);
}

std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, QueryFilter filter) {
  return Raycast({from, to - from}, Distance(from, to), filter);
}

std::optional<RayHit> Physics::SphereCast(Ray ray, float radius, float length, QueryFilter filter) {
  return CapsuleCast(ray.origin, ray.origin, radius, ray.direction, length, filter);
}

std::vector<RayHit> Physics::SphereCastAll(Ray ray, float radius, float length,
                                           QueryFilter filter) {
  const Probe probe(ray.origin, ray.origin, radius);
  return AllHits(ray, length, &probe.volume, filter);
}

std::optional<RayHit> Physics::CapsuleCast(Vec3 a, Vec3 b, float radius, Vec3 direction,
                                           float length, QueryFilter filter) {
  const Probe probe(a, b, radius);
  return FirstHit({probe.volume.position, direction}, length, &probe.volume, filter);
}

Vec3 Physics::ClearReach(Vec3 from, Vec3 to, float radius, QueryFilter filter) {
  const auto hit = SphereCast({from, to - from}, radius, Distance(from, to), filter);
  // The distance is that of the ball's centre: with radius 0.5 and a wall 6 m ahead it stops at
  // 5.5.
  return hit ? MoveTowards(from, to, hit->distance) : to;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
  std::vector<const Solid*> solids;
  // The temporary Probe lives until the call ends, so its shape is valid throughout the search.
  VisitOverlaps(Probe(center, center, radius).volume, filter,
                [&](const Solid& solid) { solids.push_back(&solid); });
  std::ranges::sort(solids, {}, [&](const Solid* solid) {
    // Ranks by distance to the bounds, not to the exact shape. Solids whose bounds hold the centre
    // all get 0 and go by serial.
    const Vec3 nearest = glm::clamp(center, solid->bounds.min, solid->bounds.max);
    return std::pair(LengthSquared(nearest - center), solid->serial);
  });
  std::vector<Ref<Collider>> colliders;
  colliders.reserve(solids.size());
  for (const Solid* solid : solids) colliders.push_back(solid->collider);
  return colliders;
}

bool Physics::CheckSphere(Vec3 center, float radius, QueryFilter filter) {
  return CheckCapsule(center, center, radius, filter);
}

bool Physics::CheckCapsule(Vec3 a, Vec3 b, float radius, QueryFilter filter) {
  bool found = false;
  VisitOverlaps(Probe(a, b, radius).volume, filter, [&](const Solid&) { found = true; });
  return found;
}

void Physics::IgnoreLayers(Layer a, Layer b, bool ignore) {
  PhysicsWorld::Synced().SetLayersMeet(a, b, !ignore);
}

bool Physics::LayersMeet(Layer a, Layer b) { return PhysicsWorld::Get().index.LayersMeet(a, b); }

StaticGeometry Physics::GatherStatic(LayerMask layers, bool (*wanted)(const Collider&)) {
  std::vector<const Solid*> solids;
  Search(
      layers, [](const Bounds&) { return true; },
      [&](const Solid& solid) {
        if (!solid.body && (!wanted || wanted(*solid.collider))) solids.push_back(&solid);
      });
  // Puts the output in a repeatable order, whatever order the search found the solids in.
  std::ranges::sort(solids, {}, &Solid::serial);
  StaticGeometry geometry;
  for (const Solid* solid : solids) AppendStatic(solid->volume, geometry);
  return geometry;
}

void Physics::Step() {
  PhysicsWorld& world = PhysicsWorld::Get();
  world.index.Sync();
  // Spring forces must be waiting when Accelerate runs. Grip comes after it, to work against the
  // speeds just gained, and before Advance, so that its impulses count in this step's movement.
  world.wheels.PushSprings();
  world.simulation.Prepare();
  world.simulation.Accelerate();
  world.wheels.GripGround();
  world.simulation.Advance();

  // The bodies have moved, so the index is brought up to date before touches are gathered.
  // Announce comes last, so changes made by event handlers are not forgotten with this step's.
  world.index.Sync();
  world.touches.Gather();
  world.index.ForgetChanges();
  world.touches.Announce();
}

// Clears the pointer before the destructor runs; without a world this does nothing.
void Physics::Shutdown() { delete std::exchange(PhysicsWorld::current, nullptr); }
