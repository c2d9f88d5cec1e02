/*
 * Offers the mesh to the rest of the program and manages its life. NavSurface gathers the static
 * scenery as triangles when it starts, has them baked, installs the result as the current NavWorld
 * and drops the islands; its destruction takes the world away. The queries of NavMesh go to
 * whichever world is current, and find nothing without one.
 */
#include "platform/navigation/nav_mesh.h"

#include "platform/navigation/nav_bake.h"
#include "platform/navigation/nav_world.h"
#include "platform/navigation/walker.h"
#include "platform/physics/physics.h"

namespace {

void AddBox(const StaticGeometry::Box& box, std::vector<Vec3>& triangles) {
  // A corner's number has a bit for each axis on whose positive side it lies.
  constexpr int kFaces[][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 2, 3, 1},
                               {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  // The corners of a face run so that the cross product points outward. For the top, 2, 6, 7 gives
  // (0, 0, 2) x (2, 0, 2) = (0, 4, 0), which is up.
  for (const auto& face : kFaces) {
    for (const int corner : {face[0], face[1], face[2], face[0], face[2], face[3]}) {
      const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
      triangles.push_back(box.center + box.rotation * (side * box.halfSize));
    }
  }
}

std::vector<Vec3> GatherScenery() {
  StaticGeometry scenery = Physics::GatherStatic(Layer::Default, [](const Collider& collider) {
    return !collider.Owner().GetInParents<NavPassable>();
  });
  for (const StaticGeometry::Box& box : scenery.boxes) AddBox(box, scenery.triangles);
  return std::move(scenery.triangles);
}

}  // namespace

float NavPath::Length() const {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

bool NavMesh::Baked() { return NavWorld::Current() != nullptr; }

std::optional<Vec3> NavMesh::Nearest(Vec3 position, float reach) {
  const NavWorld* world = NavWorld::Current();
  const auto found = world ? world->Locate(position, Vec3(reach)) : std::nullopt;
  // The search covers a box, whose corners lie farther off than `reach`.
  if (!found || Distance(found->position, position) > reach) return std::nullopt;
  return found->position;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) {
  const NavWorld* world = NavWorld::Current();
  if (!world) return {};
  const std::optional<MeshPoint> start = world->Approach(from);
  const std::optional<MeshPoint> goal = world->Approach(to);
  if (!start || !goal) return {};

  constexpr float kWithinReach = 2;
  const Corridor corridor = world->Search(*start, *goal);
  // Approach may settle for a point many metres from `to`, so reaching the goal's polygon is not
  // enough.
  return {.corners = world->Straighten(corridor.polygons, start->position, corridor.end),
          .complete = corridor.polygons.back() == goal->polygon &&
                      Distance(corridor.end, to) <= kWithinReach};
}

void NavMesh::MoveAgents() { Walker::MoveAll(Time::Delta()); }

void NavSurface::OnStart() {
  NavWorld::Install(BakeNavMesh(GatherScenery(), bounds, avoided));
  NavWorld* world = NavWorld::Current();
  if (!world) return;
  // With no origin, or no mesh near it, the seed is 0 and the largest piece stays.
  const auto seed = origin ? world->Locate(*origin, Vec3(2)) : std::nullopt;
  DropIslands(world->Mesh(), seed ? seed->polygon : 0);
}

void NavSurface::OnDestroyed() {
  // A surface that never started has installed nothing, and must not remove another one's mesh.
  if (Started()) NavWorld::Install(nullptr);
}
