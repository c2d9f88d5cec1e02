// The part of kThirdPersonInput that makes the player fitter for moving.

#include "foundation/loading/main_object.h"
#include "foundation/text/text_localizer.h"
#include "interface/hud/ui_manager.h"
#include "player/movement/k_third_person_controller.h"
#include "player/movement/k_third_person_input.h"
#include "player/stats/status_manager.h"
#include "vehicles/bicycle/road_bike.h"
#include "vehicles/vehicle_handler.h"

namespace {

struct Exercise {
  float limit;    // seconds
  float stamina;  // that a rise costs
  NotificationObject<float>& stat;
  int rise;
  const char* japanese;
  const char* english;
};

void Train(float& seconds, const Exercise& exercise) {
  seconds += Time::Delta();
  if (seconds < exercise.limit) return;
  seconds = 0;
  UIManager& hud = *Manager<UIManager>();
  if (StatusManager::stamina.Value() < exercise.stamina) {
    hud.AddMsg(TextLocalizer::textSet("お腹が減った", "I have to eat something!"));
    return;
  }
  hud.AddMsg(
      TextLocalizer::textSet(fmt::format("{}が{}上がった！", exercise.japanese, exercise.rise),
                             fmt::format("{} increased by {}!", exercise.english, exercise.rise)));
  exercise.stat.Add(static_cast<float>(exercise.rise));
  StatusManager::stamina.Add(-exercise.stamina);
}

}  // namespace

void kThirdPersonInput::Running() {
  if (!IsOnFoot() || !cc->IsMoving()) return;
  Train(runCount, {vitalityUpLimit, runStamina, StatusManager::vitality,
                   StatusManager::vitalityUpValue, "バイタリティ", "Vitality"});
}

void kThirdPersonInput::Swimming() {
  if (inputMode == InputMode::GETIN || !cc->isSwim || !cc->IsMoving()) return;
  Train(swimCount, {strengthUpLimit, swimStamina, StatusManager::strength,
                    StatusManager::strengthUpValue, "腕力", "Strength"});
}

void kThirdPersonInput::Bicycle() {
  if (!cc->isVehicle || !vehicleHandler->roadBike) return;
  vehicleHandler->roadBike->SetPedalling(cc->IsMoving());
  if (!cc->IsMoving()) return;
  Train(bicycleCount, {legUpLimit, bicycleStamina, StatusManager::legStrength,
                       StatusManager::legUpValue, "脚力", "LegStrength"});
}
