#pragma once

#include "content/clips/moves/gait.h"

/// The state machines that the controllers are put together from.
namespace clips {

// townsfolk.cpp
AnimatorController TownsfolkController(const Bearing& bearing);
AnimatorController BikerController();

// locomotion_layer.cpp
AnimatorLayer LocomotionLayer(const Bearing& bearing);

// enemy.cpp
AnimatorController EnemyController();
/// As the enemies, with an iron pipe over the shoulder while standing and walking.
AnimatorController ThugController();

/// A state and the condition that it stands for.
struct Mode {
  const char* state;
  Condition condition;
  float fade = 0.2f;  // seconds, into it
};

/// Lets `from` go to the first of `modes` whose condition holds, or to `otherwise` when none does,
/// once `after` of it has played.
void Choose(AnimatorState& from, const std::vector<Mode>& modes, const char* otherwise,
            float after = 0);

/// A behaviour that calls `action` when its state is entered.
std::shared_ptr<const StateBehaviour> OnEntry(std::function<void(Animator&)> action);

}  // namespace clips
