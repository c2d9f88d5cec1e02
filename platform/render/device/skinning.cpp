/*
 * Places skinned vertices in the world on the processor. UsedBones lists the bones that carry
 * weight, and AppendPosed builds matrices for just those, blends them for each vertex and adds the
 * shapes' offsets. The list must come from the same mesh, because the other matrices are left
 * unset.
 */
#include "platform/render/device/skinning.h"

#include "platform/render/renderer.h"

namespace {

using Lanes = PosedVertex::Lanes;

struct Columns {
  Lanes x, y, z, origin;

  // The origin is left out, which suits normals. Positions add it themselves.
  Lanes Turn(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
};

Lanes LanesOf(const Vec4& column) { return Lanes{column.x, column.y, column.z, column.w}; }

Columns ColumnsOf(const Mat4& matrix) {
  return {LanesOf(matrix[0]), LanesOf(matrix[1]), LanesOf(matrix[2]), LanesOf(matrix[3])};
}

Columns Mix(const SkinWeights& skin, const Columns* palette) {
  Columns sum{};
  for (size_t i = 0; i < skin.weights.size(); ++i) {
    const float weight = skin.weights[i];
    // Besides saving work, this skip keeps unset palette entries from being read.
    if (weight == 0) continue;
    const Columns& bone = palette[skin.bones[i]];
    sum = {sum.x + bone.x * weight, sum.y + bone.y * weight, sum.z + bone.z * weight,
           sum.origin + bone.origin * weight};
  }
  return sum;
}

/// Empty when no shape has any weight.
const std::vector<Vec3>& ShapeOffsets(const SkinnedRenderer& renderer, const Mesh& mesh) {
  // The buffer is reused, so the result holds only until the next call, and calls must not
  // overlap.
  static std::vector<Vec3> offsets;
  offsets.clear();
  for (int shape = 0; shape < std::ssize(mesh.blendShapes); ++shape) {
    const float weight = renderer.BlendShapeWeight(shape) / 100;
    if (weight == 0) continue;
    // The first weighted shape fills the list with zeros. For later ones the size is unchanged and
    // the sums stay.
    offsets.resize(mesh.vertices.size());
    const std::vector<Vec3>& own = mesh.blendShapes[shape].offsets;
    for (size_t i = 0; i < std::min(own.size(), offsets.size()); ++i) offsets[i] += own[i] * weight;
  }
  return offsets;
}

}  // namespace

std::vector<uint8_t> UsedBones(const Mesh& mesh) {
  std::array<bool, 256> seen{};
  std::vector<uint8_t> used;
  for (const SkinWeights& skin : mesh.skin) {
    for (size_t i = 0; i < skin.bones.size(); ++i) {
      const uint8_t bone = skin.bones[i];
      // The exchange marks the bone and tells whether it was new, so each is listed once, in order
      // of first use.
      if (skin.weights[i] != 0 && !std::exchange(seen[bone], true)) used.push_back(bone);
    }
  }
  return used;
}

void AppendPosed(const SkinnedRenderer& renderer, const Mesh& mesh,
                 std::span<const uint8_t> usedBones, std::vector<PosedVertex>& posed) {
  const Columns unboned = ColumnsOf(renderer.Owner().DrawnMatrix());
  const std::vector<Ref<Object>>& bones = renderer.Bones();
  const std::vector<Mesh::Bone>& binding = renderer.SharedMesh()->bones;
  Columns palette[256];
  for (const uint8_t index : usedBones) {
    // An index past either list, or a bone that is gone, falls back to the renderer's own matrix,
    // so its vertices move with the owner.
    const bool bound = index < bones.size() && index < binding.size() && bones[index];
    palette[index] =
        bound ? ColumnsOf(bones[index]->DrawnMatrix() * binding[index].inverseBindPose) : unboned;
  }

  const std::vector<Vec3>& offsets = ShapeOffsets(renderer, mesh);
  const size_t first = posed.size();
  // Resizing leaves the new vertices unset, so the loop has to write every one.
  posed.resize(first + mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vertex& vertex = mesh.vertices[i];
    const Columns matrix = i < mesh.skin.size() ? Mix(mesh.skin[i], palette) : unboned;
    const Vec3 position = offsets.empty() ? vertex.position : vertex.position + offsets[i];
    posed[first + i].position = matrix.Turn(position) + matrix.origin;
    posed[first + i].normal = matrix.Turn(vertex.normal);
  }
}
