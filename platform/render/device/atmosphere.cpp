/*
 * Works out the colours of the sky, the two outdoor tones and the few lamps that light one
 * picture. Measure fills all of it from the global Lighting and the running lights; after that
 * TonesIn and LampsReach only read. The sky comes first, because the sun's step uses its material
 * and tint. The lamps are kept as plain pointers, so the results hold only while those lights
 * exist.
 */
#include "platform/render/device/atmosphere.h"

#include "platform/render/device/gl.h"
#include "platform/render/interior.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/view.h"

namespace {

constexpr Color kDayHorizon = Color::Hex(0xDCEFF8);
constexpr Color kDayZenith = Color::Hex(0x5AA5F0);
constexpr Color kDayGround = Color::Hex(0x9DBE9A);
constexpr Color kDayAmbient{0.8f, 0.83f, 0.95f};
constexpr Color kDaySun{0.23f, 0.2f, 0.05f};
/// The share of the ambient light that is left at intensity 0, so that night stays readable.
constexpr float kAmbientFloor = 0.45f;
constexpr Vec3 kIndoorShade{0.83f, 0.82f, 0.89f};
constexpr Vec3 kFlash{0.12f, 0.13f, 0.18f};
constexpr float kLampReach = 36;  // metres from the camera
constexpr float kLampFade = 5;
/// What is left of the outdoor light at full night: moonlight, cool and dim.
constexpr Vec3 kNightGrade{0.62f, 0.66f, 0.84f};
/// A street lamp's light falls in a pool round its foot, a share of its range across.
constexpr float kPoolShare = 0.62f;

}  // namespace

void Atmosphere::Measure(const View& view) {
  MeasureSky();
  MeasureSun();
  ChooseLamps(view);
}

void Atmosphere::MeasureSky() {
  static const Material clearDay;
  sky = Lighting::sky ? Lighting::sky.get() : &clearDay;
  // A grey of 0.5 doubles to 1, so a sky without a tint keeps its colours.
  skyTint = Rgb(sky->GetColor("_Tint", Color::Grey(0.5f))) * 2.0f + kFlash * Lighting::flash * 3.0f;
  horizon = Rgb(sky->GetColor("_HorizonColor", kDayHorizon)) * skyTint;
  zenith = Rgb(sky->GetColor("_ZenithColor", kDayZenith)) * skyTint;
  ground = Rgb(sky->GetColor("_GroundColor", kDayGround)) * skyTint;
}

void Atmosphere::MeasureSun() {
  Vec3 sunlight(0.95f);
  outdoors.toLight = Normalized({0.45f, 0.75f, -0.5f});
  // With several suns the last one in the list wins; with none the defaults above stay.
  for (const Light* light : Light::All()) {
    if (light->kind != Light::Kind::kSun) continue;
    sunlight = Rgb(light->color) * light->intensity;
    outdoors.toLight = -light->Owner().Forward();
  }
  // A sky that is tinted dark gives less light, and bluer.
  const Vec3 gloom = glm::mix(Vec3(0.42f, 0.46f, 0.6f), Vec3(1), glm::min(skyTint, 1.0f));
  // Intensity 0 leaves 0.45 of the ambient light, 0.5 leaves 0.725 and 1 leaves all of it.
  const float ambient = Lerp(kAmbientFloor, 1, Lighting::ambientIntensity);
  outdoors.shade =
      Rgb(sky->GetColor("_AmbientColor", kDayAmbient)) * gloom * ambient + kFlash * Lighting::flash;
  outdoors.lit = outdoors.shade + Rgb(sky->GetColor("_SunColor", kDaySun)) * sunlight;
  // Applied after both tones are complete, so the sun and the flash are dimmed at night along with
  // the ambient light.
  const Vec3 grade = glm::mix(Vec3(1), kNightGrade, Lighting::nightfall);
  outdoors.shade *= grade;
  outdoors.lit *= grade;
}

float Atmosphere::ReachOf(const Light& light) {
  return light.kind == Light::Kind::kPoint ? light.range * kPoolShare : light.range;
}

Tones Atmosphere::TonesIn(const Interior* room) const {
  if (!room) return outdoors;
  return {Normalized({0.5f, 0.8f, -0.33f}), Rgb(room->light), Rgb(room->light) * kIndoorShade};
}

bool Atmosphere::LampsReach(const Sphere& extent) const {
  return std::ranges::any_of(lamps_, [&](const auto& lamp) {
    const Light& light = *lamp.second;
    // Two spheres touch when their centres are nearer than the sum of their radii.
    return Distance(light.Owner().Position(), extent.center) < ReachOf(light) + extent.radius;
  });
}

void Atmosphere::ChooseLamps(const View& view) {
  lamps_.clear();
  for (const Light* light : Light::All()) {
    if (light->kind == Light::Kind::kSun || light->intensity <= 0) continue;
    const Vec3 place = light->Owner().Position();
    const float distance = Distance(place, view.position);
    if (distance < kLampReach && view.frustum.Touches(place, ReachOf(*light))) {
      lamps_.emplace_back(distance, light);
    }
  }
  // Nearest first, which the cut below depends on: it keeps the front of the list.
  std::ranges::sort(lamps_);
  // The farthest fade out towards the first that is left out, so that none pops.
  const float limit = lamps_.size() > kMostLamps ? lamps_[kMostLamps].first : kLampReach;
  lamps_.resize(std::min(lamps_.size(), kMostLamps));

  // Unused entries get harmless values: black light, a place well below the eye and a cone that
  // lets everything through.
  lampPlaces.fill({0, kLampReach, 0, 1});
  lampColors.fill({});
  lampCones.fill({});
  for (size_t i = 0; i < lamps_.size(); ++i) {
    const auto [distance, light] = lamps_[i];
    const Mat4 pose = light->Owner().DrawnMatrix();
    const float strength = light->intensity * Smooth((limit - distance) / kLampFade);
    const float edge = std::cos(Radians(light->spotAngle) / 2);
    const float reach = ReachOf(*light);
    lampPlaces[i] = {Vec3(pose[3]) - view.position, 1 / (reach * reach)};
    lampColors[i] = {Rgb(light->color) * strength, light->kind == Light::Kind::kPoint ? 1 : 0};
    // The dot product with the direction towards the lamp is 0 at the cone's edge and 2 on its
    // axis, passing 1 halfway between the two cosines. A point lamp's (0, 0, 0, 1) gives 1 in
    // every direction.
    lampCones[i] = light->kind == Light::Kind::kSpot
                       ? Vec4(-Normalized(pose[2]), -edge) * (2 / (1 - edge))
                       : Vec4(0, 0, 0, 1);
  }
}
