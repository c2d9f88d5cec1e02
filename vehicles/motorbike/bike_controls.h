#pragma once

#include <memory>
#include <string>

#include "platform/scene/object.h"

class BikeController;
class Text;
class WheelCollider;
class controlHub;
struct Texture;

/// Turns the touch controls into the rider's commands.
class keyboardControls : public Component {
 public:
  Ref<Object> ctrlHub;
  Ref<controlHub> outsideControls;

  void OnStart() override;
  void OnFrame() override;
};

/// Shows the motorbike's speed as a text.
class SpeedoMeter : public Component {
 public:
  // A speed dial and a rev counter, which are not drawn.
  std::shared_ptr<Texture> GUIDashboard;
  std::shared_ptr<Texture> dashboardArrow;
  std::shared_ptr<Texture> chronoTex;
  float topSpeed = 0;
  float stopAngle = 0;
  float topSpeedAngle = 0;
  float topRPM = 0;
  float stopRPMAngle = 0;
  float topRPMAngle = 0;

  float speed = 0;
  float RPM = 0;
  Ref<BikeController> linkToBike;
  Ref<Text> sppedText;

  Routine SetSpeedometerSettings(std::string preset);

  void OnStart() override;
  void OnPhysicsStep() override;
};

/// Drives two wheels for good once the space bar has been pressed.
class carScript : public Component {
 public:
  Ref<WheelCollider> wheelRR;
  Ref<WheelCollider> wheelRL;
  int enginePower = 0;
  bool go = false;

  void OnFrame() override;
};
