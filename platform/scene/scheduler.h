#pragma once

#include "platform/scene/object.h"

/// Resumes routines, in the order in which they were started.
class Scheduler {
 public:
  enum class Moment { kFrame, kPhysicsStep, kEndOfFrame };

  static void Start(Component& owner, const Routine& routine);
  static void Stop(const Routine& routine);
  static void StopAllOf(const Component& owner);
  /// Stops the routines whose object is no longer active.
  static void StopOrphans();
  static void Resume(Moment moment);

 private:
  friend class Routine::promise_type;

  static double Now() { return Time::now_; }
  static bool IsDue(const RoutineState& state, Moment moment);
  static void Step(RoutineState& state);
  static void StepOutermost(RoutineState& state);
};
