#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "platform/scene/object.h"

/// A list of listeners, called in the order in which they were bound. A listener whose target has
/// been destroyed is skipped, and a failing one does not stop the others.
///
///     button.onClick.Bind(hud, &UIManager::CloseUI);
///     button.onClick.Bind(panel, &Object::SetActive, false);
///     slider.onChanged.Bind(label, [](Text& label, float value) { ... });
///
/// A listener gets the target, then the bound arguments, then the event's own arguments if it takes
/// them. In a copy of an object, targets and captured Refs follow into the copy.
template <class... Args>
class Event {
 public:
  template <class T, class Listener, class... Bound>
  void Bind(Ref<T> target, Listener listener, Bound... bound) {
    Bind(*target, listener, bound...);
  }
  template <std::derived_from<Entity> T, class Listener, class... Bound>
  void Bind(T* target, Listener listener, Bound... bound) {
    Bind(*target, listener, bound...);
  }
  template <std::derived_from<Entity> T, class Listener, class... Bound>
  void Bind(T& target, Listener listener, Bound... bound) {
    std::erase_if(bindings_, [](const Binding& binding) { return !binding.target; });
    bindings_.push_back({target, [=](Entity& entity, [[maybe_unused]] Args... args) {
                           T& self = static_cast<T&>(entity);
                           if constexpr (std::is_invocable_v<Listener, T&, Bound..., Args...>) {
                             Call(listener, self, bound..., args...);
                           } else {
                             Call(listener, self, bound...);
                           }
                         }});
  }

  /// Removes every listener of this target.
  void Unbind(const Entity& target) {
    std::erase_if(bindings_, [&](const Binding& b) { return b.target.Id() == target.Id(); });
  }
  void Clear() { bindings_.clear(); }
  bool Empty() const { return bindings_.empty(); }

  void Invoke(Args... args) const {
    // A listener may change the list, so the calls go to a copy.
    if (bindings_.size() == 1) return Run(Binding(bindings_.front()), args...);
    for (const Binding& binding : std::vector(bindings_)) Run(binding, args...);
  }

 private:
  struct Binding {
    Ref<Entity> target;
    std::function<void(Entity&, Args...)> call;
  };

  /// A listener that is a routine is started on its target.
  template <class Listener, class T, class... All>
  static void Call(const Listener& listener, T& self, All&&... all) {
    if constexpr (std::is_same_v<std::invoke_result_t<Listener, T&, All...>, Routine>) {
      self.StartRoutine(std::invoke(listener, self, all...));
    } else {
      std::invoke(listener, self, all...);
    }
  }

  static void Run(const Binding& binding, Args... args) {
    Entity* target = binding.target.Pointer();
    if (!target) return;
    try {
      binding.call(*target, args...);
    } catch (...) {
      ReportFailure(dynamic_cast<Component*>(target));
    }
  }

  std::vector<Binding> bindings_;
};
