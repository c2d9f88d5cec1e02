/*
 * Cuts a mesh into patches that can each be left out of a draw. Triangles are sorted by cell and
 * by class, rare classes are folded into the general one, and each list that remains is appended
 * to a new index list. Patches refer to that list, not to the mesh's own indices. Small or skinned
 * meshes are not cut and get one patch for each section.
 */
#include "platform/render/device/patches.h"

#include <meshoptimizer.h>

#include <numeric>

#include "platform/render/mesh_tools.h"

namespace {

constexpr float kCellSize = 10;  // metres
constexpr size_t kFewestToSplit = 200;
constexpr size_t kFewestForOwnPatch = 24;  // triangles; fewer are not worth a draw call
// Ascending, since Classify takes the first size that fits.
constexpr float kPieceSizes[] = {0.2f, 0.4f};
// Unit vectors along an axis, as FacesAwayFrom requires. Up is not among them, so a large floor
// falls into the general class.
constexpr Vec3 kFacings[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}};

// A triangle's class: the general one, then one for each facing, then one for each piece size.
constexpr int kFirstFacing = 1;
constexpr int kFirstPieceSize = kFirstFacing + std::size(kFacings);
// Eight in all: 0 is general, 1 to 5 are facings, 6 and 7 are piece sizes.
constexpr int kClassCount = kFirstPieceSize + std::size(kPieceSizes);

using Cell = std::array<std::vector<uint32_t>, kClassCount>;

/// For each vertex, the diagonal of the connected piece that it is part of.
std::vector<float> MeasurePieces(const Mesh& mesh) {
  // Only the first bytes of each vertex are compared, so position has to be the first member of
  // Vertex. Corners that differ merely in normal or uv become one.
  std::vector<uint32_t> welded(mesh.indices.size());
  meshopt_generateShadowIndexBuffer(welded.data(), mesh.indices.data(), welded.size(),
                                    mesh.vertices.data(), mesh.vertices.size(), sizeof(Vec3),
                                    sizeof(Vertex));
  std::vector<uint32_t> leader(mesh.vertices.size());
  std::iota(leader.begin(), leader.end(), 0);
  const auto find = [&](uint32_t vertex) {
    while (leader[vertex] != vertex) vertex = leader[vertex] = leader[leader[vertex]];
    return vertex;
  };
  for (size_t i = 0; i < welded.size(); ++i) {
    // The triangle's first corner: for i of 7 it is 6. The original index joins as well, or
    // vertices that welding replaced would stay pieces of their own.
    const uint32_t piece = find(welded[i - i % 3]);
    leader[find(welded[i])] = piece;
    leader[find(mesh.indices[i])] = piece;
  }

  std::vector<Bounds> bounds(leader.size());
  for (uint32_t v = 0; v < leader.size(); ++v) bounds[find(v)].Include(mesh.vertices[v].position);
  std::vector<float> sizes(leader.size());
  // Sides of 0.1, 0.2 and 0.2 give 0.3, which Classify puts in class 7.
  for (uint32_t v = 0; v < leader.size(); ++v) sizes[v] = Length(bounds[find(v)].Size());
  return sizes;
}

int Classify(Vec3 normal, float pieceSize) {
  for (int i = 0; i < std::ssize(kPieceSizes); ++i) {
    if (pieceSize <= kPieceSizes[i]) return kFirstPieceSize + i;
  }
  // Size was tested first, so facing counts only for larger pieces. The limit lets a normal stray
  // by about 0.8 degrees.
  for (int i = 0; i < std::ssize(kFacings); ++i) {
    if (Dot3(normal, kFacings[i]) > 0.9999f) return kFirstFacing + i;
  }
  return 0;
}

std::map<std::pair<int, int>, Cell> SortIntoCells(const Mesh& mesh, Mesh::Section section,
                                                  const std::vector<float>& pieceSizes) {
  const Vec3 origin = mesh.MeasureBounds().min;
  std::map<std::pair<int, int>, Cell> cells;
  for (uint32_t i = 0; i + 2 < section.indexCount; i += 3) {
    const uint32_t* corners = &mesh.indices[section.firstIndex + i];
    const Vec3 a = mesh.vertices[corners[0]].position;
    const Vec3 b = mesh.vertices[corners[1]].position;
    const Vec3 c = mesh.vertices[corners[2]].position;
    // Counted from the lowest corner, places are never negative, so -1 is free for long triangles.
    // Height is not part of the key: 23 metres along x and 7 along z is cell 2, 0 at any height.
    glm::ivec3 place = ((a + b + c) / 3.0f - origin) / kCellSize;
    // Long triangles go together, or they would stretch the bounds of every cell.
    if (std::max(Distance(a, b), Distance(a, c)) > kCellSize * 1.5f) place = glm::ivec3(-1);
    const int kind = Classify(Normalized(Cross(b - a, c - a)), pieceSizes[corners[0]]);
    std::vector<uint32_t>& list = cells[{place.x, place.z}][kind];
    list.insert(list.end(), corners, corners + 3);
  }
  return cells;
}

void FoldRareClasses(Cell& cell) {
  for (int kind = 1; kind < kClassCount; ++kind) {
    // Lists hold three indices a triangle, so the limit is 72. The general class claims no facing
    // or size, so a folded triangle is not left out on those grounds.
    if (cell[kind].size() >= kFewestForOwnPatch * 3) continue;
    cell[0].insert(cell[0].end(), cell[kind].begin(), cell[kind].end());
    cell[kind].clear();
  }
}

Patch AppendPatch(const Mesh& mesh, std::span<const uint32_t> triangles, int kind,
                  std::vector<uint32_t>& indices) {
  Patch patch{static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(triangles.size())};
  for (const uint32_t index : triangles) patch.bounds.Include(mesh.vertices[index].position);
  if (kind >= kFirstPieceSize) {
    patch.pieceSize = kPieceSizes[kind - kFirstPieceSize];
  } else if (kind >= kFirstFacing) {
    patch.facing = kFacings[kind - kFirstFacing];
  }
  indices.insert(indices.end(), triangles.begin(), triangles.end());
  return patch;
}

}  // namespace

bool Patch::FacesAwayFrom(Vec3 eye) const {
  // With facing -x and bounds from 2 to 3, the smaller product is -3: an eye at 4 gives -4 and is
  // behind them all, one at 2.5 is not. A zero facing never counts as away.
  return Dot3(facing, eye) < std::min(Dot3(facing, bounds.min), Dot3(facing, bounds.max));
}

// Triangles keep the order that they were given in wherever they can, since layers of a blended
// surface rely on it, and the modelling kit's strips already suit the vertex cache.
PatchedMesh::PatchedMesh(const Mesh& mesh) {
  // Posing moves vertices, so bounds and facings measured here would not hold for a skinned mesh.
  const bool split = mesh.skin.empty() && mesh.TriangleCount() >= kFewestToSplit;
  const std::vector<float> pieceSizes = split ? MeasurePieces(mesh) : std::vector<float>();
  for (const Mesh::Section section : SectionsOf(mesh)) {
    std::vector<Patch>& patches = sections.emplace_back();
    if (!split) {
      const auto all = std::span(mesh.indices).subspan(section.firstIndex, section.indexCount);
      patches.push_back(AppendPatch(mesh, all, 0, indices));
      continue;
    }
    for (auto& [place, cell] : SortIntoCells(mesh, section, pieceSizes)) {
      FoldRareClasses(cell);
      for (int kind = 0; kind < kClassCount; ++kind) {
        if (!cell[kind].empty()) patches.push_back(AppendPatch(mesh, cell[kind], kind, indices));
      }
    }
  }
}
