#pragma once

#include <functional>
#include <string>

#include "platform/scene/event.h"

/// What the probes have been through, as words.
inline std::string journal;

inline void Note(const std::string& word) { journal += (journal.empty() ? "" : " ") + word; }
inline std::string TakeJournal() { return std::exchange(journal, ""); }

/// Notes each of its hooks as "<object>.<hook>", and can be told to act in one.
class Probe : public Component {
 public:
  std::string actsIn;
  std::function<void(Probe&)> act;
  Ref<Object> friendObject;
  std::vector<Ref<Probe>> friends;
  Event<> event;

  void OnWake() override { Pass("wake"); }
  void OnEnabled() override { Pass("on"); }
  void OnStart() override { Pass("start"); }
  void OnFrame() override { Pass("frame"); }
  void OnAfterFrame() override { Pass("after"); }
  void OnDisabled() override { Pass("off"); }
  void OnDestroyed() override { Pass("gone"); }
  void OnMessage(const Message& message) override { message.Route("Say", this, &Probe::Pass); }

  void Pass(const std::string& hook) {
    Note(Owner().Name() + "." + hook);
    if (hook == actsIn) act(*this);
  }
};

inline Probe& MakeProbe(std::string name) { return Object::Create(std::move(name)).Add<Probe>(); }
