#pragma once

#include "platform/core/color.h"
#include "platform/scene/object.h"

/// A room: a box that stands still. It holds every renderer on or under its object, and every small
/// one (people, props) whose middle is in the box. Those have the room's light by day and night and
/// are drawn only from inside or close by. No weather falls in it.
class Interior : public Component {
 public:
  Interior() = default;
  Interior(Vec3 center, Vec3 size) : center(center), size(size) {}

  Vec3 center;  // in the object's space
  Vec3 size{1};
  float seenFrom = 10;        // metres outside the box from which one can look in
  float outlook = kInfinity;  // how far a camera inside sees what is not; short without windows
  Color light{1, 0.98f, 0.94f};

  /// Zero inside.
  float DistanceTo(Vec3 point) const;

  static const Interior* At(Vec3 point);
  /// Rises whenever a room comes or goes.
  static int Revision();

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Mat4 worldToBox_;
};
