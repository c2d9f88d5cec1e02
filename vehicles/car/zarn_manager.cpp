/*
 * Lends one set of driving cameras, controls and dashboard to whichever car is being driven.
 * Attach copies the car's camera settings and records its root in the static vehicle, which
 * CarManager::IsDriven reads; Detach reverses this. The calls must come in pairs, since Detach
 * destroys the scene manager that Attach adds.
 */
#include "vehicles/car/zarn_manager.h"

#include "foundation/loading/main_object.h"
#include "interface/hud/ui_manager.h"
#include "platform/kits/car/car_cameras.h"
#include "platform/kits/car/car_controls.h"
#include "platform/physics/physics.h"
#include "platform/ui/graphic.h"
#include "vehicles/car/car_manager.h"

void ZarnManager::OnWake() {
  // Being static, it would otherwise keep its value from an earlier game.
  vehicle = nullptr;
  zarn->SetActive(false);
  zarn_Camera = zarn->Get<CarChaseCamera>();
  // An earlier game may have ended at the wheel.
  Physics::IgnoreLayers(Layer::Zarn, Layer::Player, false);
}

void ZarnManager::Attach(CarManager& car) {
  zarn->SetActive(true);
  // Made anew for each ride and pointed at this car's controller.
  zarn_SceneManager = zarn->Add<CarSceneManager>();
  zarn_SceneManager->activeCar = car.carController;
  zarn_Camera->autoFocus = car.autoFoucus;
  zarn_Camera->height = car.tpsHeight;
  zarn_Camera->distance = car.tpsDistance;
  zarn_Camera->minFov = car.minFov;
  zarn_Camera->maxFov = car.maxFov;
  zarn_Camera->Follow(car.carController);
  vehicle = car.Owner().Root();
  EnableControls(true);
}

void ZarnManager::Detach() {
  zarn_SceneManager->SetEnabled(false);
  Destroy(zarn_SceneManager);
  zarn->SetActive(false);
  zarn_Camera->Follow(nullptr);
  vehicle = nullptr;
  EnableControls(false);
}

// One switch serves both directions, so whatever Attach turns on, Detach turns off. The
// dashboard's display and inputs sit on the speed meter's root object.
void ZarnManager::EnableControls(bool enabled) {
  zarn_Camera->SetEnabled(enabled);
  zarn_FixedCamera->SetEnabled(enabled);
  zarn_UIJoystick->SetEnabled(enabled);
  for (const Ref<CarPedal>& pedal : zarn_UIController) pedal->SetEnabled(enabled);
  for (const Ref<CarDashboardButton>& button : zarn_UIDashboardButton) button->SetEnabled(enabled);

  Text& speedMeter = *Manager<UIManager>()->speedMeter;
  speedMeter.SetEnabled(enabled);
  speedMeter.Owner().Root().Get<CarDashboardDisplay>()->SetEnabled(enabled);
  speedMeter.Owner().Root().Get<CarDashboardInputs>()->SetEnabled(enabled);
}
