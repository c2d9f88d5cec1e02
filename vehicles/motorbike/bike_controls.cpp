#include "vehicles/motorbike/bike_controls.h"

#include "platform/core/text.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/ui/graphic.h"
#include "vehicles/motorbike/bike_controller.h"
#include "vehicles/motorbike/control_hub.h"

namespace {

/// Keeps the button alone just short of the full power that lifts the front wheel.
constexpr float kThrottleStop = 1.112f;

/// "X" opens the throttle. Pulling the stick back takes it past its stop or, without "X", works
/// the front brake. A thumb that strays a little while it steers does neither.
float ThrottleAxis() {
  const float pull = -TouchControls::Axis("Vertical");
  if (!TouchControls::Held("X")) return -InverseLerp(0.4f, 0.9f, pull);
  return pull > 0.8f ? kThrottleStop : TouchControls::Axis("X");
}

}  // namespace

void keyboardControls::OnStart() {
  outsideControls = controlHub::Find();
  ctrlHub = outsideControls->Owner();
}

void keyboardControls::OnFrame() {
  const float throttle = ThrottleAxis();
  outsideControls->Vertical = throttle > 0 ? throttle / kThrottleStop : throttle;
  outsideControls->Horizontal = TouchControls::Axis("Horizontal");
  outsideControls->rearBrakeOn = TouchControls::Held("B");
  outsideControls->restartBike = TouchControls::Held("A");
}

void SpeedoMeter::OnStart() {
  if (Object::Find(BikeController::kSportsBikeName)) StartRoutine(SetSpeedometerSettings("sport"));
}

Routine SpeedoMeter::SetSpeedometerSettings(std::string preset) {
  if (preset != "sport") co_return;
  co_await Seconds(0.5f);
  linkToBike = Object::Find(BikeController::kSportsBikeName)->Get<BikeController>();
}

void SpeedoMeter::OnPhysicsStep() {
  speed = linkToBike->bikeSpeed;
  RPM = linkToBike->EngineRPM;
  sppedText->text = FixedText(speed, 0) + "Km/h";
}

void carScript::OnFrame() {
  if (go) wheelRR->motorTorque = wheelRL->motorTorque = static_cast<float>(enginePower);
  if (Input::Pressed(Key::kSpace)) go = true;
}
