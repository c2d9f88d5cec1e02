/*
 * Keeps for each point its distance along the line, so that places can be looked up by length:
 * legs of 3 and 4 give 0, 3 and 7, and PointAt(5) lies 2 into the second leg.
 */
#include "platform/kits/railroad/track.h"

Track::Track(std::vector<Vec3> points, Ends ends) : points_(std::move(points)), ends_(ends) {
  if (ends == Ends::kJoined) points_.push_back(points_.front());
  // Repeated neighbours would make a leg of no length, which has no direction.
  points_.erase(std::unique(points_.begin(), points_.end()), points_.end());
  for (size_t i = 1; i < points_.size(); ++i) {
    distances_.push_back(distances_.back() + Distance(points_[i - 1], points_[i]));
  }
}

Vec3 Track::PointAt(float distance) const {
  if (ends_ == Ends::kJoined) distance = Wrap(distance, Length());
  // Leaving out both ends of the list makes distances beyond them fall on the first or last leg,
  // extended. At least one leg is needed.
  const auto after = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance);
  const auto to = static_cast<size_t>(after - distances_.begin());
  return points_[to - 1] +
         Normalized(points_[to] - points_[to - 1]) * (distance - distances_[to - 1]);
}

float Track::DistanceOf(Vec3 point) const {
  float best = 0;
  for (size_t to = 1; to < points_.size(); ++to) {
    const float along = Dot3(point - points_[to - 1], Normalized(points_[to] - points_[to - 1]));
    const float candidate = std::min(distances_[to - 1] + std::max(along, 0.0f), distances_[to]);
    if (Distance(PointAt(candidate), point) < Distance(PointAt(best), point)) best = candidate;
  }
  return best;
}
