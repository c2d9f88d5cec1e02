/*
 * Assembles one hidden object each for rain, snow and lightning and hands them to the weather
 * manager together with the wet sky. The builders share the same start, an inactive object to
 * which components are added and then tuned. Nothing here switches an object on, so showing the
 * weather is left to whoever holds the manager.
 */
#include "content/weather/weather.h"

#include "content/sky/skies.h"
#include "content/sounds/sounds.h"
#include "foundation/weather/lightning.h"
#include "foundation/weather/weather_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/render/line_renderer.h"
#include "platform/render/precipitation.h"
#include "platform/render/soft_dot.h"

namespace {

Object& CreateHidden(std::string name) {
  Object& object = Object::Create(std::move(name));
  // Inactive before it gets any component, so that none comes to life while its fields are still
  // being filled in.
  object.SetActive(false);
  return object;
}

Precipitation& AddFalling(Object& object) {
  auto& falling = object.Add<Precipitation>();
  falling.SetMaterial(Material::Make(Shader::kUnlit, {}, SoftDot(), Blend::kAlpha));
  return falling;
}

Object& BuildRain() {
  Object& object = CreateHidden("Rain");
  Precipitation& rain = AddFalling(object);
  rain.drops = 1300;
  // The sideways part is about 1.2 against 11 downward, so the streaks fall roughly 6 degrees off
  // the vertical.
  rain.velocity = {1.1f, -11, 0.5f};
  rain.dropSize = {0.016f, 0.7f};
  rain.color = Color::Hex(0xDDEBFF, 0.5f);
  rain.splashes = true;

  auto& patter = object.Add<AudioSource>();
  patter.clip = SoundNamed("Rain");
  patter.volume = 0.5f;
  patter.loop = patter.playOnEnable = true;
  return object;
}

Object& BuildSnow() {
  Object& object = CreateHidden("Snow");
  Precipitation& snow = AddFalling(object);
  snow.drops = 1800;
  snow.velocity = {0.25f, -0.9f, 0.1f};
  snow.dropSize = {0.05f, 0.05f};
  snow.sway = 0.3f;
  return object;
}

Object& BuildLightning() {
  Object& object = CreateHidden("Lightning");
  auto& bolt = object.Add<LineRenderer>();
  bolt.SetMaterial(Material::Make(Shader::kUnlit, Color::Hex(0xF4F0FF), nullptr, Blend::kAdditive));
  bolt.startWidth = 0.7f;
  bolt.endWidth = 0.2f;
  auto& thunder = object.Add<AudioSource>();
  thunder.clip = SoundNamed("Thunder");

  auto& lightning = object.Add<Lightning>();
  // Both parts sit on the same object as the component that refers to them, so they are switched
  // and destroyed together.
  lightning.bolt = bolt;
  lightning.thunder = thunder;
  return object;
}

}  // namespace

void BuildWeather(WeatherManager& weather) {
  weather.rainObj = BuildRain();
  weather.snowObj = BuildSnow();
  weather.lightningObj = BuildLightning();
  weather.skybox = {SkyOf(SkyKind::kWet)};
}
