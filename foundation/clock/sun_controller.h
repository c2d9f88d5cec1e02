#pragma once

#include <memory>
#include <vector>

#include "platform/scene/object.h"

class Light;
struct Material;

/// A sun that goes round by itself, apart from the town's clock, and lights lamps at night.
class SunController : public Component {
 public:
  Ref<Light> sun;
  std::shared_ptr<Material> toChange;  // glows at night
  float speed = 5;                     // hours a second
  float time = 0;                      // the hour
  std::vector<Ref<Object>> nightlights;
  float awakeY = 0;
  float sunX = 0;
  float sunIntensity = 0;

  void OnWake() override;
  void OnFrame() override;

  void SetLight(bool isOn);
};
