/*
 * Runs one car's change between parked and driven, and lets everybody out. Boarding code calls
 * SetRunning and later enables the component, whose after-frame step watches for the exit button.
 * GetOut then undoes the boarding, with the last switching off left to the KillEngine routine.
 */
#include "vehicles/car/car_manager.h"

#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "platform/kits/car/car_controller.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/physics/physics.h"
#include "platform/ui/graphic.h"
#include "player/actions/action_handler.h"
#include "vehicles/car/zarn_manager.h"
#include "vehicles/riding.h"

void CarManager::OnWake() {
  carController = Get<CarController>();
  rg = Get<RigidBody>();
  // Needs carController and rg, so both are fetched first.
  SetRunning(false);
  carController->SetEnabled(false);
  Owner().SetTag("Object");
  manual->SetEnabled(false);
  SetEnabled(false);
}

void CarManager::OnEnabled() { manual->SetEnabled(true); }

void CarManager::OnDisabled() {
  if (manual) manual->SetEnabled(false);
}

void CarManager::SetRunning(bool running) {
  if (running) {
    carController->SetEnabled(true);
    carController->StartEngine();
  } else {
    // The controller itself stays enabled here; OnWake and the KillEngine routine turn it off.
    carController->KillEngine();
  }
  carController->EnableWheels(running);
  rg->SetKinematic(!running);
  for (Object* light : lights->Children()) light->SetActive(running);
}

// Attach stores the car's root object, so roots are compared.
bool CarManager::IsDriven() const { return ZarnManager::vehicle == Owner().Root(); }

void CarManager::OnAfterFrame() {
  if (TouchControls::Pressed("Action") && IsDriven()) GetOut();
}

// Also in the boarding frame, when the driver already sits below the chassis and would go with the
// wreck.
void CarManager::OnCarDestroy() {
  if (IsDriven()) GetOut();
}

void CarManager::GetOut() {
  SetRunning(false);
  // Clears ZarnManager::vehicle, so IsDriven turns false at once and a further request cannot let
  // everybody out twice.
  Manager<ZarnManager>()->Detach();
  LetOutDriver();
  LetOutPassengers();
  mainCamera->SetActive(true);
  manual->SetEnabled(false);
  StartRoutine(KillEngine());
}

void CarManager::LetOutDriver() {
  Object& player = *PlayerLoad::player;
  ActionHandler& actions = *player.Get<ActionHandler>();
  // Unparented first, so that the pose beside the car is not tied to the chassis.
  player.SetParent(nullptr);
  player.SetPose(SpotBeside(Owner()), {});
  actions.capsuleCollider->SetTrigger(false);
  actions.triggerCollider->SetEnabled(true);
  actions.rg->SetKinematic(false);
  actions.Pose("None");
  actions.ChangeColliderSize(0, 0, false);
  // Takes back the exception that AddDriver made.
  Physics::IgnoreLayers(Layer::Zarn, Layer::Player, false);
  actions.UpdateInputMode(kThirdPersonInput::InputMode::NORMAL);
  ShowHeldItem(player, true);
}

void CarManager::LetOutPassengers() {
  for (Ref<Object>& npc : passenger) {
    if (npc) ReleasePassenger(*npc, *PlayerLoad::player);
    // The loop variable is a reference, so this frees the seat itself.
    npc = nullptr;
  }
}

Routine CarManager::KillEngine() {
  co_await Seconds(1);
  carController->SetEnabled(false);
  // Until now an enabled car has turned away ActionCar::GetIn, so this cannot switch off a new
  // ride in it.
  SetEnabled(false);
}
