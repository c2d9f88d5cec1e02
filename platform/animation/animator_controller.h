#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/animation/parameters.h"

class Animator;
struct AnimatorState;

/// Game code that hears when a state begins and ends. It is shared by every animator that runs the
/// controller, so it keeps no data. The old state's exit comes before the new one's entry.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;

  virtual void OnStateEnter(Animator&, const AnimatorState&) const {}
  virtual void OnStateExit(Animator&, const AnimatorState&) const {}
};

/// What a state plays: nothing, a clip, or a blend of motions along one parameter. Blended clips
/// run in step, each stretched to their weighted length.
struct Motion {
  struct Stop;

  Motion() = default;
  template <std::convertible_to<std::shared_ptr<const Clip>> ClipPointer>
  Motion(ClipPointer clip) : clip(std::move(clip)) {}
  /// The stops' values rise.
  Motion(ParameterName parameter, std::vector<Stop> stops);

  bool Empty() const { return !clip && stops.empty(); }

  std::shared_ptr<const Clip> clip;
  ParameterName parameter;
  std::vector<Stop> stops;
};

struct Motion::Stop {
  float value = 0;
  Motion motion;
};

/// A test of one parameter.
struct Condition {
  enum class Test { kAbove, kBelow, kTrigger };

  static Condition On(ParameterName flag) { return Above(flag, 0.5f); }
  static Condition Off(ParameterName flag) { return Below(flag, 0.5f); }
  static Condition Above(ParameterName name, float limit) { return {name, Test::kAbove, limit}; }
  static Condition Below(ParameterName name, float limit) { return {name, Test::kBelow, limit}; }
  /// Taking the transition uses the trigger up.
  static Condition Triggered(ParameterName trigger) { return {trigger, Test::kTrigger, 0.5f}; }

  ParameterName parameter;
  Test test = Test::kAbove;
  float limit = 0;
};

/// A way out of a state, taken when all its conditions hold.
struct Transition {
  std::string target;
  float seconds = 0.2f;
  std::vector<Condition> conditions;
  /// The share of the state that must have played first.
  float after = 0;
};

struct AnimatorState {
  std::string name;
  Motion motion;
  /// The first that holds is taken.
  std::vector<Transition> transitions;
  std::vector<std::shared_ptr<const StateBehaviour>> behaviours;
  /// A parameter that scales the playback speed.
  std::optional<ParameterName> speed;
  /// Used in place of the layer's mask.
  std::optional<BoneMask> mask;
  /// The hips and legs are left to the layers below while the figure moves over the ground.
  bool walksAlong = false;
  /// Each figure starts this loop at a place of its own, so that a crowd does not move as one.
  bool staggered = false;
  /// Colliders on the bones matter in this state, so they are posed even when nobody looks.
  bool needsBones = false;

  AnimatorState& To(std::string target, float seconds, std::vector<Condition> conditions);
  /// Leaves when `share` of the state has played.
  AnimatorState& Then(std::string target, float seconds, float share = 1,
                      std::vector<Condition> conditions = {});
};

/// A state machine whose pose is laid over that of the layers before it. It starts in its first
/// state; a state without a motion lets the layers below show.
struct AnimatorLayer {
  std::deque<AnimatorState> states;
  BoneMask mask = WholeBody();
  float weight = 1;

  AnimatorState& Add(std::string name, Motion motion = {});
  const AnimatorState* Find(std::string_view name) const;
};

/// The states of one kind of figure, shared by all that play them.
struct AnimatorController {
  std::vector<AnimatorLayer> layers;
  /// Any other parameter is 0 until it is set.
  Parameters defaults;
};
