/*
 * Sweeps rings along a path into a capped skin. Curve can first refine a coarse path or set of
 * rings, Tube gives a path rings of one radius, Loft sets the rings square to the path, and Skin
 * joins the resulting loops. Vertices stay in ring order, `sides` to a ring, which Loft needs for
 * its colours before it adds the caps.
 */
#include "content/modelling/primitives.h"

namespace shape {
namespace {

/// A Catmull-Rom spline through `at(0)` to `at(last)`, a share `t` of the way on from `index`.
template <class At>
auto Spline(At&& at, size_t last, size_t index, float t) {
  // Needs index < last. Past either end the end point is repeated. t = 0 gives b and t = 1 gives
  // c, so neighbouring stretches meet.
  const auto a = at(index > 0 ? index - 1 : 0), b = at(index), c = at(index + 1),
             d = at(std::min(index + 2, last));
  return b + 0.5f * t *
                 (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

std::vector<Vec3> LoopOf(const Ring& ring, Vec3 across, Vec3 other, int sides) {
  // Squareness 0 keeps an ellipse. 0.8 gives a power of 0.4, which moves the point at 45 degrees
  // from 0.71 to 0.87 of each radius. The sign is put back afterwards, as pow has no real result
  // for a negative base here.
  const float power = Lerp(1, 0.25f, ring.squareness);
  const auto square = [&](float v) { return std::copysign(std::pow(std::abs(v), power), v); };
  std::vector<Vec3> loop;
  for (int i = 0; i < sides; ++i) {
    const float angle = 2 * kPi * i / sides;
    loop.push_back(ring.center + across * ring.radii.x * square(std::cos(angle)) +
                   other * ring.radii.y * square(std::sin(angle)));
  }
  return loop;
}

}  // namespace

Shape Skin(const std::vector<std::vector<Vec3>>& loops, Color color) {
  Shape skin;
  for (const std::vector<Vec3>& loop : loops) {
    // Loops need equal numbers of points. For the first one `near` wraps around, but the loop is
    // left before it is used.
    const uint32_t sides = loop.size(), far = skin.vertices.size(), near = far - sides;
    for (const Vec3 point : loop) skin.vertices.push_back({.position = point, .color = color});
    if (far == 0) continue;
    for (uint32_t a = 0; a < sides; ++a) {
      const uint32_t b = (a + 1) % sides;
      skin.indices.insert(skin.indices.end(),
                          {near + a, near + b, far + b, near + a, far + b, far + a});
    }
  }
  skin.RecomputeNormals();
  return skin;
}

Shape Loft(const std::vector<Ring>& rings, Color color, int sides) {
  if (rings.size() < 2) return {};
  std::vector<std::vector<Vec3>> loops;
  Vec3 across = kRight;
  for (size_t i = 0; i < rings.size(); ++i) {
    const Vec3 along = Normalized(rings[std::min(i + 1, rings.size() - 1)].center -
                                  rings[i > 0 ? i - 1 : 0].center);
    // Carrying the previous ring's axis along keeps the skin from twisting.
    if (std::abs(Dot3(across, along)) > 0.95f)
      across = std::abs(along.z) < 0.9f ? kForward : kRight;
    // An axis within about 18 degrees of the path was replaced above, since it would project to
    // almost nothing here.
    across = Normalized(ProjectOnPlane(across, along));
    loops.push_back(LoopOf(rings[i], across, Cross(along, across), sides));
  }

  Shape loft = Skin(loops, color);
  for (size_t i = 0; i < loft.vertices.size(); ++i) {
    // color carries over to rings without their own and ends as the last ring's, which the far cap
    // uses.
    color = rings[i / sides].color.value_or(color);
    loft.vertices[i].color = color;
  }
  // Reversed so that the first cap faces away from the body.
  std::reverse(loops.front().begin(), loops.front().end());
  loft.AddFace(loops.front(), loft.vertices.front().color.Unpacked());
  loft.AddFace(loops.back(), color);
  return loft;
}

Shape Tube(const std::vector<Vec3>& path, float radius, Color color, int sides) {
  std::vector<Ring> rings;
  rings.reserve(path.size());
  for (const Vec3 point : path) rings.push_back({point, Vec2(radius)});
  return Loft(rings, color, sides);
}

std::vector<Vec3> Curve(const std::vector<Vec3>& points, int steps) {
  if (points.empty()) return {};
  const size_t last = points.size() - 1;
  std::vector<Vec3> curve;
  // The end of a stretch is left to the next one, so three points with four steps give 2 * 4 + 1 =
  // 9.
  for (size_t i = 0; i < last; ++i) {
    for (int step = 0; step < steps; ++step) {
      curve.push_back(Spline([&](size_t n) { return points[n]; }, last, i, 1.0f * step / steps));
    }
  }
  curve.push_back(points.back());
  return curve;
}

std::vector<Ring> Curve(const std::vector<Ring>& rings, int steps) {
  if (rings.empty()) return {};
  const size_t last = rings.size() - 1;
  std::vector<Ring> curve;
  for (size_t i = 0; i < last; ++i) {
    for (int step = 0; step < steps; ++step) {
      const float t = 1.0f * step / steps;
      // The spline can overshoot: radii 1, 0, 0, 0 would give -0.0625 halfway between the first
      // two zeros, hence the clamp.
      curve.push_back(
          {Spline([&](size_t n) { return rings[n].center; }, last, i, t),
           glm::max(Vec2(), Spline([&](size_t n) { return rings[n].radii; }, last, i, t)),
           rings[i].color, Lerp(rings[i].squareness, rings[i + 1].squareness, t)});
    }
  }
  curve.push_back(rings.back());
  return curve;
}

}  // namespace shape
