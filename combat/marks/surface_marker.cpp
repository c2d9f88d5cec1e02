/*
 * Places a decal where something was hit. FindPools turns pool names into pool references, and
 * Mark later compares the surface with the exceptions and the groups, picks one pool at random and
 * places a decal there. FindPools has to run first, unless the pools were assigned directly.
 */
#include "combat/marks/surface_marker.h"

#include "platform/core/random.h"
#include "platform/kits/decals/decal_pool.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace {

Ref<DecalPool> PoolNamed(const std::string& name) {
  const Ref<Object> holder = Object::Find(name);
  const Ref<DecalPool> pool = holder ? holder->Get<DecalPool>() : nullptr;
  if (!pool) Log::Warning("The bullet-hole pool \"{}\" is missing or has no pool component", name);
  return pool;
}

}  // namespace

void SurfaceMarker::FindPools() {
  for (size_t i = 0; i < bulletHolePoolNames.size(); ++i) {
    // Names pair with groups by index, and `at` throws if there are more names than groups. The
    // defaults below are grown to fit instead.
    bulletHoleGroups.at(i).bulletHole = PoolNamed(bulletHolePoolNames[i]);
  }
  defaultBulletHoles.resize(std::max(defaultBulletHoles.size(), defaultBulletHolePoolNames.size()));
  for (size_t i = 0; i < defaultBulletHolePoolNames.size(); ++i) {
    defaultBulletHoles[i] = PoolNamed(defaultBulletHolePoolNames[i]);
  }
}

Ref<MeshRenderer> SurfaceMarker::FindMeshRenderer(const Object& object) {
  // A renderer of another kind on the object itself ends the search with null; children and
  // parents are not tried.
  if (object.Get<Renderer>()) return object.Get<MeshRenderer>();
  const Ref<MeshRenderer> below = object.GetInChildren<MeshRenderer>();
  return below ? below : object.GetInParents<MeshRenderer>();
}

bool SurfaceMarker::Matches(const BulletHoleGroup& group, const Collider& surface) const {
  if (bhSystem == BulletHoleMatch::Tag) return surface.Owner().HasTag(group.tag);
  if (bhSystem == BulletHoleMatch::Physic_Material) return surface.material == group.physicMaterial;
  const Ref<MeshRenderer> renderer = FindMeshRenderer(surface.Owner());
  return renderer && renderer->SharedMaterial() == group.material;
}

void SurfaceMarker::Mark(const Collider& surface, Vec3 point, Vec3 normal) {
  const auto matches = [&](const BulletHoleGroup& group) { return Matches(group, surface); };
  if (!makeBulletHoles || std::ranges::any_of(bulletHoleExceptions, matches)) return;

  std::vector<Ref<DecalPool>> own;
  for (const BulletHoleGroup& group : bulletHoleGroups) {
    // A matching group counts even if its pool is null, so it still keeps the defaults out, and
    // drawing it leaves no mark.
    if (matches(group)) own.push_back(group.bulletHole);
  }
  const std::vector<Ref<DecalPool>>& pools = own.empty() ? defaultBulletHoles : own;
  if (pools.empty()) return;
  if (const Ref<DecalPool> pool = pools[Random::Index(pools.size())]) {
    pool->Place(point, RotationBetween(kUp, normal));
  }
}
