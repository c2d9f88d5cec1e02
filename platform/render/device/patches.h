#pragma once

#include <vector>

#include "platform/render/mesh.h"

/// A run of a mesh's triangles that is drawn or left out as one.
struct Patch {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  Bounds bounds;
  Vec3 facing;                  // the normal that all of them share, or zero
  float pieceSize = kInfinity;  // no connected piece among them is larger

  /// From there, only their backs could be seen.
  bool FacesAwayFrom(Vec3 eye) const;
};

/// A mesh's triangles in the order that they are best drawn in. A large rigid mesh is sorted by
/// place, by the way that flat faces look and by the size of small pieces, since the cost of a
/// frame on software GL is mostly that of the triangles which are handed over.
struct PatchedMesh {
  explicit PatchedMesh(const Mesh& mesh);

  std::vector<uint32_t> indices;
  std::vector<std::vector<Patch>> sections;
};
