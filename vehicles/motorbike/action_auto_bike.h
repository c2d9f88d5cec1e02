#pragma once

#include "platform/scene/object.h"

class VehicleHandler;

/// Wakes the motorbike that the player boards, and hands it the cameras and controls.
class ActionAutoBike : public Component {
 public:
  void GetIn(VehicleHandler& vh);
};
