// The part of kThirdPersonInput that makes the player fitter for moving.

#include "player/actions/prompt.h"
#include "player/movement/k_third_person_controller.h"
#include "player/movement/k_third_person_input.h"
#include "player/stats/status_manager.h"
#include "vehicles/bicycle/road_bike.h"
#include "vehicles/vehicle_handler.h"

namespace {

using Fitness = StatusManager::Fitness;

/// Every `limit` seconds earn a rise, which costs `effort` in stamina.
void Train(Fitness fitness, float& seconds, float limit, float effort) {
  // The count survives pauses: with a limit of 30, 20 seconds of running, a rest and 10 more earn
  // one rise.
  seconds += Time::Delta();
  if (seconds < limit) return;
  // Reset before the stamina check, so a hungry player is told once per `limit` and not every
  // frame. Stamina equal to `effort` still suffices.
  seconds = 0;
  if (StatusManager::stamina.Value() < effort) {
    return Announce("お腹が減った", "I have to eat something!");
  }
  StatusManager::Improve(fitness, effort);
}

}  // namespace

void kThirdPersonInput::Running() {
  if (!IsOnFoot() || !cc->IsMoving()) return;
  Train(Fitness::kVitality, runCount, vitalityUpLimit, runStamina);
}

void kThirdPersonInput::Swimming() {
  // Swimming counts only while moving; floating in place earns nothing.
  if (inputMode == InputMode::GETIN || !cc->isSwim || !cc->IsMoving()) return;
  Train(Fitness::kStrength, swimCount, strengthUpLimit, swimStamina);
}

void kThirdPersonInput::Bicycle() {
  if (!cc->isVehicle || !vehicleHandler->roadBike) return;
  // Comes before the return below, so that the pedals also stop when the bicycle does.
  vehicleHandler->roadBike->SetPedalling(cc->IsMoving());
  if (!cc->IsMoving()) return;
  Train(Fitness::kLegStrength, bicycleCount, legUpLimit, bicycleStamina);
}
