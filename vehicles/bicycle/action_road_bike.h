#pragma once

#include "platform/scene/object.h"

class VehicleHandler;

/// Puts the bicycle under the player, whose own controller then moves it, and takes it away again.
class ActionRoadBike : public Component {
 public:
  void GetIn(VehicleHandler& vh);
  void GetOut(VehicleHandler& vh);
};
