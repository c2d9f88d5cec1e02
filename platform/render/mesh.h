#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/scene/ref.h"

struct Vertex {
  Vec3 position;
  Vec3 normal = kUp;
  Vec2 uv;  // (0, 0) is the texture's top left corner
  Color32 color;
  float glow = 0;  // 1 shines in its own colour while the material's "_EMISSION" is on
};

/// Up to four of the mesh's bones, with weights that add up to 1.
struct SkinWeights {
  std::array<uint8_t, 4> bones{};
  std::array<float, 4> weights{1, 0, 0, 0};
};

/// Triangles, as plain data. A front face is clockwise as seen from outside, so that
/// `Cross(b - a, c - a)` is its normal. Nothing changes a mesh once a renderer has it.
struct Mesh {
  /// A run of indices that is drawn with one material slot.
  struct Section {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };
  /// A renderer finds the bone's object by its name.
  struct Bone {
    std::string name;
    Mat4 inverseBindPose;  // from the mesh's space to the bone's
  };
  struct BlendShape {
    std::string name;
    std::vector<Vec3> offsets;  // one for each vertex
  };

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Section> sections;  // none: all of it uses slot 0

  std::vector<Bone> bones;
  std::vector<SkinWeights> skin;  // one for each vertex, or none
  std::vector<BlendShape> blendShapes;

  /// Drawn in place of this one from afar, with the same bones and sections.
  std::shared_ptr<Mesh> far;
  /// Nothing reads or reuses it, so Graphics::PrepareWorld may leave it to the device alone.
  bool onlyDrawn = false;

  /// The renderer's own copy, made when the mesh is first drawn.
  mutable Transient<std::shared_ptr<struct DeviceMesh>> device;

  size_t TriangleCount() const { return indices.size() / 3; }
  Bounds MeasureBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
  }
};
