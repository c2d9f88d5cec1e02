#pragma once

#include <string>

#include "platform/kits/car/car_controller.h"

class CarChaseCamera;
class Image;
class Text;

/// Names the car that the player's controls work, and hands it what they ask for each frame.
class CarSceneManager : public Component {
 public:
  Ref<CarController> activeCar;
  /// Added up by the controls during a frame.
  CarController::Controls wanted;

  /// The one that is running, if any.
  static inline Ref<CarSceneManager> current;

  void OnEnabled() override { current = this; }
  void OnDisabled() override;
  void OnAfterFrame() override;
};

/// Steers by the stick, and drives by it too when it is pushed all the way up or down.
class CarJoystick : public Component {
 public:
  std::string steerAxis = "Horizontal";
  std::string driveAxis = "Vertical";
  Ref<Image> wheel;  // turns with it

  void OnFrame() override;
};

/// Works one pedal while its button is held.
class CarPedal : public Component {
 public:
  std::string button;
  float CarController::Controls::*pedal = &CarController::Controls::throttle;

  void OnFrame() override;
};

/// Steps to the next view when its button is pressed.
class CarDashboardButton : public Component {
 public:
  std::string button;
  Ref<CarChaseCamera> camera;

  void OnFrame() override;
};

/// Reads the active car's instruments.
class CarDashboardInputs : public Component {
 public:
  float speed = 0;  // km/h
  float revs = 0;
  int gear = 1;

  void OnFrame() override;
};

/// Shows what the CarDashboardInputs of its object have read.
class CarDashboardDisplay : public Component {
 public:
  Ref<Text> speedText;
  Ref<Text> gearText;
  Ref<Image> needle;
  float dialSweep = 240;  // degrees, centred on straight up
  float dialSpeed = 100;  // km/h at its end

  void OnAfterFrame() override;
};
