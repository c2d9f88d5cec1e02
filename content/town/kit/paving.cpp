/*
 * Turns areas, lines and slopes of ground into shapes and hands them to a Site, which merges them
 * by surface. PavePath and PaintLine both shift a centre line to either side with Beside and let
 * PaveBetween fill the gap. The height of a paving is added to the points given, so callers pass
 * points at walking level and the layers stay apart. Stairs and SwimmingWater also add what is not
 * seen: a hull to walk on and a trigger.
 */
#include "content/town/kit/paving.h"

namespace town {
namespace {

constexpr float kLargestPiece = 24;  // so that what is out of sight can be left out
constexpr float kStepHeight = 0.18f;

// Moves each point at right angles to the line through its two neighbours; an end point, whose
// index is clamped, uses its only neighbour. A line along +Z is moved towards +X, and a negative
// distance gives the left side. The distance is not lengthened at corners, so a strip narrows in a
// sharp bend.
std::vector<Vec3> Beside(const std::vector<Vec3>& points, float toTheRight) {
  std::vector<Vec3> line;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    line.push_back(points[i] + Normalized(Cross(kUp, along)) * toTheRight);
  }
  return line;
}

}  // namespace

std::vector<plan::Area> Without(plan::Area area, const std::vector<plan::Area>& holes) {
  std::vector<plan::Area> pieces{area};
  for (const plan::Area& hole : holes) {
    std::vector<plan::Area> rest;
    for (const plan::Area& piece : pieces) {
      const plan::Area cut{std::max(piece.west, hole.west), std::max(piece.south, hole.south),
                           std::min(piece.east, hole.east), std::min(piece.north, hole.north)};
      // A hole that only touches the piece leaves it whole.
      if (cut.west >= cut.east || cut.south >= cut.north) {
        rest.push_back(piece);
        continue;
      }
      // West and east take the full depth, south and north only the width of the cut, so the four
      // never overlap. A 10 by 10 piece with a hole from 4 to 6 both ways leaves 40 + 40 + 8 + 8 =
      // 96.
      for (const plan::Area side : {plan::Area{piece.west, piece.south, cut.west, piece.north},
                                    {cut.east, piece.south, piece.east, piece.north},
                                    {cut.west, piece.south, cut.east, cut.south},
                                    {cut.west, cut.north, cut.east, piece.north}}) {
        if (side.west < side.east && side.south < side.north) rest.push_back(side);
      }
    }
    pieces = std::move(rest);
  }
  return pieces;
}

void Pave(const Site& site, plan::Area area, const Paving& paving) {
  // An area of 60 by 24 gives 3 by 1 pieces of 20 by 24.
  const Vec2 count = glm::ceil(area.Size() / kLargestPiece), piece = area.Size() / count;
  for (float column = 0.5f; column < count.x; ++column) {
    for (float row = 0.5f; row < count.y; ++row) {
      const Vec3 center(area.west + column * piece.x, paving.height, area.south + row * piece.y);
      site.Add(Tile(piece + 0.004f, paving.color).At(center), paving.surface);
    }
  }
}

void PaveBetween(const Site& site, const std::vector<Vec3>& left, const std::vector<Vec3>& right,
                 const Paving& paving) {
  for (size_t i = 1; i < left.size(); ++i) {
    Shape piece;
    // The order of the corners decides which way the face looks: with left and right swapped it
    // would face the ground.
    piece.AddFace({left[i - 1], left[i], right[i], right[i - 1]}, paving.color);
    site.Add(piece.At({0, paving.height, 0}), paving.surface);
  }
}

void PavePath(const Site& site, const std::vector<Vec3>& points, float width,
              const Paving& paving) {
  const std::vector<Vec3> middle = Curve(points, 5);
  PaveBetween(site, Beside(middle, -width / 2), Beside(middle, width / 2), paving);
}

void PaveCircle(const Site& site, float radius, const Paving& paving) {
  site.Add(Disc(radius, paving.color, 24).Turned(Vec3(90, 0, 0)).At({0, paving.height, 0}),
           paving.surface);
}

void PaintLine(const Site& site, const std::vector<Vec3>& points, float width, Color color,
               float height) {
  PaveBetween(site, Beside(points, -width / 2), Beside(points, width / 2), {color, kPlain, height});
}

void Kerb(const Site& site, Vec3 from, Vec3 to) {
  // Two stones laid end to end keep a joint of 3 cm.
  const float half = Distance(from, to) / 2 - 0.015f;
  const Color color = Lerp(kConcrete, kWhite, 0.4f);
  Shape stone = Tile({0.16f, 2 * half}, color).At({0, 0.07f, 0});
  for (const float side : {-1.0f, 1.0f}) {
    // Changing the sign of both x and z turns the flank half round instead of mirroring it, so it
    // still faces outwards.
    stone.AddFace({Vec3(0.08f, 0.07f, half) * Vec3(side, 1, side),
                   Vec3(0.12f, -0.02f, half) * Vec3(side, 1, side),
                   Vec3(0.12f, -0.02f, -half) * Vec3(side, 1, side),
                   Vec3(0.08f, 0.07f, -half) * Vec3(side, 1, side)},
                  color.Shaded(0.82f));
  }
  site.At((from + to) / 2.0f, YawOf(to - from)).Add(stone);
}

void Stairs(const Site& site, Vec3 size, Color color) {
  // A climb of 1 m gives 6 steps of about 0.167 m.
  const int steps = static_cast<int>(std::ceil(size.y / kStepHeight));
  const float rise = size.y / steps, going = size.z / steps;
  // The ramp cuts through the middle of each tread.
  const Shape step = Block({size.x, rise, going}, color).DarkenedBelow(0.78f);
  // Treads are centred on whole multiples of `going`, so the last is only half as deep. With 6
  // steps over 1.8 m, five treads lie at 0.3 to 1.5 and the sixth runs from 1.65 to 1.8.
  site.Add(step.At({0, 0, going}).Repeated(steps - 1, {0, rise, going}) +
           step.Scaled({1, 1, 0.5f}).At({0, size.y - rise, size.z - going / 4}));
  // Its underside is plastered, and its sides are the strings that carry the steps.
  const Color plaster = Lerp(color, kWhite, 0.6f);
  const Shape ramp = ExtrudeSide({{0, 0}, {size.z, size.y}, {size.z, size.y - 0.4f}, {0, -0.4f}},
                                 size.x - 0.02f, color.Shaded(0.85f))
                         .PaintedBy([&](const Vertex& vertex) -> Color {
                           return vertex.normal.y < -0.3f ? plaster : vertex.color.Unpacked();
                         });
  // Lowered by half a step, the drawn slope just touches the inner corners of the steps and never
  // shows above a tread. The hull below is not lowered, as it has to meet the floors at both ends.
  site.Add(ramp.At({0, -rise / 2, 0}));
  site.Hull(ramp);
  const float under = -0.4f - rise / 2 - 0.05f, edge = size.x / 2 - 0.07f;
  for (const float x : {-edge, edge}) {
    site.Add(Beam({x, under, 0}, {x, size.y + under, size.z}, {0.14f, 0.12f}, color.Shaded(0.72f)));
  }
}

void SwimmingWater(const Site& site, plan::Area area, Color color, float shallows) {
  const Vec3 center = area.Center();
  site.Add(Tile(area.Size(), color).TwoSided().At(center + kUp * plan::kWaterLevel),
           Surface::kRipples);
  const Vec2 size = area.Grown(-shallows).Size();
  const float bottom = plan::kWaterLevel - plan::kWaterDepth;
  // A trigger stands on the point given, so this one reaches from the bottom to 5 cm below the
  // surface.
  site.Trigger("Water", center + kUp * bottom, {size.x, plan::kWaterDepth - 0.05f, size.y});
}

}  // namespace town
