#pragma once

#include <array>
#include <memory>

#include "platform/scene/object.h"
#include "platform/system/system.h"

class Light;
class MapManager;
struct Material;
class Text;
class WeatherManager;

/// The town's clock and the light of each phase of the day. Mind the names: a "minute" is an hour,
/// and a "second" is a minute.
class TimeManager : public Component {
 public:
  enum class TIMES { Init, Morning, Noon, EveningA, EveningB, Night, Midnight };

  static constexpr std::array week{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  static inline int setMinute = 0;   // the hour, 0 to 23
  static inline int setSeconds = 0;  // the minute, 0 to 59
  static inline int setWeek = 0;     // 0 is Monday
  static inline bool fog = false;

  Ref<Text> timerText;
  Ref<Text> timerTextB;
  Date theDay;
  std::array<std::shared_ptr<Material>, 5> skybox;  // morning, noon, two evenings, night
  TIMES times = TIMES::Init;  // the phase whose light is on; Init has the next minute apply it anew
  int minute = 0;             // hours since the count began
  int seconds = 0;            // minutes: of the hour or, with `initTime`, since the count began
  float currentTime = 0;      // real seconds toward the next minute
  bool setNow = true;         // the clock runs
  bool initTime = false;
  bool setTime = false;  // adjusted by hand since the date last changed
  Ref<WeatherManager> weatherManager;
  float interval = 1;  // real seconds for each minute
  Ref<Object> sun;
  Ref<Light> light;
  Ref<MapManager> mapManager;

  static int MinuteOfDay() { return setMinute * 60 + setSeconds; }

  void OnStart() override;
  void OnFrame() override;

  /// Shows the time and, on entering a phase, lights the town for it.
  void ActiveTime();
  /// Puts the hands at a time of day.
  void SetClock(int hour, int minuteOfHour);

  /// To the angle of the settings.
  void TurnSkies() const;

  // Each goes forward by one.
  void ResetMinute();
  void ResetSeconds();
  void ResetMonth();
  void ResetDay();
  void ResetWeek();

  void TimeStop() { setNow = false; }
  void TimePlay() { setNow = true; }

 private:
  struct Phase;

  void ApplyLight(const Phase& phase);
  void ApplyWeather(const Phase& phase);
};
