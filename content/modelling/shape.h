#pragma once

#include <functional>
#include <memory>
#include <span>

#include "platform/render/mesh.h"

/// Coloured triangles on their way to becoming a mesh. Shapes are values: every modifier gives a
/// new one, and `+` joins them. The primitives are in primitives.h.
///
///     const Shape leg = shape::Cylinder(0.02f, 0.42f, palette::kSilver);
///     const Shape stool = leg.At({0.14f, 0, 0}).Around(4) +
///                         shape::Cylinder(0.2f, 0.05f, palette::kRed).At({0, 0.42f, 0});
///     renderer.mesh = stool.ToMesh();
class Shape {
 public:
  Shape() = default;
  explicit Shape(Mesh mesh)
      : vertices(std::move(mesh.vertices)), indices(std::move(mesh.indices)) {}

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  // Placing. Turns and scales are about the origin, so they usually come before `At`.
  [[nodiscard]] Shape At(Vec3 offset) const;
  [[nodiscard]] Shape Turned(Vec3 eulerDegrees) const;
  [[nodiscard]] Shape Turned(Quat rotation) const;
  [[nodiscard]] Shape Yawed(float degrees) const { return Turned(Vec3(0, degrees, 0)); }
  [[nodiscard]] Shape Scaled(Vec3 factors) const;
  [[nodiscard]] Shape Scaled(float factor) const { return Scaled(Vec3(factor)); }
  [[nodiscard]] Shape Transformed(const Mat4& matrix) const;

  // Multiplying.
  /// This and its mirror image across x = 0.
  [[nodiscard]] Shape MirroredX() const { return *this + Scaled({-1, 1, 1}); }
  /// This and its mirror image across z = 0.
  [[nodiscard]] Shape MirroredZ() const { return *this + Scaled({1, 1, -1}); }
  /// `count` of them, the first where this one is.
  [[nodiscard]] Shape Repeated(int count, Vec3 step) const;
  /// `count` of them, centred on where this one is.
  [[nodiscard]] Shape Row(int count, Vec3 step) const;
  /// `count` of them, evenly turned about an axis through the origin.
  [[nodiscard]] Shape Around(int count, Vec3 axis = kUp) const;

  // Colouring.
  [[nodiscard]] Shape Painted(Color color) const;
  [[nodiscard]] Shape PaintedBy(const std::function<Color(const Vertex&)>& paint) const;
  /// Multiplies the colours by `factor` at the lowest point, fading to 1 at the highest.
  [[nodiscard]] Shape DarkenedBelow(float factor = 0.8f) const;
  /// Shines in its own colours while its material's "_EMISSION" is on.
  [[nodiscard]] Shape Glowing(float glow = 1) const;

  // Reshaping.
  /// Moves every vertex and works the normals out again; smooth surfaces stay smooth.
  [[nodiscard]] Shape Deformed(const std::function<Vec3(Vec3)>& move) const;
  /// Scales x and z from 1 at the lowest point to `top` at the highest.
  [[nodiscard]] Shape Tapered(Vec2 top) const;
  /// Every triangle lit as a flat face.
  [[nodiscard]] Shape Faceted() const;
  [[nodiscard]] Shape InsideOut() const;
  [[nodiscard]] Shape TwoSided() const { return *this + InsideOut(); }

  Shape& operator+=(const Shape& other);
  friend Shape operator+(Shape left, const Shape& right) {
    left += right;
    return left;
  }
  /// Adds `other` as moved by `matrix`, without a copy in between.
  void Append(const Shape& other, const Mat4& matrix);
  /// Adds a flat convex face whose corners run clockwise as seen from outside.
  void AddFace(std::span<const Vec3> corners, Color color);
  void AddFace(std::initializer_list<Vec3> corners, Color color) {
    AddFace(std::span(corners.begin(), corners.size()), color);
  }
  /// Gives each vertex the mean normal of the triangles that share it.
  void RecomputeNormals();

  bool Empty() const { return indices.empty(); }
  size_t TriangleCount() const { return indices.size() / 3; }
  Bounds MeasureBounds() const;
  std::shared_ptr<Mesh> ToMesh() const;
};
