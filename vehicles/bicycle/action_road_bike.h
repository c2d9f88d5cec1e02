#pragma once

#include "platform/scene/object.h"

class VehicleHandler;

/// Puts the bicycle under the player, whose own controller then moves it, and takes it away again.
class ActionRoadBike : public Component {
 public:
  /// A solid part of the player's own body, round the bicycle under them, on only while riding,
  /// so that its front wheel stops at a wall as the rider does.
  Ref<Collider> hull;

  void GetIn(VehicleHandler& vh);
  void GetOut(VehicleHandler& vh);
};
