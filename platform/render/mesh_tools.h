#pragma once

#include <memory>

#include "platform/render/mesh.h"

class Object;

/// A mesh without sections has one.
std::vector<Mesh::Section> SectionsOf(const Mesh& mesh);

/// A version of the mesh with about this many triangles and the same sections, bones and colours,
/// for `Mesh::far`.
std::shared_ptr<Mesh> Simplified(const Mesh& mesh, size_t triangles);

/// Replaces the mesh renderers below `root` with one for each material, on `root`'s new children.
/// For things that never move or hide on their own; the objects and their colliders stay.
void MergeRenderers(Object& root);
