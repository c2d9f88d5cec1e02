#pragma once

#include "platform/render/renderer.h"

/// A ribbon through points that always faces the camera. Its texture's u runs along it.
class LineRenderer : public QuadRenderer {
 public:
  std::vector<Vec3> points;
  bool worldSpace = true;
  float startWidth = 0.05f;
  float endWidth = 0.05f;
  Color startColor;
  Color endColor;

  Sphere Extent() const override;
  void AddQuads(const View& view, std::vector<Vertex>& corners) const override;

 private:
  Vec3 PointAt(size_t index) const;
};
