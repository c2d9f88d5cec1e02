/*
 * Turns a list of points into a ribbon, with one quad for each pair of neighbours. Bounds and
 * corners both get their positions through PointAt, so they agree on the space.
 */
#include "platform/render/line_renderer.h"

#include "platform/render/view.h"

Vec3 LineRenderer::PointAt(size_t index) const {
  return worldSpace ? points[index] : TransformPoint(Owner().DrawnMatrix(), points[index]);
}

Sphere LineRenderer::Extent() const {
  Bounds box;
  for (size_t i = 0; i < points.size(); ++i) box.Include(PointAt(i));
  Sphere extent = Sphere::Round(box);
  extent.radius += std::max(startWidth, endWidth);
  return extent;
}

void LineRenderer::AddQuads(const View& view, std::vector<Vertex>& corners) const {
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3 run = PointAt(i + 1) - PointAt(i);
    const auto addCorner = [&](size_t index, float v) {
      // The loop runs only with two points or more, so this never divides by zero; with 5 points,
      // index 1 gives u = 0.25.
      const float u = static_cast<float>(index) / static_cast<float>(points.size() - 1);
      const Vec3 point = PointAt(index);
      // Square to both the segment and the line of sight, which turns the full width to the eye.
      const Vec3 across = Normalized(Cross(run, point - view.position));
      corners.push_back({point + across * (Lerp(startWidth, endWidth, u) * (v - 0.5f)),
                         kUp,
                         {u, v},
                         Lerp(startColor, endColor, u)});
    };
    addCorner(i, 0);
    addCorner(i + 1, 0);
    addCorner(i + 1, 1);
    addCorner(i, 1);
  }
}
