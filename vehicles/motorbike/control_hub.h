#pragma once

#include "platform/scene/object.h"

/// What the motorbike's rider is asking for.
class controlHub : public Component {
 public:
  static constexpr char kObjectName[] = "gameScenario";

  float Vertical = 0;    // throttle when positive, front brake when negative
  float Horizontal = 0;  // steering, -1 to 1
  float VerticalMassShift = 0;
  float HorizontalMassShift = 0;
  /// Keeps full power and the front brake from moving the centre of mass.
  bool ESPMode = false;
  bool rearBrakeOn = false;
  bool restartBike = false;
  /// With `restartBike`: also goes back to the start point.
  bool fullRestartBike = false;
  /// Asks to switch between forward and reverse; cleared when that is done.
  bool reverse = false;

  static Ref<controlHub> Find() { return Object::Find(kObjectName)->Get<controlHub>(); }
};
