/*
 * Turns lists of coloured triangles into new ones. Modifiers leave their own shape as it was: some
 * copy it and change each vertex, while those that take a matrix build a new shape through Append,
 * which relies on += to join the lists. Normals and winding have to agree, so steps that mirror or
 * reshape also repair them.
 */
#include "content/modelling/shape.h"

namespace {

// Swaps the last two corners of each triangle, so (0, 1, 2) becomes (0, 2, 1) and faces the other
// way.
void ReverseWinding(std::span<uint32_t> indices) {
  for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

template <class Change>
Shape WithEachVertex(Shape shape, Change&& change) {
  // The parameter is already a copy, so the caller's shape is untouched.
  for (Vertex& vertex : shape.vertices) change(vertex);
  return shape;
}

}  // namespace

Shape Shape::At(Vec3 offset) const {
  return WithEachVertex(*this, [&](Vertex& vertex) { vertex.position += offset; });
}

Shape Shape::Turned(Vec3 eulerDegrees) const { return Turned(Euler(eulerDegrees)); }

Shape Shape::Turned(Quat rotation) const { return Transformed(Compose({}, rotation)); }

Shape Shape::Scaled(Vec3 factors) const { return Transformed(Compose({}, {}, factors)); }

Shape Shape::Transformed(const Mat4& matrix) const {
  Shape moved;
  moved.Append(*this, matrix);
  return moved;
}

Shape Shape::Repeated(int count, Vec3 step) const {
  Shape all;
  // A count of 0 or less gives an empty shape.
  for (int i = 0; i < count; ++i) all += At(step * static_cast<float>(i));
  return all;
}

Shape Shape::Row(int count, Vec3 step) const {
  // Steps back by half the row's length first: 4 copies run from -1.5 steps to 1.5.
  return At(step * ((1 - count) / 2.0f)).Repeated(count, step);
}

Shape Shape::Around(int count, Vec3 axis) const {
  Shape all;
  // 4 copies stand at 0, 90, 180 and 270 degrees; one at 360 would cover the first.
  for (int i = 0; i < count; ++i)
    all.Append(*this, Compose({}, AngleAxis(360.0f * i / count, axis)));
  return all;
}

Shape Shape::Painted(Color color) const {
  return WithEachVertex(*this, [&](Vertex& vertex) { vertex.color = color; });
}

Shape Shape::PaintedBy(const std::function<Color(const Vertex&)>& paint) const {
  return WithEachVertex(*this, [&](Vertex& vertex) { vertex.color = paint(vertex); });
}

Shape Shape::DarkenedBelow(float factor) const {
  const Bounds bounds = MeasureBounds();
  return WithEachVertex(*this, [&](Vertex& vertex) {
    const float height = InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y);
    // With a factor of 0.8, a vertex halfway up gets 0.9.
    vertex.color = vertex.color.Unpacked().Shaded(Lerp(factor, 1, height));
  });
}

Shape Shape::Glowing(float glow) const {
  return WithEachVertex(*this, [&](Vertex& vertex) { vertex.glow = glow; });
}

Shape Shape::Deformed(const std::function<Vec3(Vec3)>& move) const {
  Shape moved = WithEachVertex(*this, [&](Vertex& v) { v.position = move(v.position); });
  // Corners are smoothed together only where they share a vertex, so creases between separate
  // vertices stay.
  moved.RecomputeNormals();
  return moved;
}

Shape Shape::Tapered(Vec2 top) const {
  const Bounds bounds = MeasureBounds();
  return Deformed([&](Vec3 point) {
    const Vec2 scale = Lerp(Vec2(1), top, InverseLerp(bounds.min.y, bounds.max.y, point.y));
    // `top` holds the scales for x and z, so its y belongs to z. Both draw in towards the Y axis,
    // not the shape's own middle.
    return Vec3(point.x * scale.x, point.y, point.z * scale.y);
  });
}

Shape Shape::Faceted() const {
  Shape faceted;
  for (const uint32_t index : indices) {
    // Every corner gets its own vertex, so no normal is shared. The size is read before the push,
    // while it still equals the new vertex's index.
    faceted.indices.push_back(faceted.vertices.size());
    faceted.vertices.push_back(vertices[index]);
  }
  faceted.RecomputeNormals();
  return faceted;
}

Shape Shape::InsideOut() const {
  Shape flipped = WithEachVertex(*this, [](Vertex& vertex) { vertex.normal = -vertex.normal; });
  ReverseWinding(flipped.indices);
  return flipped;
}

Shape& Shape::operator+=(const Shape& other) {
  // Inserting a vector into itself is not allowed, and the index loop would run over a list that
  // grows, so a copy goes in instead.
  if (&other == this) return *this += Shape(other);
  const uint32_t base = vertices.size();
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  // Indices count from the shape's own first vertex: after 8 vertices, the other's index 0 becomes
  // 8.
  for (const uint32_t index : other.indices) indices.push_back(base + index);
  return *this;
}

void Shape::Append(const Shape& other, const Mat4& matrix) {
  const size_t firstVertex = vertices.size();
  const size_t firstIndex = indices.size();
  *this += other;

  // The cofactors turn normals as the inverse transpose does, and survive a scale of zero.
  const glm::mat3 axes(matrix);
  // A scale of (-1, 1, 1) has determinant -1. Its cofactors are then (1, -1, -1), and the factor
  // of -1 below makes them (-1, 1, 1), which mirrors normals properly.
  const bool mirrors = glm::determinant(axes) < 0;
  const glm::mat3 turnNormal =
      glm::mat3(Cross(axes[1], axes[2]), Cross(axes[2], axes[0]), Cross(axes[0], axes[1])) *
      (mirrors ? -1.0f : 1.0f);
  for (Vertex& vertex : std::span(vertices).subspan(firstVertex)) {
    vertex.position = TransformPoint(matrix, vertex.position);
    const Vec3 normal = turnNormal * vertex.normal;
    // A flattening matrix can reduce a normal to zero, which cannot be normalised; the old one is
    // kept.
    if (LengthSquared(normal) > 0) vertex.normal = glm::normalize(normal);
  }
  if (mirrors) ReverseWinding(std::span(indices).subspan(firstIndex));
}

void Shape::AddFace(std::span<const Vec3> corners, Color color) {
  Vec3 area;
  for (size_t i = 2; i < corners.size(); ++i) {
    area += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  }
  // Fewer than three corners, or corners all on one line, add nothing.
  if (LengthSquared(area) == 0) return;
  const Vertex pattern{.normal = glm::normalize(area), .color = color};
  const uint32_t base = vertices.size();
  for (const Vec3 corner : corners) vertices.emplace_back(pattern).position = corner;
  for (uint32_t i = 2; i < corners.size(); ++i) {
    // A fan from the first corner, which is why the face must be convex: 4 corners give (0, 1, 2)
    // and (0, 2, 3).
    indices.insert(indices.end(), {base, base + i - 1, base + i});
  }
}

void Shape::RecomputeNormals() {
  std::vector<Vec3> sums(vertices.size());
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 first = vertices[indices[i]].position;
    const Vec3 area =
        Cross(vertices[indices[i + 1]].position - first, vertices[indices[i + 2]].position - first);
    // The cross product is twice the triangle's area long, so larger triangles weigh more in the
    // mean.
    for (size_t corner = 0; corner < 3; ++corner) sums[indices[i + corner]] += area;
  }
  for (size_t i = 0; i < vertices.size(); ++i) {
    if (LengthSquared(sums[i]) > 0) vertices[i].normal = glm::normalize(sums[i]);
  }
}

Bounds Shape::MeasureBounds() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
  return bounds;
}

std::shared_ptr<Mesh> Shape::ToMesh() const {
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = vertices;
  mesh->indices = indices;
  return mesh;
}
