#pragma once

#include <array>

#include "platform/animation/animator_controller.h"

class Object;
class TrackTargets;

/// One animator's place in one layer: the current state, and those that are still fading out.
class LayerPlayer {
 public:
  float weight = 1;

  explicit LayerPlayer(const AnimatorLayer& layer);

  const AnimatorLayer& Definition() const { return *layer_; }
  /// Null in a layer without states.
  const AnimatorState* State() const { return count_ > 0 ? Current().state : nullptr; }
  float Progress() const { return count_ > 0 ? Current().progress : 0; }
  bool Fading() const { return count_ > 1; }
  /// In a state that plays nothing, with no fade left to finish.
  bool Resting() const { return count_ == 1 && Current().state->motion.Empty(); }

  void Enter(const AnimatorState& state, float fadeSeconds, float progress);
  /// The first transition out of the current state that holds; it uses its triggers up.
  const Transition* TakeTransition(Parameters& parameters) const;

  /// How far the current state's leading clip went in one step.
  struct Stretch {
    const Clip* clip = nullptr;
    float from = 0;
    float to = 0;
  };
  Stretch Advance(float seconds, const Parameters& parameters);

  /// Lays this layer over `pose`. `walking` is how far the legs are busy, from 0 to 1.
  void LayOver(Pose& pose, const Parameters& parameters, float walking) const;
  void MoveObjects(Object& root, TrackTargets& targets, const Parameters& parameters) const;

 private:
  struct Playback {
    const AnimatorState* state = nullptr;
    float progress = 0;
    float fade = 1;      // how far it has covered those before it
    float fadeRate = 0;  // per second
  };

  const Playback& Current() const { return playbacks_[count_ - 1]; }
  void DropOldest(int count);

  const AnimatorLayer* layer_;
  std::array<Playback, 4> playbacks_;
  int count_ = 0;
};
