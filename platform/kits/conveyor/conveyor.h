#pragma once

#include "platform/scene/object.h"

/// A closed loop for the objects below it to run along.
class ConveyorBelt : public Component {
 public:
  /// In the object's own space, in the order of travel.
  std::vector<Vec3> waypoints;

  /// The waypoint at the end of the stretch that is nearest to a point of the belt's space.
  size_t WaypointAfter(Vec3 point) const;
};

/// Slides something that stands on a belt towards a point of its parent's space.
class ConveyorAgent : public Component {
 public:
  float speed = 0.35f;  // metres a second

  /// One frame's travel. True on arrival.
  bool StepTowards(Vec3 point);
};

/// While enabled, sends its object's agent round the belt of its parent.
class ConveyorFollower : public Component {
 public:
  void OnEnabled() override { next_.reset(); }
  void OnFrame() override;

 private:
  std::optional<size_t> next_;
};
