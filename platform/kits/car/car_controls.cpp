/*
 * Gathers the player's input and shows the car's instruments. The controls write into the current
 * manager's wanted during the frame, and the manager hands that to the active car afterwards and
 * clears it, so a released button lapses by itself. The dashboard likewise reads in OnFrame and
 * displays in OnAfterFrame.
 */
#include "platform/kits/car/car_controls.h"

#include "platform/core/text.h"
#include "platform/kits/car/car_cameras.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/ui/graphic.h"

namespace {

/// The tilt of a stick that is held in a corner, as by two keys.
constexpr float kCornerTilt = 0.7f;

}  // namespace

void CarSceneManager::OnDisabled() {
  if (activeCar) activeCar->controls = {};
  // Another manager may have been enabled in the meantime, and it keeps its place.
  if (current == this) current = nullptr;
}

void CarSceneManager::OnAfterFrame() {
  if (activeCar) activeCar->controls = wanted;
  wanted = {};
}

void CarJoystick::OnFrame() {
  if (!CarSceneManager::current) return;
  CarController::Controls& wanted = CarSceneManager::current->wanted;
  wanted.steer = Clamp(TouchControls::Axis(steerAxis) / kCornerTilt, -1, 1);
  const float drive = TouchControls::Axis(driveAxis);
  // The pedals are only ever set here, not cleared, so a CarPedal's request survives whichever of
  // the two runs first.
  if (drive >= kCornerTilt) wanted.throttle = 1;
  if (drive <= -kCornerTilt) wanted.reverse = 1;
  if (wheel) wheel->angle = Lerp(wheel->angle, wanted.steer * 100, 10 * Time::Delta());
}

void CarPedal::OnFrame() {
  if (CarSceneManager::current && TouchControls::Held(button)) {
    CarSceneManager::current->wanted.*pedal = 1;
  }
}

void CarDashboardButton::OnFrame() {
  if (TouchControls::Pressed(button)) camera->NextView();
}

void CarDashboardInputs::OnFrame() {
  if (!CarSceneManager::current || !CarSceneManager::current->activeCar) return;
  const CarController& car = *CarSceneManager::current->activeCar;
  speed = car.Speed();
  revs = car.Revs();
  gear = car.Gear();
}

void CarDashboardDisplay::OnAfterFrame() {
  const CarDashboardInputs& inputs = *Get<CarDashboardInputs>();
  speedText->text = FixedText(inputs.speed, 0) + " km/h";
  gearText->text = inputs.gear < 0 ? "R" : std::to_string(inputs.gear);
  // With a sweep of 240 and an end of 100 km/h, 0 gives -120 degrees, 50 gives 0 and 100 gives
  // 120.
  needle->angle = dialSweep * (Clamp01(inputs.speed / dialSpeed) - 0.5f);
}
