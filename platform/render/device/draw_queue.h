#pragma once

#include <optional>
#include <vector>

#include "platform/render/device/device_mesh.h"
#include "platform/render/device/inventory.h"
#include "platform/render/device/skinning.h"
#include "platform/render/renderer.h"
#include "platform/render/view.h"

/// One material's share of one renderer.
struct Draw {
  const Material* material = nullptr;
  const Interior* room = nullptr;
  Mat4 model;
  Sphere extent;
  float distance = 0;  // to its middle
  float reach = 0;     // patches beyond it are left out
  bool near = false;   // enough for an outline
  uint32_t order = 0;

  // A section of a mesh, which may have been posed; or, without a mesh, a run of quads.
  const DeviceMesh* mesh = nullptr;
  const std::vector<Patch>* patches = nullptr;
  std::optional<size_t> firstPosedVertex;
  size_t firstQuad = 0;
  size_t quadCount = 0;
};

/// Where patches are judged from.
struct Onlooker {
  Mat4 worldToClip;
  Vec3 position;
  float smallest = 0;  // pieces smaller than this for each metre of distance are left out
  bool hasReach = true;
};

/// What one camera has to draw, sorted, with the geometry that was made for this picture.
class DrawQueue {
 public:
  /// `shadowed` is the space whose things cast shadows, if any do.
  void Gather(const View& view, const Frustum* shadowed);
  /// In place of the world, one small square before the camera for each specimen.
  void GatherSpecimens(const View& view, std::span<const Specimen> specimens);
  /// Hands over the triangles of one of its draws, leaving out the patches that cannot be seen.
  void Submit(const Draw& draw, const Onlooker& onlooker, bool backsToo) const;

  std::vector<Draw> opaque;   // nearest first
  std::vector<Draw> blended;  // decals, then farthest first
  std::vector<Draw> casters;

 private:
  void Clear();
  void AddRenderer(const Renderer& renderer, const View& view, const Frustum* shadowed);
  void AddSections(const Renderer& renderer, Draw draw, bool seen, bool casts);
  void AddQuads(const QuadRenderer& renderer, const View& view, Draw draw);
  void Add(Draw draw);
  void Sort();
  void UploadGeometry();

  std::vector<PosedVertex> posed_;
  std::vector<Vertex> corners_;
  std::optional<size_t> lastDecals_;  // in `blended`, while more quads may join them
  std::optional<DeviceMesh> square_;
  GlObject posedBuffer_{GlObject::Kind::kBuffer};
  QuadStream quads_;
};

inline bool IsBlended(const Material& material) {
  return material.blend == Blend::kAlpha || material.blend == Blend::kAdditive;
}
