/*
 * Turns a list of triangles into a Detour mesh of square tiles. BakeNavMesh lays out the grid,
 * gives each tile the triangles near it, bakes the tiles on several threads and then adds the
 * results to the mesh on the calling thread. Inside a tile Recast goes from solid cells to open
 * cells, outlines and polygons, and PackTile turns those into Detour's format. The threads share
 * the Site, which they only read, while each Tile is written by one thread. DropIslands needs the
 * finished mesh, because it follows the links between tiles.
 */
#include "platform/navigation/nav_bake.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <atomic>
#include <thread>
#include <unordered_set>

#include "platform/navigation/nav_mesh.h"

namespace {

constexpr float kCell = 0.125f;  // fine enough for the aisles between desks
constexpr float kCellHeight = 0.05f;
constexpr int kTileCells = 128;
constexpr float kTileWidth = kTileCells * kCell;
/// The whole number of cells nearest to a length, which is never negative.
constexpr int CellsIn(float length, float cell) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): adding a half rounds a length that is >= 0
  return static_cast<int>(length / cell + 0.5f);
}

// With the sizes in NavMesh this gives 0.25 / 0.125 = 2 cells, and below it 34 cells of height and
// 6 of step.
constexpr int kRadiusCells = CellsIn(NavMesh::kAgentRadius, kCell);
constexpr int kHeightCells = CellsIn(NavMesh::kAgentHeight, kCellHeight);
constexpr int kStepCells = CellsIn(NavMesh::kHighestStep, kCellHeight);
// Each tile is baked with this margin of its neighbours' ground, 5 cells or 0.625 metres, so that
// erosion and outlines come out alike on both sides of a seam.
constexpr int kBorderCells = kRadiusCells + 3;
constexpr float kBorder = kBorderCells * kCell;
// 64 cells of 0.125 by 0.125 metres are 1 square metre. A smaller region that stands alone is
// dropped, unless it touches the tile's border and may go on next door.
constexpr int kSmallestRegion = 64;  // cells
// With 32-bit references this leaves 10 bits for the salt, the fewest that Detour's init accepts.
constexpr int kPolygonRefBits = 22;  // shared between the tile's number and the polygon's

template <class T>
auto Owned(T* object, void (*release)(T*)) {
  // Recast's objects must go back through their own free functions, also when a step of the bake
  // fails.
  return std::unique_ptr<T, void (*)(T*)>(object, release);
}

struct Tile {
  int x = 0, z = 0;
  std::vector<size_t> triangles;  // the first corner of each that touches it
  // Allocated by Detour and owned by nobody's destructor: BakeNavMesh either passes it to the mesh
  // or frees it. Null means that there is nothing to add.
  unsigned char* data = nullptr;
  int size = 0;
};

/// What all tiles of a bake share.
struct Site {
  std::span<const Vec3> triangles;
  Bounds bounds;
  std::span<const Bounds> avoided;
  int columns = 0, rows = 0;
};

std::vector<Tile> SortIntoTiles(const Site& site) {
  std::vector<Tile> tiles;
  for (int z = 0; z < site.rows; ++z) {
    // Row by row, so that tile (x, z) has the index z * columns + x, which the sorting below
    // relies on.
    for (int x = 0; x < site.columns; ++x) tiles.push_back({.x = x, .z = z});
  }
  for (size_t first = 0; first + 2 < site.triangles.size(); first += 3) {
    Bounds box;
    for (const Vec3 corner : site.triangles.subspan(first, 3)) box.Include(corner);
    // The box is widened by the border, since a tile also bakes its margin. A triangle from x =
    // 15.5 to 15.8 lies in tile 0, but 15.8 + 0.625 passes 16, so tile 1 gets it too.
    const glm::ivec3 low(glm::floor((box.min - site.bounds.min - kBorder) / kTileWidth));
    const glm::ivec3 high(glm::floor((box.max - site.bounds.min + kBorder) / kTileWidth));
    // The clamping leaves out triangles beyond the bounds: for those the range is empty.
    for (int z = std::max(low.z, 0); z <= std::min(high.z, site.rows - 1); ++z) {
      for (int x = std::max(low.x, 0); x <= std::min(high.x, site.columns - 1); ++x) {
        tiles[z * site.columns + x].triangles.push_back(first);
      }
    }
  }
  return tiles;
}

/// Finds the cells of a tile on which a person fits.
bool FindOpenSpace(rcContext& context, const Site& site, const Tile& tile,
                   rcCompactHeightfield& open) {
  constexpr int kSide = kTileCells + 2 * kBorderCells;
  const Vec3 low =
      site.bounds.min + Vec3(tile.x * kTileWidth - kBorder, 0, tile.z * kTileWidth - kBorder);
  const Vec3 high(low.x + kSide * kCell, site.bounds.max.y, low.z + kSide * kCell);
  const auto solid = Owned(rcAllocHeightfield(), rcFreeHeightField);
  if (!rcCreateHeightfield(&context, *solid, kSide, kSide, &low.x, &high.x, kCell, kCellHeight)) {
    return false;
  }

  const float leastUpward = std::cos(Radians(NavMesh::kSteepestSlope));
  for (const size_t first : tile.triangles) {
    const Vec3 a = site.triangles[first];
    const Vec3 b = site.triangles[first + 1];
    const Vec3 c = site.triangles[first + 2];
    // The sign counts as well as the slope. A ceiling's normal points down, so it is not walkable,
    // yet it is still rasterized and takes away the headroom below it.
    const bool walkable = Normalized(Cross(b - a, c - a)).y >= leastUpward;
    rcRasterizeTriangle(&context, &a.x, &b.x, &c.x,
                        walkable ? static_cast<unsigned char>(NavArea::kPlain) : RC_NULL_AREA,
                        *solid, kStepCells);
  }
  // The order matters. This filter makes low obstacles such as kerbs walkable, and the next two
  // must then be able to take ledges and low spaces away again.
  rcFilterLowHangingWalkableObstacles(&context, kStepCells, *solid);
  rcFilterLedgeSpans(&context, kHeightCells, kStepCells, *solid);
  rcFilterWalkableLowHeightSpans(&context, kHeightCells, *solid);
  // Eroding by the agent's radius lets the rest of the code treat an agent as a point: wherever
  // its centre is on the mesh, its body clears the walls.
  if (!rcBuildCompactHeightfield(&context, kHeightCells, kStepCells, *solid, open) ||
      !rcErodeWalkableArea(&context, kRadiusCells, open)) {
    return false;
  }
  // Marking changes the kind of cells that are still open and does not reopen closed ones, so it
  // can follow the erosion.
  for (const Bounds& box : site.avoided) {
    rcMarkBoxArea(&context, &box.min.x, &box.max.x, static_cast<unsigned char>(NavArea::kAvoided),
                  open);
  }
  return true;
}

void PackTile(rcPolyMesh& polygons, const rcPolyMeshDetail& detail, Tile& tile) {
  // Detour's filters pass a polygon only if it has a flag that they include. One flag for
  // everybody is enough, and DropIslands clears it to switch a polygon off.
  std::fill_n(polygons.flags, polygons.npolys, 1);
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyFlags = polygons.flags;
  params.polyAreas = polygons.areas;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.detailMeshes = detail.meshes;
  params.detailVerts = detail.verts;
  params.detailVertsCount = detail.nverts;
  params.detailTris = detail.tris;
  params.detailTriCount = detail.ntris;
  params.tileX = tile.x;
  // Detour counts its tile rows as y, which here run along the world's z.
  params.tileY = tile.z;
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  params.walkableHeight = NavMesh::kAgentHeight;
  params.walkableRadius = NavMesh::kAgentRadius;
  params.walkableClimb = NavMesh::kHighestStep;
  params.cs = kCell;
  params.ch = kCellHeight;
  params.buildBvTree = true;
  // On failure the data stays null, and the tile is skipped like an empty one.
  dtCreateNavMeshData(&params, &tile.data, &tile.size);
}

/// Leaves the tile without data when nothing in it can be walked on.
void BakeTile(const Site& site, Tile& tile) {
  constexpr float kOutlineError = 1.2f;  // cells
  constexpr int kLongestEdge = kTileCells / 2;
  constexpr float kHeightSampleSpacing = 1;  // metres
  constexpr float kHeightError = 0.15f;      // metres

  if (tile.triangles.empty()) return;
  rcContext context(false);
  const auto open = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  const auto outlines = Owned(rcAllocContourSet(), rcFreeContourSet);
  const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
  const auto detail = Owned(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  // Each step needs the result of the one before, so the first failure ends the chain and leaves
  // the tile without data. So does a polygon mesh with nothing in it.
  const bool baked = FindOpenSpace(context, site, tile, *open) &&
                     rcBuildRegionsMonotone(&context, *open, kBorderCells, kSmallestRegion,
                                            kTileCells * kTileCells) &&
                     rcBuildContours(&context, *open, kOutlineError, kLongestEdge, *outlines) &&
                     rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) &&
                     polygons->npolys > 0 &&
                     rcBuildPolyMeshDetail(&context, *polygons, *open, kHeightSampleSpacing,
                                           kHeightError, *detail);
  if (baked) PackTile(*polygons, *detail, tile);
}

void BakeTilesInParallel(const Site& site, std::vector<Tile>& tiles) {
  // The counter hands out each index once, so no two threads get the same tile and no lock is
  // needed.
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t i = next++; i < tiles.size(); i = next++) BakeTile(site, tiles[i]);
  };
  // The calling thread counts as one of the helpers, hence the loop from 1. With 8 cores and 20
  // tiles there are 5 helpers, 4 of them new threads. When the number of cores is unknown it is 0,
  // and the caller does all the work.
  const size_t helpers = std::min<size_t>(std::thread::hardware_concurrency(), tiles.size() / 4);
  // Declared after the counter and the lambda, so that the threads are joined before what they
  // refer to is destroyed.
  std::vector<std::jthread> threads;
  for (size_t i = 1; i < helpers; ++i) threads.emplace_back(work);
  work();
}

/// A set of polygons that are joined to one another.
struct Piece {
  std::vector<dtPolyRef> polygons;
  float area = 0;
};

// The list of polygons doubles as the queue, and is walked by index because it grows meanwhile.
// The caller must have put `start` into `seen` already.
Piece FloodFrom(const dtNavMesh& mesh, dtPolyRef start, std::unordered_set<dtPolyRef>& seen) {
  Piece piece{.polygons = {start}};
  for (size_t i = 0; i < piece.polygons.size(); ++i) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    mesh.getTileAndPolyByRefUnsafe(piece.polygons[i], &tile, &polygon);
    const auto corner = [&](int index) { return &tile->verts[polygon->verts[index] * 3]; };
    for (int c = 2; c < polygon->vertCount; ++c) {
      // Detour returns twice the area of the triangle, seen from above. The sums serve only to
      // compare pieces, so the factor does no harm.
      piece.area += std::abs(dtTriArea2D(corner(0), corner(c - 1), corner(c)));
    }
    for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
      const dtPolyRef neighbour = tile->links[link].ref;
      if (seen.insert(neighbour).second) piece.polygons.push_back(neighbour);
    }
  }
  return piece;
}

}  // namespace

std::unique_ptr<dtNavMesh> BakeNavMesh(std::span<const Vec3> triangles, Bounds bounds,
                                       std::span<const Bounds> avoided) {
  if (bounds.Empty()) {
    for (const Vec3 corner : triangles) bounds.Include(corner);
    if (bounds.Empty()) return nullptr;
    bounds.max.y += NavMesh::kAgentHeight;
  }
  // The whole tiles and one more for the remainder: 40 metres are 2.5 tiles, and 3.5 is cut to 3.
  // An exact multiple gets a spare tile.
  const glm::ivec3 count(bounds.Size() / kTileWidth + 1.0f);
  const Site site{triangles, bounds, avoided, count.x, count.z};
  std::vector<Tile> tiles = SortIntoTiles(site);

  // What the tile's number does not use goes to the polygons: 12 tiles round up to 16, which takes
  // 4 bits and leaves 18, or 262144 polygons a tile.
  const int tileBits = dtIlog2(dtNextPow2(static_cast<unsigned>(tiles.size())));
  const dtNavMeshParams layout{.orig = {bounds.min.x, bounds.min.y, bounds.min.z},
                               .tileWidth = kTileWidth,
                               .tileHeight = kTileWidth,
                               .maxTiles = 1 << tileBits,
                               .maxPolys = 1 << std::max(kPolygonRefBits - tileBits, 0)};
  auto mesh = std::make_unique<dtNavMesh>();
  if (dtStatusFailed(mesh->init(&layout))) return nullptr;

  BakeTilesInParallel(site, tiles);
  for (const Tile& tile : tiles) {
    if (!tile.data) continue;
    // The flag makes the mesh the owner of the data, but only once the tile is accepted. After a
    // failure it must be freed here, and the mesh does without that tile.
    if (dtStatusFailed(mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      Log::Error("The navigation mesh has no room for tile {}, {}", tile.x, tile.z);
      dtFree(tile.data);
    }
  }
  return mesh;
}

void DropIslands(dtNavMesh& mesh, dtPolyRef seed) {
  std::vector<Piece> pieces;
  std::unordered_set<dtPolyRef> seen;
  const auto flood = [&](dtPolyRef start) {
    if (seen.insert(start).second) pieces.push_back(FloodFrom(mesh, start, seen));
  };
  // The seed is flooded before anything else, so its piece is the first in the list, where `kept`
  // looks for it.
  if (seed) flood(seed);
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = std::as_const(mesh).getTile(i);
    // The number of slots was rounded up to a power of two, so some can be unused.
    if (!tile->header) continue;
    for (int p = 0; p < tile->header->polyCount; ++p) flood(mesh.getPolyRefBase(tile) | p);
  }

  const auto kept = seed ? pieces.begin() : std::ranges::max_element(pieces, {}, &Piece::area);
  for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
    if (piece == kept) continue;
    // The polygons stay in the mesh, but without a flag no query filter lets them through.
    for (const dtPolyRef polygon : piece->polygons) mesh.setPolyFlags(polygon, 0);
  }
}
