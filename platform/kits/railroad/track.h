#pragma once

#include <vector>

#include "platform/core/math.h"

/// A line to run along, measured in metres from its first point.
class Track {
 public:
  enum class Ends { kOpen, kJoined };

  Track() = default;
  Track(std::vector<Vec3> points, Ends ends);

  float Length() const { return distances_.back(); }
  /// A joined track comes round again; an open one runs straight on past its ends.
  Vec3 PointAt(float distance) const;
  /// How far along the track it passes closest to `point`.
  float DistanceOf(Vec3 point) const;

 private:
  std::vector<Vec3> points_;
  std::vector<float> distances_{0};
  Ends ends_ = Ends::kOpen;
};
