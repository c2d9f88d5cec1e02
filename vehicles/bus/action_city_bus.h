#pragma once

#include "platform/scene/object.h"

class VehicleHandler;

/// Takes the player and their followers on and off the bus or the taxi.
class ActionCityBus : public Component {
 public:
  void GetIn(VehicleHandler& vh);
  void GetOut(VehicleHandler& vh);
};
