#pragma once

#include "platform/core/random.h"
#include "platform/scene/object.h"

class AudioSource;
class LineRenderer;

/// Strikes now and then, some way off from its object, which hangs in the clouds.
class Lightning : public Component {
 public:
  Ref<LineRenderer> bolt;
  Ref<AudioSource> thunder;
  float shortestPause = 5;  // seconds
  float longestPause = 14;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Routine Storm();
  Routine Flash();
  void ShapeBolt();

  RandomSource random_{0};
};
