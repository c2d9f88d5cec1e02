#pragma once

#include "platform/scene/object.h"

class DecalPool;
class MeshRenderer;
struct Material;
struct PhysicsMaterial;

/// How a surface is matched to a BulletHoleGroup.
enum class BulletHoleMatch { Tag, Material, Physic_Material };

/// A kind of surface and the marks that it gets.
struct BulletHoleGroup {
  std::string tag;
  std::shared_ptr<Material> material;
  std::shared_ptr<PhysicsMaterial> physicMaterial;
  Ref<DecalPool> bulletHole;
};

/// A component that leaves marks on what it hits: bullet holes, or splats.
class SurfaceMarker : public Component {
 public:
  bool makeBulletHoles = true;
  BulletHoleMatch bhSystem = BulletHoleMatch::Tag;
  /// The objects that hold the pools of `bulletHoleGroups` and of `defaultBulletHoles`.
  std::vector<std::string> bulletHolePoolNames;
  std::vector<std::string> defaultBulletHolePoolNames;
  std::vector<BulletHoleGroup> bulletHoleGroups;
  /// For surfaces that no group matches.
  std::vector<Ref<DecalPool>> defaultBulletHoles;
  /// Surfaces that are never marked.
  std::vector<BulletHoleGroup> bulletHoleExceptions;

  /// The object's own, or else one below it, or else one above it.
  static Ref<MeshRenderer> FindMeshRenderer(const Object& object);

 protected:
  void FindPools();
  void Mark(const Collider& surface, Vec3 point, Vec3 normal);

 private:
  bool Matches(const BulletHoleGroup& group, const Collider& surface) const;
};
