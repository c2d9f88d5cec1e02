/*
 * Triangulates flat outlines and gives them depth along Z, X or Y. Polygon cuts one flat face into
 * triangles; Extrude sets two such faces back to back and joins them with bands, and the other two
 * functions turn its result. Outlines go through Tidied first, because the ear test, the inset and
 * the winding of the bands rely on anticlockwise order.
 */
#include <numeric>

#include "content/modelling/primitives.h"

namespace shape {
namespace {

/// Positive when the way from a over b to c bends anticlockwise.
float Bend(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Anticlockwise, and without a point that repeats the one before.
std::vector<Vec2> Tidied(std::vector<Vec2> outline) {
  const auto same = [](Vec2 a, Vec2 b) { return Length(a - b) < 1e-5f; };
  outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
  if (outline.size() > 1 && same(outline.front(), outline.back())) outline.pop_back();
  float area = 0;
  // Sums twice the signed area as a fan from the first point. Notches cancel out, so concave
  // outlines work too.
  for (size_t i = 2; i < outline.size(); ++i) area += Bend(outline[0], outline[i - 1], outline[i]);
  if (area < 0) std::reverse(outline.begin(), outline.end());
  return outline;
}

bool IsEar(const std::vector<Vec2>& outline, const std::vector<uint32_t>& left, size_t tip) {
  const size_t count = left.size();
  const Vec2 a = outline[left[(tip + count - 1) % count]], b = outline[left[tip]],
             c = outline[left[(tip + 1) % count]];
  // An ear is a convex corner whose triangle holds no other point. Points equal to one of its
  // corners do not count against it.
  return Bend(a, b, c) > 0 && std::none_of(left.begin(), left.end(), [&](uint32_t index) {
           const Vec2 p = outline[index];
           return p != a && p != b && p != c && Bend(a, b, p) >= 0 && Bend(b, c, p) >= 0 &&
                  Bend(c, a, p) >= 0;
         });
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
  const size_t count = outline.size();
  const auto inward = [&](size_t edge) {
    const Vec2 along = glm::normalize(outline[(edge + 1) % count] - outline[edge % count]);
    return Vec2(-along.y, along.x);
  };
  std::vector<Vec2> inset;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 before = inward(i + count - 1), after = inward(i);
    // Dividing by this moves both edges by `distance`: at a square corner it is 1. The floor of
    // 0.4 holds back spikes at corners sharper than about 53 degrees.
    const float mitre = std::max(0.4f, 1 + glm::dot(before, after));
    inset.push_back(outline[i] + (before + after) * (distance / mitre));
  }
  return inset;
}

void AddBand(Shape& body, const std::vector<Vec2>& near, float nearZ, const std::vector<Vec2>& far,
             float farZ, Color color) {
  for (size_t i = 0; i < near.size(); ++i) {
    const size_t next = (i + 1) % near.size();
    body.AddFace({{near[i], nearZ}, {near[next], nearZ}, {far[next], farZ}, {far[i], farZ}}, color);
  }
}

}  // namespace

Shape Polygon(std::vector<Vec2> outline, Color color) {
  outline = Tidied(std::move(outline));
  Shape face;
  for (const Vec2 point : outline) {
    face.vertices.push_back({.position = {point, 0}, .normal = -kForward, .color = color});
  }
  std::vector<uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  while (left.size() >= 3) {
    const size_t count = left.size();
    size_t tip = 0;
    while (tip < count && !IsEar(outline, left, tip)) ++tip;
    if (tip == count) break;  // what is left has no area
    // Reversed to clockwise, so the face looks towards -Z. An ear takes away one point, so a
    // square gives two triangles.
    face.indices.insert(face.indices.end(),
                        {left[(tip + 1) % count], left[tip], left[(tip + count - 1) % count]});
    left.erase(left.begin() + tip);
  }
  return face;
}

Shape Extrude(std::vector<Vec2> outline, float depth, Color color, float bevel) {
  outline = Tidied(std::move(outline));
  const float half = depth / 2;
  bevel = std::min(bevel, half);
  const std::vector<Vec2> cap = bevel > 0 ? Inset(outline, bevel) : outline;
  Shape end = Polygon(cap, color).At({0, 0, -half});
  // With a depth of 0.04 and a bevel of 0.008 the shrunken cap lies at -0.02 and the full outline
  // starts at -0.012.
  if (bevel > 0) AddBand(end, cap, -half, outline, bevel - half, color);
  Shape body = end.MirroredZ();
  // Added after mirroring, since this band already spans both halves.
  AddBand(body, outline, bevel - half, outline, half - bevel, color);
  return body;
}

Shape ExtrudeSide(std::vector<Vec2> outline, float width, Color color, float bevel) {
  return Extrude(std::move(outline), width, color, bevel).Yawed(-90);
}

// Extrude centres its body on z = 0, so after the turn it is raised by half its height to stand on
// y = 0.
Shape ExtrudeUp(std::vector<Vec2> outline, float height, Color color, float bevel) {
  return Extrude(std::move(outline), height, color, bevel)
      .Transformed(Compose({0, height / 2, 0}, Euler(90, 0, 0)));
}

}  // namespace shape
