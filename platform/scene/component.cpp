/*
 * Drives a component's waking, enabling and disabling from its flags and its object's activity.
 * SetEnabled goes through Refresh, which compares the wanted state with running_ and calls
 * OnEnabled or OnDisabled only on a change. Exceptions from these hooks end in ReportFailure as
 * log lines.
 */
#include "platform/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (owner_) Refresh();
}

void Component::Refresh() {
  if (owner_->active_ && !awake_ && !dying_) {
    awake_ = true;
    Guarded(this, [&] { OnWake(); });
  }
  // Worked out after OnWake, which may itself have changed the enabled flag.
  const bool shouldRun = enabled_ && awake_ && owner_->active_ && !dying_;
  if (shouldRun == running_) return;
  // Set before the hook runs, so a SetEnabled inside it compares with the new state.
  running_ = shouldRun;
  if (running_) World::Enlist(*this);
  Guarded(this, [&] { running_ ? OnEnabled() : OnDisabled(); });
}

Routine Component::StartRoutine(Routine routine) {
  Scheduler::Start(*this, routine);
  return routine;
}

void Component::StopRoutine(const Routine& routine) { Scheduler::Stop(routine); }

void Component::StopAllRoutines() { Scheduler::StopAllOf(*this); }

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  // __cxa_demangle allocates with malloc, hence free; on failure it gives null, and the mangled
  // name serves.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : mangled;
}

void ReportFailure(const Component* culprit) {
  const std::string place =
      culprit ? fmt::format("{} on \"{}\"", culprit->TypeName(), culprit->Owner().Name())
              : "a listener";
  try {
    // Rethrows the exception being handled, so this must be called from a catch block; elsewhere
    // it would end the program.
    throw;
  } catch (const std::exception& failure) {
    Log::Error("{}: {}", place, failure.what());
  } catch (...) {
    Log::Error("{}: an unknown failure", place);
  }
}

void Message::ThrowWrongArgument() const {
  throw std::invalid_argument(fmt::format("the message \"{}\" has the wrong argument", name_));
}
