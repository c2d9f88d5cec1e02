/*
 * Holds the openings that do more than write a caption: one applies the shadows again, one works
 * out the weather's number and one fills in the player's name.
 */
#include "interface/settings/label_writers.h"

#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/loading/player_manager.h"
#include "foundation/records/setup_data.h"
#include "foundation/weather/weather_manager.h"
#include "platform/render/light.h"
#include "platform/ui/controls.h"

void ShadowEvent::OnOpen(SetupHandler& button) {
  button.SetCaption(captions::Shadow());
  Lighting::shadows = SetupData::setupData.shadow;
}

void WeatherEvent::OnOpen(SetupHandler& button) {
  using enum WeatherManager::WEATHER;
  button.weatherNum = 0;
  // Rain is 1 and rain with lightning 2, since a thunderstorm is no weather of its own here.
  if (WeatherManager::weather == Rain)
    button.weatherNum = Manager<WeatherManager>()->lightning ? 2 : 1;
  if (WeatherManager::weather == Snow) button.weatherNum = 3;
  button.SetCaption(captions::Weather(button.weatherNum));
}

void NameChangeEvent::OnOpen(SetupHandler& field) {
  field.Get<InputField>()->SetValue(Player<PlayerManager>()->playerData->LocalName());
}
