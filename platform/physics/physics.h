#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;  // that the ray or shape travelled

  /// The collider's object.
  Object& Other() const { return collider->Owner(); }
};

inline constexpr LayerMask kQueryLayers =
    LayerMask::All().Without({Layer::IgnoreRaycast, Layer::Sightline});

/// What a query may find: `Layer::Default`, a mask, or `{mask, QueryFilter::kWithTriggers}`.
struct QueryFilter {
  enum Triggers : bool { kSolidsOnly, kWithTriggers };

  LayerMask layers;
  bool triggers = false;
  /// Nothing on or below this object is found.
  const Object* ignored = nullptr;

  QueryFilter(LayerMask layers = kQueryLayers, Triggers triggers = kSolidsOnly)
      : layers(layers), triggers(triggers) {}
  QueryFilter(Layer layer) : layers(layer) {}
  QueryFilter Ignoring(const Object& object) const {
    QueryFilter filter = *this;
    filter.ignored = &object;
    return filter;
  }
};

/// The static solid colliders in world space, for baking navigation.
struct StaticGeometry {
  struct Box {
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;
  };

  /// Spheres and capsules count as the boxes round them.
  std::vector<Box> boxes;
  /// Three corners for each triangle of the mesh colliders; Cross(b - a, c - a) points outside.
  std::vector<Vec3> triangles;
};

/// The physics world. Queries see every object where it is now, and give their hits nearest first.
/// A cast ignores whatever it starts inside; its direction need not be of unit length.
class Physics {
 public:
  static constexpr Vec3 kGravity{0, -9.81f, 0};

  static std::optional<RayHit> Raycast(Ray ray, float length = kInfinity, QueryFilter filter = {});
  static std::vector<RayHit> RaycastAll(Ray ray, float length = kInfinity, QueryFilter filter = {});
  static std::optional<RayHit> Linecast(Vec3 from, Vec3 to, QueryFilter filter = {});
  static std::optional<RayHit> SphereCast(Ray ray, float radius, float length = kInfinity,
                                          QueryFilter filter = {});
  static std::vector<RayHit> SphereCastAll(Ray ray, float radius, float length = kInfinity,
                                           QueryFilter filter = {});
  /// `a` and `b` are the centres of the capsule's two ends.
  static std::optional<RayHit> CapsuleCast(Vec3 a, Vec3 b, float radius, Vec3 direction,
                                           float length, QueryFilter filter = {});
  /// Where a ball that sets out from `from` for `to` gets to.
  static Vec3 ClearReach(Vec3 from, Vec3 to, float radius, QueryFilter filter = {});
  static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius,
                                                  QueryFilter filter = {});
  static bool CheckSphere(Vec3 center, float radius, QueryFilter filter = {});
  static bool CheckCapsule(Vec3 a, Vec3 b, float radius, QueryFilter filter = {});

  /// Every layer touches and senses every other until this says otherwise.
  static void IgnoreLayers(Layer a, Layer b, bool ignore = true);
  static bool LayersMeet(Layer a, Layer b);

  static StaticGeometry GatherStatic(LayerMask layers = Layer::Default,
                                     bool (*wanted)(const Collider&) = nullptr);

  // For the engine.
  /// Moves the bodies by one step, then raises trigger events and contact events: exits first, in
  /// the order in which the colliders were made.
  static void Step();
  /// Once every object is gone.
  static void Shutdown();
};
