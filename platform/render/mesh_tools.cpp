/*
 * Makes cheaper geometry in two ways: fewer triangles for one mesh, or fewer renderers for a tree
 * of objects. Both build new index lists section by section, which leaves vertices behind that
 * nothing uses, and both finish with Compact to drop those. The source meshes are only read.
 */
#include "platform/render/mesh_tools.h"

#include <meshoptimizer.h>

#include "platform/render/renderer.h"

namespace {

/// Drops the vertices that no triangle uses.
void Compact(Mesh& mesh) {
  std::vector<uint32_t> remap(mesh.vertices.size());
  const size_t kept = meshopt_optimizeVertexFetchRemap(remap.data(), mesh.indices.data(),
                                                       mesh.indices.size(), remap.size());
  // Vertices, skin and blend shape offsets are parallel arrays, so all of them move by the same
  // remap. An empty one stays empty.
  const auto reorder = [&]<class T>(std::vector<T>& values) {
    if (values.empty()) return;
    meshopt_remapVertexBuffer(values.data(), values.data(), values.size(), sizeof(T), remap.data());
    values.resize(kept);
  };
  reorder(mesh.vertices);
  reorder(mesh.skin);
  for (Mesh::BlendShape& shape : mesh.blendShapes) reorder(shape.offsets);
  for (uint32_t& index : mesh.indices) index = remap[index];
}

/// Seams of colour and hard edges hold the careful method back; then the rough one takes over.
std::vector<uint32_t> Reduce(const Mesh& mesh, Mesh::Section section, float share) {
  constexpr float kLargestError = 0.03f;  // of the mesh's size
  const uint32_t* from = mesh.indices.data() + section.firstIndex;
  const float* positions = &mesh.vertices.front().position.x;
  // Rounded down to whole triangles: 900 indices at a share of 0.125 give 112, then 111.
  const size_t wanted = static_cast<size_t>(section.indexCount * share) / 3 * 3;

  std::vector<uint32_t> indices(section.indexCount);
  size_t count =
      meshopt_simplify(indices.data(), from, section.indexCount, positions, mesh.vertices.size(),
                       sizeof(Vertex), wanted, kLargestError, 0, nullptr);
  // With 111 wanted, more than 166 left over brings in the rough method. It starts again from the
  // original indices and overwrites the careful result.
  if (count > wanted * 3 / 2) {
    count = meshopt_simplifySloppy(indices.data(), from, section.indexCount, positions,
                                   mesh.vertices.size(), sizeof(Vertex), wanted, kLargestError,
                                   nullptr);
  }
  indices.resize(count);
  meshopt_optimizeVertexCache(indices.data(), indices.data(), count, mesh.vertices.size());
  return indices;
}

void Append(Mesh& merged, const Mesh& mesh, Mesh::Section section, const Mat4& matrix) {
  // The inverse transpose keeps normals square to their surface when the scale is uneven.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
  const auto base = static_cast<uint32_t>(merged.vertices.size());
  // Copies all the vertices even when the section uses few of them; Compact drops the rest later.
  for (Vertex vertex : mesh.vertices) {
    vertex.position = TransformPoint(matrix, vertex.position);
    vertex.normal = Normalized(normalMatrix * vertex.normal);
    merged.vertices.push_back(vertex);
  }
  // A mirroring matrix turns triangles inside out. Reading the indices from the back, so that 0 1
  // 2 becomes 2 1 0, makes the front faces clockwise again.
  const bool mirrored = glm::determinant(normalMatrix) < 0;
  for (uint32_t i = 0; i < section.indexCount; ++i) {
    const uint32_t at = mirrored ? section.indexCount - 1 - i : i;
    merged.indices.push_back(base + mesh.indices[section.firstIndex + at]);
  }
}

}  // namespace

std::vector<Mesh::Section> SectionsOf(const Mesh& mesh) {
  if (!mesh.sections.empty()) return mesh.sections;
  return {{0, static_cast<uint32_t>(mesh.indices.size())}};
}

std::shared_ptr<Mesh> Simplified(const Mesh& mesh, size_t triangles) {
  auto simple = std::make_shared<Mesh>(mesh);
  simple->far = nullptr;
  if (mesh.TriangleCount() <= triangles) return simple;

  const float share = static_cast<float>(triangles) / static_cast<float>(mesh.TriangleCount());
  simple->indices.clear();
  simple->sections.clear();
  // Walks the sections of the original, as the copy's were just cleared. Each one gets an entry
  // even if nothing is left of it, so that material slots keep their numbers.
  for (const Mesh::Section section : SectionsOf(mesh)) {
    const std::vector<uint32_t> indices = Reduce(mesh, section, share);
    simple->sections.push_back(
        {static_cast<uint32_t>(simple->indices.size()), static_cast<uint32_t>(indices.size())});
    simple->indices.insert(simple->indices.end(), indices.begin(), indices.end());
  }
  Compact(*simple);
  return simple;
}

void MergeRenderers(Object& root) {
  using Group = std::pair<std::shared_ptr<Material>, Mesh>;
  std::vector<Group> groups;
  const Mat4 worldToRoot = glm::inverse(root.Matrix());
  for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
    if (!renderer->Enabled() || !renderer->SharedMesh()) continue;
    size_t slot = 0;
    for (const Mesh::Section section : SectionsOf(*renderer->SharedMesh())) {
      const std::shared_ptr<Material>& material = renderer->MaterialOfSection(slot++);
      // Compares pointers, so two materials with equal values still make two groups.
      auto group = std::ranges::find(groups, material, &Group::first);
      if (group == groups.end()) group = groups.insert(group, {material, Mesh()});
      Append(group->second, *renderer->SharedMesh(), section,
             worldToRoot * renderer->Owner().Matrix());
    }
    renderer->SetEnabled(false);
    // Comes after the last use of the mesh in this loop; the renderer lets go of it because the
    // merged copy now stands in.
    renderer->SetMesh(nullptr);
  }
  for (auto& [material, mesh] : groups) {
    Compact(mesh);
    root.AddChild("Merged").Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), material);
  }
}
