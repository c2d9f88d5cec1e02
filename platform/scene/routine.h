#pragma once

#include <concepts>
#include <coroutine>
#include <memory>

#include "platform/scene/ref.h"

class Component;
struct RoutineState;

// What a routine can `co_await`, besides another Routine and an InstanceHandle.
struct Seconds {
  explicit Seconds(float length) : length(length) {}
  float length;
};
struct NextFrame {};
struct EndOfFrame {};
struct NextPhysicsStep {};

/// A sequence of steps over several frames: a member function that `co_await`s.
///
/// Calling the function runs nothing. `StartRoutine` runs its first step at once; `co_await` on a
/// routine that nobody has started runs it as part of the caller, and on a started one waits for
/// its end. A stopped routine can be kept and started again where it stood. Arguments go by value,
/// and a routine is never a capturing lambda. A copy of an object inherits no routines.
class Routine {
 public:
  class promise_type;

  Routine() = default;
  Routine(const Routine& other) : state_(detail::copying ? nullptr : other.state_) {}
  Routine(Routine&&) noexcept = default;
  Routine& operator=(const Routine&) = default;
  Routine& operator=(Routine&&) noexcept = default;

  /// Whether this holds a routine at all.
  explicit operator bool() const { return state_ != nullptr; }
  /// Started, and neither stopped nor at its end.
  bool Running() const;
  bool Finished() const;

 private:
  friend class Scheduler;
  std::shared_ptr<RoutineState> state_;
};

class Routine::promise_type {
 public:
  promise_type() = default;
  /// Remembers whose method this is, so that it never outlives its `this`.
  template <std::derived_from<Entity> Self, class... Args>
  explicit promise_type(Self& self, Args&&...) : author_(self.Id()) {}

  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  struct Pause : std::suspend_always {
    bool skip = false;
    RoutineState* state = nullptr;

    bool await_ready() const noexcept { return skip; }
    /// Rethrows the failure of a routine that ran as part of this one.
    void await_resume() const;
  };
  Pause await_transform(Seconds wait);
  Pause await_transform(NextFrame);
  Pause await_transform(EndOfFrame);
  Pause await_transform(NextPhysicsStep);
  Pause await_transform(Routine other);
  /// Anything that knows how to wait for itself.
  template <class Job>
    requires requires(const Job& job) { job.UntilDone(); }
  Pause await_transform(const Job& job) {
    return await_transform(job.UntilDone());
  }

 private:
  Handle author_;
  RoutineState* state_ = nullptr;
};
