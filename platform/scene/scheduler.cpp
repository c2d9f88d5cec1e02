/*
 * Runs coroutines in steps, in the order they were started. Start gives a routine a ticket and an
 * entry and runs its first step; Resume then steps the entries that are due at each moment. The
 * `await_transform` overloads note in the RoutineState what is waited for, and IsDue reads it. A
 * ticket of 0 means stopped, and entries whose ticket no longer matches are swept at the end of
 * Resume.
 */
#include "platform/scene/scheduler.h"

// Shared by the copies of a Routine, the entries and whoever awaits it. It owns the coroutine
// frame, in which the promise lives, so the promise points back with a plain pointer.
struct RoutineState {
  std::coroutine_handle<> frame;
  Handle author;  // the component whose method this is; index 0 for a free function
  std::exception_ptr failure;
  bool finished = false;
  bool executing = false;

  // While it is started.
  Ref<Component> owner;
  uint64_t ticket = 0;  // tells this start from earlier ones; 0 while stopped

  // What it waits for.
  Scheduler::Moment moment = Scheduler::Moment::kFrame;
  int sinceFrame = 0;
  double until = 0;
  std::shared_ptr<RoutineState> part;     // runs as part of this one
  std::shared_ptr<RoutineState> awaited;  // runs by itself

  RoutineState() = default;
  RoutineState(const RoutineState&) = delete;
  ~RoutineState() { frame.destroy(); }

  // A slot whose generation has moved on no longer holds that component, and the method's `this`
  // is gone.
  bool AuthorIsGone() const {
    return author.index != 0 && detail::slots[author.index].generation != author.generation;
  }
};

namespace {

struct Entry {
  std::shared_ptr<RoutineState> state;
  uint64_t ticket;

  // If a routine started with ticket 5 is stopped and gets 8 on its next start, the entry with 5
  // is stale although the routine runs. Without this it would be stepped twice.
  bool Stale() const { return state->ticket != ticket; }
};

std::vector<Entry> entries;
uint64_t lastTicket = 0;

/// Frame lengths are floats, so thirty of 1/30 may fall a hair short of a second.
constexpr double kTimeSlack = 1e-4;

bool HasActiveOwner(const RoutineState& state) {
  return state.owner && state.owner->Owner().Active();
}

}  // namespace

bool Routine::Running() const { return state_ && state_->ticket != 0; }

bool Routine::Finished() const { return state_ && state_->finished; }

Routine Routine::promise_type::get_return_object() {
  Routine routine;
  routine.state_ = std::make_shared<RoutineState>();
  state_ = routine.state_.get();
  state_->frame = std::coroutine_handle<promise_type>::from_promise(*this);
  state_->author = author_;
  return routine;
}

void Routine::promise_type::unhandled_exception() { state_->failure = std::current_exception(); }

void Routine::promise_type::Pause::await_resume() const {
  // Both waits are cleared before the routine goes on, since IsDue looks at them ahead of the
  // moment.
  state->awaited = nullptr;
  const auto part = std::exchange(state->part, nullptr);
  if (part && part->failure) std::rethrow_exception(part->failure);
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Seconds wait) {
  state_->moment = Scheduler::Moment::kFrame;
  state_->sinceFrame = Time::FrameCount();
  // A wait of 1 begun at time 10 is due from 10.9999. Even a wait of 0 lasts until a later frame,
  // because IsDue also compares the frame count.
  state_->until = Scheduler::Now() + wait.length - kTimeSlack;
  return {.state = state_};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(NextFrame) {
  return await_transform(Seconds(0));
}

Routine::promise_type::Pause Routine::promise_type::await_transform(EndOfFrame) {
  state_->moment = Scheduler::Moment::kEndOfFrame;
  return {.state = state_};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(NextPhysicsStep) {
  state_->moment = Scheduler::Moment::kPhysicsStep;
  return {.state = state_};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine other) {
  if (!other || other.Finished()) return {.skip = true, .state = state_};
  if (other.Running()) {
    state_->awaited = other.state_;
    return {.state = state_};
  }
  // A part gets no ticket and no entry: it moves only when its caller is stepped. If its first
  // step is also its last, the caller goes on without pausing.
  state_->part = other.state_;
  Scheduler::Step(*other.state_);
  return {.skip = other.Finished(), .state = state_};
}

void Scheduler::Start(Component& owner, const Routine& routine) {
  if (!routine || routine.Running() || routine.Finished() || !owner.Owner().Active()) return;
  const auto state = routine.state_;
  state->owner = owner;
  state->ticket = ++lastTicket;
  entries.push_back({state, state->ticket});
  // A routine may be stopped and started again from within its own step. A coroutine that is
  // running must not be resumed, so then only the new entry is made.
  if (!state->executing) StepOutermost(*state);
}

void Scheduler::Stop(const Routine& routine) {
  if (routine) routine.state_->ticket = 0;
}

void Scheduler::StopAllOf(const Component& owner) {
  for (const Entry& entry : entries) {
    if (entry.state->owner.Id() == owner.Id()) entry.state->ticket = 0;
  }
}

void Scheduler::StopOrphans() {
  for (const Entry& entry : entries) {
    if (!HasActiveOwner(*entry.state)) entry.state->ticket = 0;
  }
}

void Scheduler::Resume(Moment moment) {
  // Those that start meanwhile have had their step.
  for (size_t i = 0, count = entries.size(); i < count; ++i) {
    if (entries[i].Stale()) continue;
    // A step may start others and make `entries` reallocate, so this refers to the state, which
    // the entry keeps alive, and not to the entry.
    RoutineState& state = *entries[i].state;
    if (!HasActiveOwner(state)) {
      state.ticket = 0;
    } else if (IsDue(state, moment)) {
      StepOutermost(state);
    }
  }
  std::erase_if(entries, [](const Entry& entry) { return entry.Stale(); });
}

bool Scheduler::IsDue(const RoutineState& state, Moment moment) {
  // The innermost part decides, as it is the one that is really waiting.
  if (state.part) return IsDue(*state.part, moment);
  // An awaited routine that was stopped releases its waiter just like one that ended.
  if (state.awaited) return moment == Moment::kFrame && state.awaited->ticket == 0;
  if (moment != state.moment) return false;
  return moment != Moment::kFrame ||
         (Time::FrameCount() > state.sinceFrame && Now() >= state.until);
}

void Scheduler::Step(RoutineState& state) {
  // The frame is not touched again. Counting as finished lets a caller that runs this as a part
  // continue.
  if (state.AuthorIsGone()) {
    state.finished = true;
    return;
  }
  state.executing = true;
  if (state.part) Step(*state.part);
  // When the part ends in this step, the caller resumes in the same one.
  if (!state.part || state.part->finished) {
    state.frame.resume();
    state.finished = state.frame.done();
  }
  state.executing = false;
}

void Scheduler::StepOutermost(RoutineState& state) {
  Step(state);
  if (!state.finished) return;
  state.ticket = 0;
  // Only a failure that no caller caught arrives here; that of a part is rethrown in its caller by
  // `await_resume`.
  if (state.failure) Guarded(state.owner.Pointer(), [&] { std::rethrow_exception(state.failure); });
}
