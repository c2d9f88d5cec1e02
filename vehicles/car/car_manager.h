#pragma once

#include <vector>

#include "npc/behaviour/behaviour_motor.h"
#include "platform/scene/object.h"

class CarController;
class RigidBody;
class Text;

/// A car that the player can drive. It is enabled from the frame after boarding until a second
/// after the exit, and it is what lets the player out again.
class CarManager : public Component {
 public:
  Ref<Object> chassis;
  Ref<Object> drivingSeat;
  std::vector<Ref<Object>> passenger;  // by seat; null is free
  std::vector<Ref<Object>> passengerSeat;
  BehaviourMotor::AnimName passengerAnim = BehaviourMotor::AnimName::IsPassenger;
  Ref<CarController> carController;
  Ref<RigidBody> rg;
  Ref<Object> mainCamera;
  bool autoFoucus = false;
  float tpsDistance = 6;
  float tpsHeight = 2;
  float minFov = 55;
  float maxFov = 70;
  Ref<Text> manual;
  Ref<Object> lights;

  /// Switches engine, wheels, lights and body between driven and parked.
  void SetRunning(bool running);
  Routine KillEngine();
  /// From the boarding, the frame before the car is enabled included, until the exit.
  bool IsDriven() const;
  void OnCarDestroy();

  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnAfterFrame() override;

 private:
  void GetOut();
  void LetOutDriver();
  void LetOutPassengers();
};
