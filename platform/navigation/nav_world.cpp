/*
 * Holds the current mesh together with its query and its crowd, and answers where a position
 * belongs on the mesh and how to get from one polygon to another. Walker and NavMesh first turn
 * positions into MeshPoints with Approach or Footing, then pass them to Search, and Straighten
 * makes corners of the corridor. Everything goes through the crowd's filter 0, so planning and
 * walking agree on what is passable.
 */
#include "platform/navigation/nav_world.h"

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_bake.h"
#include "platform/navigation/walker.h"
#include "platform/physics/physics.h"

namespace {

constexpr int kSearchNodes = 16384;
constexpr int kLongestCorridor = 1024;
constexpr float kWidestAgent = 1;
// A metre of avoided ground counts as three, so a way round is preferred while it is less than
// three times as long.
constexpr float kAvoidedCost = 3;
/// Less than a storey, so that the floors of a building are never confused.
constexpr Vec3 kArmsReach{1.5f, 1.2f, 1.5f};

void SetAvoidance(dtCrowd& crowd, NavAgent::Avoidance quality, int directions, int depth) {
  // The quality's value is the number of the crowd's preset, which Walker passes on for each
  // agent. Fields not set here keep the crowd's defaults.
  const int index = static_cast<int>(quality);
  dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(index);
  params.velBias = 0.6f;
  params.horizTime = 1.5f;
  params.adaptiveDivs = static_cast<unsigned char>(directions);
  params.adaptiveRings = 2;
  params.adaptiveDepth = static_cast<unsigned char>(depth);
  crowd.setObstacleAvoidanceParams(index, &params);
}

}  // namespace

std::unique_ptr<NavWorld> NavWorld::current_;

void NavWorld::Install(std::unique_ptr<dtNavMesh> mesh) {
  // The walkers must leave the old crowd while it still exists, as their slots mean nothing in the
  // next one.
  Walker::LiftAll();
  current_ = mesh ? std::make_unique<NavWorld>(std::move(mesh)) : nullptr;
}

// The query and the crowd keep plain pointers to the mesh. It is declared before them, and so is
// destroyed after them.
NavWorld::NavWorld(std::unique_ptr<dtNavMesh> mesh) : mesh_(std::move(mesh)) {
  if (dtStatusFailed(query_.init(mesh_.get(), kSearchNodes)) ||
      !crowd_.init(kMostAgents, kWidestAgent, mesh_.get())) {
    throw std::bad_alloc();
  }
  crowd_.getEditableFilter(0)->setAreaCost(static_cast<int>(NavArea::kAvoided), kAvoidedCost);
  SetAvoidance(crowd_, NavAgent::Avoidance::kLow, 5, 2);
  SetAvoidance(crowd_, NavAgent::Avoidance::kHigh, 7, 3);
}

std::optional<MeshPoint> NavWorld::Locate(Vec3 position, Vec3 reach) const {
  MeshPoint found;
  query_.findNearestPoly(&position.x, &reach.x, &Filter(), &found.polygon, &found.position.x);
  // The polygon stays 0 when the box holds no part of the mesh.
  if (!found.polygon) return std::nullopt;
  return found;
}

std::optional<MeshPoint> NavWorld::NearestInSight(Vec3 spot, Vec3 reach) const {
  constexpr float kOnTheMesh = 0.1f;
  constexpr Vec3 kAboveFurniture{0, 1.3f, 0};
  const std::optional<MeshPoint> nearest = Locate(spot, reach);
  // On the mesh, or all but on it, no wall can matter, which spares the casts below.
  if (!nearest || FlatDistance(nearest->position, spot) < kOnTheMesh) return nearest;

  std::array<dtPolyRef, 64> polygons;
  int count = 0;
  query_.queryPolygons(&spot.x, &reach.x, &Filter(), polygons.data(), &count, polygons.size());
  std::optional<MeshPoint> best;
  for (const dtPolyRef polygon : std::span(polygons).first(count)) {
    Vec3 point;
    query_.closestPointOnPoly(polygon, &spot.x, &point.x, nullptr);
    // Comparing distances first is cheap, and keeps the casts for points that would be an
    // improvement.
    if (best && Distance(point, spot) >= Distance(best->position, spot)) continue;
    // The line runs level, 1.3 metres above the candidate, so it passes over desks but hits walls.
    const Vec3 eye = point + kAboveFurniture;
    if (!Physics::Linecast(eye, {spot.x, eye.y, spot.z}, Layer::Default)) best = {polygon, point};
  }
  // If every candidate is hidden, a point behind a wall is still better than none.
  return best ? best : nearest;
}

// Widens the search in three steps. Only the first looks out for walls; the last reaches 80 metres
// up and down, for a spot far above or below the mesh.
std::optional<MeshPoint> NavWorld::Approach(Vec3 spot) const {
  if (const auto near = NearestInSight(spot, kArmsReach)) return near;
  if (const auto farther = Locate(spot, Vec3(6))) return farther;
  return Locate(spot, {12, 80, 12});
}

std::optional<MeshPoint> NavWorld::Footing(Vec3 feet) const {
  return NearestInSight(feet, kArmsReach);
}

Corridor NavWorld::Search(const MeshPoint& from, const MeshPoint& to) const {
  Corridor corridor{.polygons = std::vector<dtPolyRef>(kLongestCorridor), .end = to.position};
  int count = 0;
  query_.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &Filter(),
                  corridor.polygons.data(), &count, kLongestCorridor);
  // The corridor holds at least one polygon even when the search fails, so callers may use back()
  // unchecked.
  if (count == 0) return {{from.polygon}, from.position};

  corridor.polygons.resize(count);
  // A search that cannot get to the goal ends at the nearest polygon it found, so the end is moved
  // on to that one.
  if (corridor.polygons.back() != to.polygon) {
    query_.closestPointOnPoly(corridor.polygons.back(), &to.position.x, &corridor.end.x, nullptr);
  }
  return corridor;
}

std::vector<Vec3> NavWorld::Straighten(std::span<const dtPolyRef> polygons, Vec3 from,
                                       Vec3 to) const {
  // n polygons have n - 1 edges between them, each worth one corner at most; with the start and
  // the end that fits into n + 2.
  std::vector<Vec3> corners(polygons.size() + 2);
  int count = 0;
  query_.findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()),
                          &corners[0].x, nullptr, nullptr, &count,
                          static_cast<int>(corners.size()));
  corners.resize(count);
  return corners;
}
