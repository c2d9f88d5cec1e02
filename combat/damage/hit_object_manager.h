#pragma once

#include "platform/assets/assets.h"

class ParticleSystem;

/// Ends a hit effect: one with particles goes back to the pool when they stop, any other goes after
/// `destroyTime`.
class HitObjectManager : public Component {
 public:
  Ref<ParticleSystem> particle;
  float destroyTime = 0;  // seconds
  std::vector<InstanceHandle> handle;

  void OnEnabled() override { StartRoutine(Live()); }

 private:
  Routine Live();
};
