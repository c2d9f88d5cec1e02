#pragma once

#include <DetourNavMesh.h>

#include <memory>
#include <span>

#include "platform/core/math.h"

/// The kinds of ground, as Detour's area numbers.
enum class NavArea : unsigned char { kPlain = 1, kAvoided };

/// Bakes a tiled mesh of all that can be walked on. `triangles` holds three corners for each, and
/// Cross(b - a, c - a) points outside. Null when there is nothing to stand on.
std::unique_ptr<dtNavMesh> BakeNavMesh(std::span<const Vec3> triangles, Bounds bounds,
                                       std::span<const Bounds> avoided);

/// Switches off every polygon that is not joined to `seed`; with 0, to the largest joined piece.
void DropIslands(dtNavMesh& mesh, dtPolyRef seed);
