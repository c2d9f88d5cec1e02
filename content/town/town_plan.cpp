/*
 * Turns the loop road's rounded rectangle into lists of points, for lanes and other lines that
 * keep a fixed distance from its centre line.
 */
#include "content/town/town_plan.h"

namespace plan {

std::vector<Vec3> LoopLine(float offset, float spacing) {
  // The centres of the four bends, from -46 to 46 in x and -38 to 26 in z.
  const Area hubs = kLoop.Grown(-kLoopRadius);
  const Vec3 corners[] = {{hubs.west, 0, hubs.north},
                          {hubs.east, 0, hubs.north},
                          {hubs.east, 0, hubs.south},
                          {hubs.west, 0, hubs.south}};
  // Counted on the centre line, so that lines of the same spacing pair up point by point.
  const int bendSteps = std::max(6, static_cast<int>(std::ceil(kLoopRadius * kPi / 2 / spacing)));
  const auto outwards = [&](float yaw) {
    return Euler(0, yaw, 0) * kForward * (kLoopRadius + offset);
  };

  std::vector<Vec3> line;
  for (int corner = 0; corner < 4; ++corner) {
    const Vec3 hub = corners[corner], next = corners[(corner + 1) % 4];
    const float endYaw = 90.0f * corner;
    // Bends and sides both stop short of their last point, since the next stretch starts there.
    // The list does not repeat its first point at the end.
    for (int i = 0; i < bendSteps; ++i) {
      line.push_back(hub + outwards(endYaw - 90 + 90.0f * i / bendSteps));
    }
    const int steps = static_cast<int>(std::ceil(Distance(hub, next) / spacing));
    for (int i = 0; i < steps; ++i) {
      line.push_back(Lerp(hub, next, 1.0f * i / steps) + outwards(endYaw));
    }
  }
  return line;
}

std::vector<Vec3> InnerLane(float spacing) {
  std::vector<Vec3> lane = LoopLine(-kLaneOffset, spacing);
  // Point i now pairs with point size - 1 - i of the outer lane.
  std::reverse(lane.begin(), lane.end());
  return lane;
}

}  // namespace plan
