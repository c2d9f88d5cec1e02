/*
 * Counts game minutes from real time and turns them into the displayed clock, the date and the
 * town's light. Ticks and adjustments by hand all end in ActiveTime, which looks up the phase of
 * the hour and relights only when the phase has changed. The light is applied in two steps, first
 * the phase's own values and then those that depend on rain, snow and lightning.
 */
#include "foundation/clock/time_manager.h"

#include "foundation/map/map_manager.h"
#include "foundation/records/setup_data.h"
#include "foundation/weather/weather_manager.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/ui/graphic.h"

/// The light of one phase of the day. Greys run from 0 to 255.
struct TimeManager::Phase {
  struct Overcast {
    float sunGrey;
    float skyTint;
  };

  TIMES times;
  int endHour;
  float ambient;
  Vec3 sunAngles;
  bool neon;
  float sunGrey;
  int sky;
  float wetAmbient;
  Overcast wet;
  Overcast thunder;
  float nightFog = 0;   // its density; 0 by day
  float nightfall = 0;  // how far the town is graded for the dark

  bool IsNight() const { return nightFog > 0; }

  static const Phase& At(int hour) {
    using enum TIMES;
    // Must stay sorted by endHour, which is the first hour that no longer belongs to the phase.
    static const Phase kPhases[] = {
        {Midnight, 5, 0.2f, {60, -30, 130}, true, 95, 4, 0.4f, {100, 50}, {60, 40}, 0.08f, 1},
        {Morning, 10, 1, {50, -145, 36}, false, 243, 0, 0.5f, {130, 127}, {100, 60}},
        {Noon, 15, 1, {45, -220, -55}, false, 243, 1, 0.5f, {130, 127}, {100, 60}},
        {EveningA, 17, 1, {20, -235, -83}, false, 210, 2, 0.5f, {130, 127}, {100, 60}},
        {EveningB, 19, 0.6f, {20, -235, -83}, true, 210, 3, 0.3f, {130, 60}, {100, 40}, 0, 0.4f},
        {Night, 24, 0.2f, {60, -30, 130}, true, 95, 4, 0.4f, {100, 50}, {60, 40}, 0.04f, 1},
    };
    // Finds the first phase that ends after the hour: 4 gives Midnight, 5 already Morning. The
    // hour must be below 24, or the search runs past the table.
    return *std::ranges::upper_bound(kPhases, hour, {}, &Phase::endHour);
  }
};

void TimeManager::OnStart() {
  setWeek = 0;
  weatherManager = Get<WeatherManager>();
  mapManager = Get<MapManager>();
  light = sun->Get<Light>();
  theDay = System::Today();
  TurnSkies();
  // Comes last because it lights the town at once, which needs the managers and the light found
  // above.
  SetClock(7, 0);
}

void TimeManager::TurnSkies() const {
  for (const auto& sky : skybox) {
    if (sky) sky->SetFloat("_Rotation", SetupData::setupData.skyAngle);
  }
}

void TimeManager::OnFrame() {
  if (!setNow) return;
  currentTime += Time::Delta();
  if (currentTime < interval) return;
  currentTime = 0;
  // After SetClock the count holds only the minutes of the hour, so the hours are added once. From
  // 7:00 it goes from 0 to 420 and then to 421, which divides back into hour 7.
  if (!std::exchange(initTime, true)) seconds += minute * 60;
  ++seconds;
  minute = seconds / 60;
  ActiveTime();
}

void TimeManager::SetClock(int hour, int minuteOfHour) {
  minute = hour;
  seconds = minuteOfHour;
  initTime = false;
  ActiveTime();
}

void TimeManager::ResetMinute() {
  setTime = true;
  SetClock(setMinute + 1, seconds % 60);
}

void TimeManager::ResetSeconds() {
  setTime = true;
  SetClock(minute, setSeconds + 1);
}

void TimeManager::ResetMonth() {
  theDay = theDay.PlusMonths(1);
  ActiveTime();
}

void TimeManager::ResetDay() {
  theDay = theDay.PlusDays(1);
  ActiveTime();
}

void TimeManager::ResetWeek() {
  setWeek = (setWeek + 1) % 7;
  ActiveTime();
}

void TimeManager::ActiveTime() {
  setMinute = minute % 24;
  setSeconds = seconds % 60;
  // A step by hand can go from 23:30 to 0:30 and miss the full hour, so setTime lets the date turn
  // there too. Clearing it keeps the next minute from turning the date again.
  if (setMinute == 0 && (setTime || setSeconds == 0)) {
    theDay = theDay.PlusDays(1);
    setTime = false;
    setWeek = (setWeek + 1) % 7;
  }
  if (timerText && timerTextB) {
    // The hour stays on the 24-hour scale beside the prefix, as in "PM 13:05".
    timerText->text =
        fmt::format("{}{:02}:{:02}", setMinute > 11 ? "PM " : "AM ", setMinute, setSeconds);
    timerTextB->text = timerText->text;
  }

  const Phase& phase = Phase::At(setMinute);
  if (std::exchange(times, phase.times) == phase.times) return;
  // The order matters, since bad weather overwrites the ambient light set here.
  ApplyLight(phase);
  ApplyWeather(phase);
}

void TimeManager::ApplyLight(const Phase& phase) {
  if (phase.IsNight()) {
    Lighting::shadows = false;
    Lighting::fogDensity = phase.nightFog;
  }
  Lighting::ambientIntensity = phase.ambient;
  Lighting::nightfall = phase.nightfall;
  Lighting::fog = fog;
  sun->SetLocalEuler(phase.sunAngles);
  phase.neon ? mapManager->EnableNeon() : mapManager->DisableNeon();
}

void TimeManager::ApplyWeather(const Phase& phase) {
  if (!weatherManager->rain && !weatherManager->snow) {
    light->color = Color::Grey(phase.sunGrey / 255);
    Lighting::sky = skybox[phase.sky];
    // Shadows come back only here, by day, in dry weather and if the settings want them;
    // ApplyLight merely turns them off.
    if (!phase.IsNight() && SetupData::setupData.shadow) Lighting::shadows = true;
    return;
  }
  const bool thunder = weatherManager->rain && weatherManager->lightning;
  const Phase::Overcast& overcast = thunder ? phase.thunder : phase.wet;
  Lighting::shadows = false;
  Lighting::ambientIntensity = phase.wetAmbient;
  light->color = Color::Grey(overcast.sunGrey / 255);
  if (Lighting::sky) Lighting::sky->SetColor("_Tint", Color::Grey(overcast.skyTint / 255));
}
