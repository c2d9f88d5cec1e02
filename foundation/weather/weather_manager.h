#pragma once

#include <memory>
#include <vector>

#include "platform/scene/object.h"

class TimeManager;
struct Material;

/// Brings rain, thunder and, in winter, snow, and ends them again.
class WeatherManager : public Component {
 public:
  /// Init: the flags have changed, and the next frame shows it.
  enum class WEATHER { Init, Rain, Snow, Sunny };

  static inline bool weatherChange = true;  // whether it changes by itself
  static inline WEATHER weather = WEATHER::Init;

  bool rain = false;
  bool snow = false;
  bool lightning = false;  // only ever with rain
  Ref<Object> rainObj;
  Ref<Object> snowObj;
  Ref<Object> lightningObj;
  std::vector<std::shared_ptr<Material>> skybox;  // the first is the wet sky
  float weatherCheck = 0;                         // seconds of clear sky since the last roll
  float weatherTime = 0;                          // seconds that this weather has lasted
  float interval = 60;                            // seconds between rolls
  float endTime = 120;                            // seconds that a weather lasts
  Ref<Object> player;
  Ref<TimeManager> timeManager;
  float rainPer = 5;   // per cent for each roll, and for thunder given rain
  float snowPer = 10;  // per cent for each roll in winter

  void OnStart() override;
  void OnFrame() override;

 private:
  bool IsWinter() const;
  void RollForRain();
  void RollForSnow();
  void ShowChange();
  void PassClearTime();
  void PassWetTime();
};
