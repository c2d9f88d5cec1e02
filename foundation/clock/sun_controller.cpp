/*
 * Advances its own hour each frame and derives from it the sun's angle, the glow of a material and
 * the lamps.
 */
#include "foundation/clock/sun_controller.h"

#include "platform/render/light.h"
#include "platform/render/material.h"

void SunController::OnWake() {
  toChange->SetKeyword("_EMISSION", false);
  const Vec3 angles = sun->Owner().EulerAngles();
  awakeY = angles.y;
  sunX = angles.x;
  sunIntensity = sun->intensity;
}

void SunController::OnFrame() {
  const float hours = Time::Delta() * speed;
  time = std::fmod(time + hours, 24.0f);
  // Fifteen degrees an hour: -180 at 6, -270 at noon and -360 at 18.
  sunX = -(90 + time * 15);
  sun->Owner().SetEulerAngles({sunX, awakeY, 0});

  const bool night = time >= 18 || time <= 5.5f;
  sun->intensity = MoveTowards(sun->intensity, night ? 0.5f : 1, hours * 10) * sunIntensity;
  toChange->SetKeyword("_EMISSION", night);
  // The first lamp stands for them all, so the list is walked only when it disagrees.
  if (!nightlights.empty() && nightlights.front()->ActiveSelf() != night) SetLight(night);
}

void SunController::SetLight(bool isOn) {
  for (const Ref<Object>& lamp : nightlights) lamp->SetActive(isOn);
}
