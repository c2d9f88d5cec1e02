/*
 * Builds meshes in two ways: boxes and flat pieces from separate faces, round bodies by turning a
 * profile in Lathe. Sphere, Dome and Torus then replace Lathe's normals with exact ones. The order
 * of a face's corners decides which side shows, so several functions reverse it on purpose. Rod
 * and Capsule are built upright at full length, and Aimed turns and moves them without scaling.
 */
#include "content/modelling/primitives.h"

namespace shape {
namespace {

constexpr float kCreaseCosine = 0.72f;  // bends of more than about 44 degrees stay sharp

/// Adds a face of a convex body that surrounds the origin, whichever way its corners run.
void AddOutwardFace(Shape& body, std::span<Vec3> corners, Color color) {
  const Vec3 normal = Cross(corners[1] - corners[0], corners[2] - corners[0]);
  // On a convex body around the origin the outward normal and a corner point the same way, so a
  // negative product means the corners run backwards.
  if (Dot3(normal, corners[0]) < 0) std::reverse(corners.begin(), corners.end());
  body.AddFace(corners, color);
}

Vec3 Unit(int axis) {
  Vec3 unit;
  unit[axis % 3] = 1;
  return unit;
}

// inner is half the size less the bevel. Three axes with four sides each give the 12 edge strips,
// then a triangle closes each of the 8 corners.
void AddBevels(Shape& box, Vec3 inner, float bevel, Color color) {
  for (int axis = 0; axis < 3; ++axis) {
    for (const Vec2 side : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
      const Vec3 u = Unit(axis + 1) * side.x, v = Unit(axis + 2) * side.y;
      const Vec3 middle = (u + v) * inner, along = Unit(axis) * inner;
      Vec3 edge[] = {middle + u * bevel - along, middle + u * bevel + along,
                     middle + v * bevel + along, middle + v * bevel - along};
      AddOutwardFace(box, edge, color);
    }
  }
  for (int i = 0; i < 8; ++i) {
    const Vec3 side(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    Vec3 corner[] = {side * (inner + Unit(0) * bevel), side * (inner + Unit(1) * bevel),
                     side * (inner + Unit(2) * bevel)};
    AddOutwardFace(box, corner, color);
  }
}

/// Takes a shape that stands on the origin to one that starts at `from` and points at `to`.
Shape Aimed(const Shape& upright, Vec3 from, Vec3 to) {
  return upright.Transformed(Compose(from, RotationBetween(kUp, Normalized(to - from))));
}

void AddLatheRing(Shape& body, Vec2 point, Vec2 normal, Color color, int sides) {
  for (int i = 0; i < sides; ++i) {
    // The half step turns flats towards the axes: 12 sides have corners at 15, 45, 75 degrees and
    // so on.
    const float angle = 2 * kPi * (i + 0.5f) / sides;
    const Vec3 out(std::cos(angle), 0, std::sin(angle));
    body.vertices.push_back({.position = out * point.x + kUp * point.y,
                             .normal = out * normal.x + kUp * normal.y,
                             .color = color});
  }
}

}  // namespace

Shape Box(Vec3 size, Color color, float bevel) {
  // abs lets Span take its corners in either order.
  const Vec3 half = glm::abs(size) / 2.0f;
  // Leaves at least 5 percent of the shortest half flat: a box 0.004 high gets a bevel of at most
  // 0.0019.
  bevel = std::min(bevel, 0.95f * std::min({half.x, half.y, half.z}));
  const Vec3 inner = half - bevel;
  Shape box;
  box.vertices.reserve(24);
  box.indices.reserve(36);
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      const Vec3 middle = Unit(axis) * half * side;
      // `side` in u reverses the corner order on the opposite face, so both look outwards.
      const Vec3 u = Unit(axis + 1) * inner * side, v = Unit(axis + 2) * inner;
      box.AddFace({middle - u - v, middle + u - v, middle + u + v, middle - u + v}, color);
    }
  }
  if (bevel > 0) AddBevels(box, inner, bevel, color);
  return box;
}

Shape Block(Vec3 size, Color color, float bevel) {
  return Box(size, color, bevel).At({0, size.y / 2, 0});
}

Shape Span(Vec3 corner, Vec3 opposite, Color color, float bevel) {
  return Box(opposite - corner, color, bevel).At((corner + opposite) / 2.0f);
}

Shape Beam(Vec3 from, Vec3 to, Vec2 section, Color color) {
  const Vec3 along = to - from;
  // For a vertical beam kUp would be parallel to the view direction and leave the roll undefined.
  const Vec3 up = Length(Flat(along)) > 1e-4f ? kUp : kForward;
  return Box({section, Length(along)}, color)
      .Transformed(Compose((from + to) / 2.0f, LookRotation(along, up)));
}

Shape Panel(Vec2 size, Color color) {
  const Vec2 half = size / 2.0f;
  Shape panel;
  panel.AddFace(
      {{-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}, {-half.x, -half.y, 0}},
      color);
  for (Vertex& vertex : panel.vertices) {
    vertex.uv = {vertex.position.x > 0 ? 1 : 0, vertex.position.y > 0 ? 0 : 1};
  }
  return panel;
}

Shape Tile(Vec2 size, Color color) {
  const Vec2 half = size / 2.0f;
  Shape tile;
  tile.AddFace(
      {{-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}, {-half.x, 0, -half.y}},
      color);
  return tile;
}

Shape Disc(float radius, Color color, int sides) {
  std::vector<Vec3> corners;
  // Runs backwards so that the disc faces -Z, and stops one step short of the start: 10 sides give
  // 360, 324 and so on down to 36 degrees.
  for (const Vec2 point : Arc({}, radius, 360, 360.0f / sides, sides - 1)) {
    corners.emplace_back(point, 0);
  }
  Shape disc;
  disc.AddFace(corners, color);
  return disc;
}

// The profile has to run with the axis on its left, upwards along an outer wall, for the normals
// to point out. An end that does not reach the axis stays open. At a smooth joint two stretches
// share a ring with a blended normal; at a sharp one the point gets a second ring, so the shading
// breaks there.
Shape Lathe(const std::vector<Vec2>& profile, Color color, int sides) {
  std::vector<Vec2> normals;  // one for each stretch of the profile
  for (size_t i = 1; i < profile.size(); ++i) {
    const Vec2 step = profile[i] - profile[i - 1];
    // A stretch without length gets a sideways normal instead of a division by zero.
    normals.push_back(Length(step) > 0 ? Vec2(step.y, -step.x) / Length(step) : Vec2(1, 0));
  }
  const auto flows = [&](size_t joint) {
    return joint > 0 && joint < normals.size() &&
           glm::dot(normals[joint - 1], normals[joint]) > kCreaseCosine;
  };

  Shape body;
  for (size_t i = 0; i < normals.size(); ++i) {
    if (!flows(i)) AddLatheRing(body, profile[i], normals[i], color, sides);
    const uint32_t upper = body.vertices.size(), lower = upper - sides;
    const Vec2 normal = flows(i + 1) ? glm::normalize(normals[i] + normals[i + 1]) : normals[i];
    AddLatheRing(body, profile[i + 1], normal, color, sides);
    for (int side = 0; side < sides; ++side) {
      const uint32_t a = side, b = (side + 1) % sides;
      // On the axis a ring shrinks to a point, so one of the two triangles has no area and is left
      // out. The tolerance is needed because Arc's cosine at 90 degrees is not quite 0.
      if (profile[i].x > 1e-6f)
        body.indices.insert(body.indices.end(), {lower + a, upper + a, lower + b});
      if (profile[i + 1].x > 1e-6f) {
        body.indices.insert(body.indices.end(), {lower + b, upper + a, upper + b});
      }
    }
  }
  return body;
}

Shape Cylinder(float radius, float height, Color color, int sides) {
  return Cone(radius, radius, height, color, sides);
}

Shape Cone(float radius, float topRadius, float height, Color color, int sides) {
  // Lathe leaves both ends open and stores the bottom ring first, then the top one. Reading the
  // top ring backwards makes its cap face up.
  Shape cone = Lathe({{radius, 0}, {topRadius, height}}, color, sides);
  std::vector<Vec3> bottom, top;
  for (int i = 0; i < sides; ++i) {
    bottom.push_back(cone.vertices[i].position);
    top.push_back(cone.vertices[2 * sides - 1 - i].position);
  }
  cone.AddFace(bottom, color);
  cone.AddFace(top, color);
  return cone;
}

Shape Sphere(float radius, Color color, int sides) {
  Shape sphere = Lathe(Arc({}, radius, -90, 90, std::max(3, (sides + 1) / 2)), color, sides);
  for (Vertex& vertex : sphere.vertices) vertex.normal = Normalized(vertex.position);
  return sphere;
}

Shape Dome(float radius, Color color, int sides) {
  // The profile starts at the equator, so the dome is open below.
  Shape dome = Lathe(Arc({}, radius, 0, 90, std::max(2, (sides + 2) / 4)), color, sides);
  for (Vertex& vertex : dome.vertices) vertex.normal = Normalized(vertex.position);
  return dome;
}

Shape Torus(float radius, float thickness, Color color, int sides, int tubeSides) {
  Shape torus = Lathe(Arc({radius, 0}, thickness, -180, 180, tubeSides), color, sides);
  for (Vertex& vertex : torus.vertices) {
    // The tube's centre line lies at `radius` from the axis, and the normal points away from its
    // nearest point.
    vertex.normal = Normalized(vertex.position - Normalized(Flat(vertex.position)) * radius);
  }
  return torus;
}

Shape Rod(Vec3 from, Vec3 to, float radius, Color color, int sides) {
  return Aimed(Cylinder(radius, Distance(from, to), color, sides), from, to);
}

Shape Capsule(Vec3 from, Vec3 to, float radius, Color color, int sides) {
  // The stretch from the first arc's end to the second's start becomes the straight wall. The
  // round ends reach `radius` beyond from and to.
  std::vector<Vec2> profile = Arc({}, radius, -90, 0, 3);
  for (const Vec2 point : Arc({0, Distance(from, to)}, radius, 0, 90, 3)) profile.push_back(point);
  return Aimed(Lathe(profile, color, sides), from, to);
}

// Gives steps + 1 points with both ends included, clockwise when toDegrees is the smaller.
std::vector<Vec2> Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
  std::vector<Vec2> points;
  for (int i = 0; i <= steps; ++i) {
    const float angle = Radians(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps));
    points.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
  }
  return points;
}

// radius may be at most half the shorter side. The corners are listed anticlockwise to match angle
// as it grows by 90, and the first point is not repeated at the end.
std::vector<Vec2> RoundedRectangle(Vec2 size, float radius, int cornerSteps) {
  const Vec2 inner = size / 2.0f - radius;
  std::vector<Vec2> outline;
  float angle = 0;
  for (const Vec2 side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    const std::vector<Vec2> corner = Arc(inner * side, radius, angle, angle + 90, cornerSteps);
    outline.insert(outline.end(), corner.begin(), corner.end());
    angle += 90;
  }
  return outline;
}

}  // namespace shape
