#pragma once

/// Game time, in seconds.
class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  static constexpr float kLongestFrame = 1.0f / 3;

  /// Since launch.
  static float Now() { return static_cast<float>(now_); }
  /// The length of this frame or, inside a physics step, of the step.
  static float Delta() { return inPhysicsStep_ ? kPhysicsStep : frameLength_; }
  static int FrameCount() { return frameCount_; }
  static bool InPhysicsStep() { return inPhysicsStep_; }
  /// How far this frame lies between the last physics step and the next, in [0, 1).
  static float StepFraction() { return stepBacklog_ / kPhysicsStep; }

 private:
  friend class Engine;
  friend class Scheduler;

  static inline double now_ = 0;
  static inline float frameLength_ = 0;
  static inline float stepBacklog_ = 0;
  static inline int frameCount_ = 0;
  static inline bool inPhysicsStep_ = false;
};
