#pragma once

#include "content/town/kit/site.h"

namespace town {

/// Everyone walks at y = 0. What they see lies a hair lower, each layer over the one before.
namespace level {
inline constexpr float kGround = -0.03f;
inline constexpr float kYard = -0.024f;
inline constexpr float kPath = -0.018f;
inline constexpr float kPavement = -0.012f;
inline constexpr float kRoad = -0.006f;
inline constexpr float kPaint = 0;
}  // namespace level

struct Paving {
  Color color;
  Surface surface = kPlain;
  float height = level::kYard;
};

inline constexpr Paving kRoadway{kAsphalt, kGrit, level::kRoad};
inline constexpr Paving kFootway{Lerp(kConcrete, kPeach, 0.35f), kPavers, level::kPavement};
inline constexpr Paving kSandyPath{kSand, kGrit, level::kPath};
inline constexpr Paving kLawn{kGrass, Surface::kTurf};
inline constexpr Paving kRoadPaint{kWhite, kPlain, level::kPaint};

/// What is left of `area` without the holes, as rectangles.
std::vector<plan::Area> Without(plan::Area area, const std::vector<plan::Area>& holes);

void Pave(const Site& site, plan::Area area, const Paving& paving);
/// Covers the ground between two lines of equally many points; `left` is left of the way they run.
void PaveBetween(const Site& site, const std::vector<Vec3>& left, const std::vector<Vec3>& right,
                 const Paving& paving);
/// A winding path through the points.
void PavePath(const Site& site, const std::vector<Vec3>& points, float width, const Paving& paving);
void PaveCircle(const Site& site, float radius, const Paving& paving);
/// Paints a line along the points.
void PaintLine(const Site& site, const std::vector<Vec3>& points, float width, Color color = kWhite,
               float height = level::kPaint);

/// A low kerb stone, which wheels and feet pass without a jolt.
void Kerb(const Site& site, Vec3 from, Vec3 to);

/// A flight that starts at the origin and climbs towards +Z. It is walked on as a smooth ramp.
void Stairs(const Site& site, Vec3 size, Color color);

/// The surface of a pond or pool, and the trigger that makes people swim once they are `shallows`
/// metres from its edge.
void SwimmingWater(const Site& site, plan::Area area, Color color, float shallows);

}  // namespace town
