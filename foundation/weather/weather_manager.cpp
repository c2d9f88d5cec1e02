/*
 * Changes between clear weather, rain and snow. Rolls and the end of wet weather only set flags
 * and put `weather` back to Init; `ShowChange` turns the flags into visible objects on the next
 * frame. While it is clear, a roll comes after each `interval`; wet weather lasts for `endTime`.
 * Without `weatherChange`, the weather rolled at the start stays.
 */
#include "foundation/weather/weather_manager.h"

#include "foundation/clock/time_manager.h"
#include "foundation/util/probability_calclator.h"
#include "platform/render/light.h"

namespace {

constexpr float kCloudHeight = 40;  // metres above the player
constexpr float kWinterRainPer = 2;

}  // namespace

void WeatherManager::OnStart() {
  timeManager = Get<TimeManager>();
  // Must come before the first roll, which reads `rainPer`.
  if (IsWinter()) rainPer = kWinterRainPer;
  RollForRain();
  RollForSnow();
  weather = WEATHER::Init;
}

void WeatherManager::OnFrame() {
  if (weather == WEATHER::Init) ShowChange();
  rain || snow ? PassWetTime() : PassClearTime();
}

bool WeatherManager::IsWinter() const {
  // December to March.
  return timeManager->theDay.month == 12 || timeManager->theDay.month <= 3;
}

void WeatherManager::RollForRain() {
  if (!ProbabilityCalclator::DetectFromPercent(rainPer)) return;
  rain = true;
  // A second roll at the same percentage: at 2, about one rain in fifty brings lightning.
  lightning = ProbabilityCalclator::DetectFromPercent(rainPer);
}

void WeatherManager::RollForSnow() {
  if (IsWinter() && ProbabilityCalclator::DetectFromPercent(snowPer)) snow = true;
}

void WeatherManager::ShowChange() {
  timeManager->times = TimeManager::TIMES::Init;
  // `OnStart` rolls for both, so both may be set; rain wins.
  if (rain) snow = false;
  rainObj->SetActive(rain);
  snowObj->SetActive(snow);
  lightningObj->SetActive(rain && lightning);
  if (rain || snow) {
    weather = rain ? WEATHER::Rain : WEATHER::Snow;
    weatherCheck = 0;
    Lighting::sky = skybox.at(0);
  } else {
    weather = WEATHER::Sunny;
    weatherTime = 0;
  }
}

void WeatherManager::PassClearTime() {
  if (!weatherChange) return;
  weatherCheck += Time::Delta();
  if (weatherCheck < interval) return;
  weatherCheck = 0;
  RollForRain();
  if (!rain) RollForSnow();
  if (rain || snow) weather = WEATHER::Init;
}

void WeatherManager::PassWetTime() {
  // Looked up again on each wet frame until a player is found.
  if (!player) player = Object::FindWithTag("Player");
  if (player) {
    const Vec3 clouds = player->Position() + player->Up() * kCloudHeight;
    (rain ? rainObj : snowObj)->SetPosition(clouds);
    if (rain && lightning) lightningObj->SetPosition(clouds);
  }
  if (!weatherChange) return;
  weatherTime += Time::Delta();
  if (weatherTime < endTime) return;
  weatherTime = 0;
  // All three must go, or `ShowChange` would bring the same weather back.
  rain = snow = lightning = false;
  weather = WEATHER::Init;
}
