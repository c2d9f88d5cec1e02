/*
 * Plays new games through their on-screen buttons and checks weather, under-water tint and clock
 * against both the captions and the live objects. Each test starts a game of its own. A weather
 * caption carries the current state, so a tap also names the state it starts from.
 */
#include <gtest/gtest.h>

#include "content/town/town_plan.h"
#include "foundation/camera/under_water.h"
#include "foundation/clock/time_manager.h"
#include "foundation/loading/main_object.h"
#include "foundation/weather/weather_manager.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "tests/support/playtest.h"

namespace {

TEST(Weather, TheButtonBringsEachWeatherByDayAndByNightAndReopensOnIt) {
  struct Kind {
    const char* name;
    bool rain, lightning, snow;
  };
  const Kind kinds[] = {{"Rain", true, false, false},
                        {"Thunderstorm", true, true, false},
                        {"Snow", false, false, true},
                        {"Sunny", false, false, false}};
  Playtest game;
  game.StartNewGame();
  game.ArrangePlayerAt({-32, 0, 3.2f}, 90);
  const WeatherManager& weather = *Manager<WeatherManager>();
  for (const int hour : {12, 21}) {
    game.ArrangeTime(hour);
    std::string last = "Sunny";
    for (const Kind& kind : kinds) {
      SCOPED_TRACE(kind.name);
      game.Tap("Settings");
      // The old name goes to the tap while the new one is stored for the next check: the first
      // pass taps the Sunny caption, then expects Rain. The list ends on Sunny, so the second hour
      // can start from Sunny too.
      game.Tap("Weather\n" + std::exchange(last, kind.name));
      EXPECT_TRUE(game.Shows("Weather\n" + last));
      game.Tap("Close");
      game.Wait(3);
      EXPECT_EQ(weather.rainObj->Active(), kind.rain);
      EXPECT_EQ(weather.lightningObj->Active(), kind.lightning);
      EXPECT_EQ(weather.snowObj->Active(), kind.snow);
      game.Shot(fmt::format("{}_{}", kind.name, hour));
      if (kind.lightning) game.WaitUntil([] { return Lighting::flash > 0; }, 20, "lightning");
    }
  }
}

TEST(Weather, RainPassesByItselfUnlessWeatherChangeIsOff) {
  Playtest game;
  game.StartNewGame();
  WeatherManager& weather = *Manager<WeatherManager>();
  // Shorter than the wait of 5 below, so rain still falling then shows that the switch held it.
  weather.endTime = 3;
  game.Tap("Settings");
  game.Tap("Weather Change\nON");
  game.Tap("Weather\nSunny");
  game.Wait(5);
  EXPECT_TRUE(weather.rainObj->Active());
  game.Tap("Weather Change\nOFF");
  game.WaitUntil([&] { return !weather.rainObj->Active(); }, 5);
}

TEST(Weather, TheViewIsTintedOnlyWhileTheCameraIsUnderWater) {
  Playtest game;
  game.StartNewGame();
  game.ArrangeTime(12);
  const Ref<FogEffect> tint = Camera::Main()->Get<FogEffect>();
  game.ArrangePlayerAt(plan::kPool.Center() + Vec3(1.5f, -1.2f, 0));
  game.LookAt(game.PlayerObject().Position() + Vec3(0, 12, 20));
  EXPECT_TRUE(tint->Enabled());
  game.Shot("under_water");
  // Only the height looked at changes, from 12 above the player to 12 below, so the tint has to
  // follow the camera, not the player.
  game.LookAt(game.PlayerObject().Position() + Vec3(0, -12, 20));
  EXPECT_FALSE(tint->Enabled());
}

TEST(Weather, TheClockButtonsMoveAndStopTheTime) {
  Playtest game;
  game.StartNewGame();
  game.Tap("Settings");
  game.Tap("Stop");
  // Set after Stop so that no minute slips in: 7:30 plus an hour and a minute must still read
  // 08:31 after the wait.
  game.ArrangeTime(7, 30);
  for (const char* button : {"+1 hour", "+1 min", "+1 month", "+1 day", "Weekday"})
    game.Tap(button);
  game.Wait(5);
  EXPECT_TRUE(game.Shows("AM 08:31"));
  EXPECT_TRUE(game.Shows("5/15 Tue"));
  game.Tap("Run");
  game.WaitForText("AM 08:32");
}

}  // namespace
