/*
 * Builds a controller's layers, states and transitions through chained calls. Transitions keep the
 * order of the calls, which decides between several that hold at once.
 */
#include "platform/animation/animator_controller.h"

#include <algorithm>

Motion::Motion(ParameterName parameter, std::vector<Stop> stops)
    : parameter(parameter), stops(std::move(stops)) {}

AnimatorState& AnimatorState::To(std::string target, float seconds,
                                 std::vector<Condition> conditions) {
  return Then(std::move(target), seconds, 0, std::move(conditions));
}

AnimatorState& AnimatorState::Then(std::string target, float seconds, float share,
                                   std::vector<Condition> conditions) {
  transitions.push_back({std::move(target), seconds, std::move(conditions), share});
  return *this;
}

AnimatorState& AnimatorLayer::Add(std::string name, Motion motion) {
  states.push_back({std::move(name), std::move(motion)});
  // The reference survives later calls of Add, since growing a deque at its end does not move its
  // elements.
  return states.back();
}

// Of two states with the same name, the first added is found.
const AnimatorState* AnimatorLayer::Find(std::string_view name) const {
  const auto state = std::ranges::find(states, name, &AnimatorState::name);
  return state == states.end() ? nullptr : &*state;
}
