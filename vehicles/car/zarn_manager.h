#pragma once

#include <vector>

#include "platform/scene/object.h"

class CarChaseCamera;
class CarDashboardButton;
class CarFixedCamera;
class CarJoystick;
class CarManager;
class CarPedal;
class CarSceneManager;

/// Holds the cameras and controls that all cars share.
class ZarnManager : public Component {
 public:
  /// The car being driven.
  static inline Ref<Object> vehicle;

  Ref<Object> zarn;
  Ref<CarChaseCamera> zarn_Camera;
  Ref<CarFixedCamera> zarn_FixedCamera;
  Ref<CarSceneManager> zarn_SceneManager;
  Ref<CarJoystick> zarn_UIJoystick;
  std::vector<Ref<CarPedal>> zarn_UIController;
  std::vector<Ref<CarDashboardButton>> zarn_UIDashboardButton;

  /// Hands the cameras and controls to a car.
  void Attach(CarManager& car);
  void Detach();

  void OnWake() override;

 private:
  void EnableControls(bool enabled);
};
