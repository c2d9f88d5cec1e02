#pragma once

#include "platform/scene/object.h"

class VehicleHandler;

/// Starts the car that the player boards, and seats whoever comes along.
class ActionCar : public Component {
 public:
  void GetIn(VehicleHandler& vh);
};
