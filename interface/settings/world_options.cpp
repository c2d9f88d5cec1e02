/*
 * Handles presses on the option buttons for weather, fog, traffic, crowds, police, NPC clothes and
 * hit effects. A handler changes the stored setting, rewrites the caption and, where the change
 * must show at once, acts on the managers or objects in the scene. Trains and civilians tolerate a
 * scene without their manager: the choice is then only recorded.
 */
#include "combat/damage/hit.h"
#include "foundation/clock/time_manager.h"
#include "foundation/loading/main_object.h"
#include "foundation/records/setup_data.h"
#include "foundation/weather/weather_manager.h"
#include "interface/settings/option_captions.h"
#include "interface/settings/option_steps.h"
#include "interface/settings/setup_handler.h"
#include "npc/spawners/police_manager.h"
#include "npc/spawners/town_spawners.h"
#include "platform/render/light.h"
#include "vehicles/traffic/ai_car_manager.h"

namespace {

constexpr int kStudentStep = 9;
constexpr int kSeasonalCloth = 9;

SetupData& setup = SetupData::setupData;

// The objects are made inactive and not destroyed.
void SwitchOffTagged(std::string_view tag) {
  for (const Ref<Object>& object : Object::FindAllWithTag(tag)) object->SetActive(false);
}

}  // namespace

void SetupHandler::OnWeather() {
  // Runs 0, 1, 2, 3 and back to 0. The number belongs to this button and starts at 0; it is not
  // part of the saved settings.
  Cycle(weatherNum, 1, 3);
  WeatherManager::weather = WeatherManager::WEATHER::Init;
  WeatherManager& weather = *Manager<WeatherManager>();
  // All three flags are assigned on each press, so nothing of the previous weather stays on. 1
  // gives rain, 2 rain with lightning, 3 snow alone, and 0 none of them.
  weather.rain = weatherNum == 1 || weatherNum == 2;
  weather.lightning = weatherNum == 2;
  weather.snow = weatherNum == 3;
  SetCaption(captions::Weather(weatherNum));
}

void SetupHandler::OnWeatherChange() {
  Toggle(WeatherManager::weatherChange);
  SetCaption(captions::WeatherChange());
}

void SetupHandler::OnFog() {
  // Toggle returns the new value, so the lighting and the clock's own flag cannot differ after a
  // press.
  Lighting::fog = Toggle(TimeManager::fog);
  SetCaption(captions::Fog());
}

void SetupHandler::OnTrain() {
  Toggle(setup.train);
  SetCaption(captions::Train());
  if (const Ref<AICarManager> traffic = Manager<AICarManager>()) traffic->SwitchTrains();
}

void SetupHandler::OnStudent() {
  // From the maximum, Cycle would overshoot and return the maximum again, so the button would be
  // stuck there without this reset. The overshoot value is the maximum itself, which may not be a
  // multiple of nine. Were the maximum 20, presses would give 9, 18, 20 and 9 again.
  if (setup.student == SetupData::STUDENT_NUM) setup.student = 0;
  Cycle(setup.student, kStudentStep, SetupData::STUDENT_NUM, SetupData::STUDENT_NUM);
  SetCaption(captions::Students());
}

void SetupHandler::OnCivilian() {
  Toggle(setup.civilian);
  SetCaption(captions::Civilians());
  const Ref<CivilianManger> civilians = Manager<CivilianManger>();
  if (!civilians) return;
  if (setup.civilian) {
    civilians->EnableCivilian();
  } else {
    civilians->DisableCivilian();
  }
}

void SetupHandler::OnPolice() {
  Cycle(setup.police, 1, SetupData::POLICE_NUM);
  SetCaption(captions::Police());
  // Any number above 0 is only recorded here. At 0, the officers already present are switched off
  // under both tags and the spawn count is set back to 0.
  if (setup.police != 0) return;
  SwitchOffTagged("Police");
  SwitchOffTagged("SpawnPolice");
  PoliceManager::spawn.SetValue(0);
}

void SetupHandler::OnPoliceCar() {
  Cycle(setup.policeCar, 1, SetupData::POLICE_CAR_NUM);
  SetCaption(captions::PoliceCars());
  if (setup.policeCar != 0) return;
  SwitchOffTagged("PoliceCar");
  PoliceManager::spawnCar.SetValue(0);
}

void SetupHandler::OnNpcCloth() {
  // Runs from 1 to 9 and back to 1, so a press never leaves 0.
  Cycle(setup.npcCloth, 1, kSeasonalCloth, 1);
  SetNpcCloth();
}

void SetupHandler::SetNpcCloth() { SetCaption(captions::NpcCloth()); }

void SetupHandler::OnBlood() {
  Cycle(setup.hitEffects, 1, Hit::SelectMaxNum);
  SetCaption(captions::HitEffects());
}
