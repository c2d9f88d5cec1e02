/*
 * Switches the bike between ridden and parked, and takes the player off it. The action button
 * starts GetOut, which parks the bike and removes the rider copy, brings the real player back a
 * frame later, and disables this component a frame after that, which hides the texts.
 */
#include "vehicles/motorbike/bike_manager.h"

#include "combat/damage/damage_handler.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "interface/hud/ui_manager.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/ui/graphic.h"
#include "player/actions/action_handler.h"
#include "vehicles/motorbike/bike_audio.h"
#include "vehicles/motorbike/bike_controller.h"
#include "vehicles/motorbike/bike_controls.h"
#include "vehicles/motorbike/bike_skid.h"
#include "vehicles/motorbike/rider_manager.h"
#include "vehicles/riding.h"
#include "vehicles/vehicle_handler.h"

void BikeManager::ShowTexts(bool shown) {
  for (const Ref<Text>& text : {manual, speedMater}) {
    if (text) text->SetEnabled(shown);
  }
}

void BikeManager::SetRunning(bool running) {
  for (const Ref<RigidBody>& body : rg) body->continuous = running;
  // Parked, the body is kinematic and its box is solid; ridden, physics moves it and the box is
  // only a trigger.
  Get<RigidBody>()->SetKinematic(!running);
  Get<BoxCollider>()->SetTrigger(running);
  Get<BikeSkid>()->SetEnabled(running);
  Get<BikeAudio>()->SetEnabled(running);
  Get<BikeController>()->SetEnabled(running);
  keyboardControls->SetEnabled(running);
  speedoMeter->SetEnabled(running);
}

void BikeManager::OnAfterFrame() {
  // A second press while the routine runs is ignored, so the player is not brought back twice.
  if (TouchControls::Pressed("Action") && !gettingOut_.Running()) {
    gettingOut_ = StartRoutine(GetOut());
  }
}

Routine BikeManager::GetOut() {
  SetRunning(false);
  Destroy(rider);
  co_await NextFrame();
  BringBackPlayer();
  co_await NextFrame();
  SetEnabled(false);
}

void BikeManager::BringBackPlayer() {
  Object& player = *PlayerLoad::player;
  // Detached and placed before being activated, so the player first appears beside the bike.
  player.SetParent(nullptr);
  player.SetPose(SpotBeside(Owner()), {});
  player.SetActive(true);
  player.Get<ActionHandler>()->UpdateInputMode(kThirdPersonInput::InputMode::NORMAL);
  player.Get<VehicleHandler>()->bikeManager = nullptr;
  player.Get<DamageHandler>()->SetEnabled(true);
  Manager<UIManager>()->speedMeter->SetEnabled(false);
  mainCamera->SetActive(true);
  camSwitcher->SetActive(false);
  RiderManager::vehicle = nullptr;
}
