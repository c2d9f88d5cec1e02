#pragma once

#include "platform/scene/object.h"

class Text;

/// Shows how many frames the last second had, if the settings ask for it.
class FpsMeasure : public Component {
 public:
  int frameCount = 0;
  float nextTime = 0;
  Ref<Text> fpsText;

  void OnEnabled() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisabled() override;
};
