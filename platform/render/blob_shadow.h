#pragma once

#include "platform/render/renderer.h"

/// A soft dark patch on the ground below its object, shown where no real shadow falls.
class BlobShadow : public QuadRenderer {
 public:
  explicit BlobShadow(Vec2 size = {0.8f, 0.8f});

  Vec2 size;  // metres across and along the object

  Sphere Extent() const override;
  void AddQuads(const View& view, std::vector<Vertex>& corners) const override;
};
