#pragma once

#include <vector>

#include "npc/behaviour/behaviour_motor.h"

class Text;

/// The seats of the bus or the taxi, on its root object.
class CityBus : public Component {
 public:
  /// What riders and the camera are parented to.
  Ref<Object> chassis;
  std::vector<Ref<Object>> passengerSeat;
  std::vector<Ref<Object>> passenger;  // by seat; null is free
  BehaviourMotor::AnimName passengerAnim = BehaviourMotor::AnimName::IsPassenger;
  float passengerLift = 0;  // metres, since that pose sits lower than the player does
  Ref<Text> manual;
};
