#pragma once

#include <DetourCrowd.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/math.h"

/// A point of the mesh, and the polygon that it lies on.
struct MeshPoint {
  dtPolyRef polygon = 0;
  Vec3 position;
};

/// The polygons from a start toward a goal.
struct Corridor {
  std::vector<dtPolyRef> polygons;
  Vec3 end;  // the goal, or the nearest point to it that can be reached
};

/// The baked mesh, with the means to search it and the crowd that walks on it.
class NavWorld {
 public:
  static constexpr int kMostAgents = 192;

  /// Null while nothing is baked.
  static NavWorld* Current() { return current_.get(); }
  /// Null takes the mesh away. Every agent finds its feet again on the next one.
  static void Install(std::unique_ptr<dtNavMesh> mesh);

  explicit NavWorld(std::unique_ptr<dtNavMesh> mesh);

  /// The nearest point inside a box of this half size.
  std::optional<MeshPoint> Locate(Vec3 position, Vec3 reach) const;
  /// Where to go in order to get to `spot`: the nearest point on the same side of the walls.
  std::optional<MeshPoint> Approach(Vec3 spot) const;
  /// Where somebody at `feet` stands, or steps down to from a seat.
  std::optional<MeshPoint> Footing(Vec3 feet) const;
  Corridor Search(const MeshPoint& from, const MeshPoint& to) const;
  /// The corners of the shortest line through the polygons, both ends included.
  std::vector<Vec3> Straighten(std::span<const dtPolyRef> polygons, Vec3 from, Vec3 to) const;

  dtNavMesh& Mesh() { return *mesh_; }
  dtNavMeshQuery& Query() { return query_; }
  const dtQueryFilter& Filter() const { return *crowd_.getFilter(0); }
  dtCrowd& Crowd() { return crowd_; }

 private:
  std::optional<MeshPoint> NearestInSight(Vec3 spot, Vec3 reach) const;

  static std::unique_ptr<NavWorld> current_;

  std::unique_ptr<dtNavMesh> mesh_;
  dtNavMeshQuery query_;
  dtCrowd crowd_;
};

inline Vec3 ToVec3(const float* xyz) { return {xyz[0], xyz[1], xyz[2]}; }
inline float FlatDistance(Vec3 a, Vec3 b) { return Length(Flat(a - b)); }
