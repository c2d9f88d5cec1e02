#pragma once

#include <optional>
#include <vector>

#include "platform/scene/object.h"

/// A way over the navigation mesh.
struct NavPath {
  /// From the start to the end; empty when either is nowhere near the mesh.
  std::vector<Vec3> corners;
  /// False when the goal cannot be reached and the way ends as near to it as it can.
  bool complete = false;

  float Length() const;
};

/// Where a person can walk. There is one mesh at a time, and it goes with its NavSurface.
class NavMesh {
 public:
  static constexpr float kAgentRadius = 0.25f;
  static constexpr float kAgentHeight = 1.7f;
  static constexpr float kHighestStep = 0.3f;
  static constexpr float kSteepestSlope = 45;  // degrees

  static bool Baked();
  /// The nearest point of the mesh, if it lies within `reach`.
  static std::optional<Vec3> Nearest(Vec3 position, float reach);
  static NavPath FindPath(Vec3 from, Vec3 to);

  /// For the engine: moves every enabled agent.
  static void MoveAgents();
};

/// Bakes the mesh when it starts, from the scenery: every enabled, solid collider on the Default
/// layer that has neither a rigid body nor a NavPassable above it. Only what is joined to the main
/// ground is kept, so nobody is ever sent on to a roof or a table.
class NavSurface : public Component {
 public:
  /// Nothing outside is baked. Left empty, it is all of the scenery.
  Bounds bounds;

  /// A point of the main ground. Without one it is the largest joined piece.
  std::optional<Vec3> origin;
  /// Paths keep out of these, roads for instance, unless that is a long way round.
  std::vector<Bounds> avoided;

  void OnStart() override;
  void OnDestroyed() override;
};

/// Keeps the colliders of its object, and of all below it, out of the bake: a door's leaf, say.
class NavPassable : public Component {};
