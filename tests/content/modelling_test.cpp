/*
 * Measures the basic solids by their signed volume and their normals, which shows whether they are
 * closed and face outwards, and checks which way extrusions lay their outlines.
 */
#include <gtest/gtest.h>

#include "content/modelling/primitives.h"

namespace {

using namespace shape;

/// Negative for a body that is inside out, and dependent on its place for one with a hole.
float VolumeOf(const Shape& body) {
  float volume = 0;
  for (size_t i = 0; i < body.indices.size(); i += 3) {
    const auto corner = [&](size_t n) { return body.vertices[body.indices[i + n]].position; };
    // Adds the signed volume of the tetrahedron between the origin and each triangle; for a closed
    // body the parts outside it cancel out.
    volume += Dot3(corner(0), Cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

bool NormalsFollowFaces(const Shape& body) {
  for (size_t i = 0; i < body.indices.size(); i += 3) {
    const auto corner = [&](size_t n) { return body.vertices[body.indices[i + n]]; };
    const Vec3 face =
        Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    // Looks at the first corner's normal only. The small tolerance lets through triangles with
    // next to no area.
    if (Dot3(face, corner(0).normal) < -1e-6f) return false;
  }
  return true;
}

TEST(Modelling, EverySolidIsClosedAndFacesOutwards) {
  const Color c;
  const std::vector<Vec2> ell = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  // Volumes worked out by hand: the L outline covers 4 - 1 = 3, times depth 2 is 6; the torus has
  // 2 * pi² * 1 * 0.25² = pi² / 8.
  const std::tuple<const char*, Shape, float> cases[] = {
      {"box", Box({1, 2, 3}, c), 6},
      {"bevelled box", Box({1, 2, 3}, c, 0.05f), 5.97f},
      {"mirrored", Block({1, 1, 1}, c).At({2, 0, 0}).MirroredX(), 2},
      {"beam", Beam({}, {0, 2, 0}, {1, 1}, c), 2},
      {"cylinder", Cylinder(1, 1, c, 48), kPi},
      {"cone", Cone(1, 0, 3, c, 48), kPi},
      {"sphere", Sphere(1, c, 48), 4 * kPi / 3},
      {"torus", Torus(1, 0.25f, c, 48, 32), kPi * kPi / 8},
      {"rod pointing down", Rod({}, kDown, 1, c, 48), kPi},
      {"concave extrusion", Extrude(ell, 2, c), 6},
      {"bevelled plan", ExtrudeUp(ell, 2, c, 0.02f), 6},
      {"tube along X", Tube({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1, c, 48), 2 * kPi},
  };
  for (const auto& [name, body, volume] : cases) {
    // Moved off the origin so that a hole would alter the sum. The 2% covers flat facets and
    // bevels.
    EXPECT_NEAR(VolumeOf(body.At({3, 2, 1})), volume, volume * 0.02f) << name;
    EXPECT_TRUE(NormalsFollowFaces(body)) << name;
  }
}

TEST(Modelling, ExtrusionsKeepTheAxesOfTheirOutlines) {
  const std::vector<Vec2> wedge = {{0, 0}, {3, 0}, {0, 2}};
  // The outline's x runs along Z here and its y stays upright, with the thickness centred on X;
  // ExtrudeUp keeps x and lays y along Z.
  EXPECT_LT(Distance(ExtrudeSide(wedge, 1, {}).MeasureBounds().max, {0.5f, 2, 3}), 1e-4f);
  EXPECT_LT(Distance(ExtrudeUp(wedge, 1, {}).MeasureBounds().max, {3, 1, 2}), 1e-4f);
}

}  // namespace
