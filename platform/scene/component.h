#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/scene/message.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

class Collider;
class Object;
struct Contact;

/// The hooks that a component is only called for if its class overrides them.
enum class Hook : uint8_t {
  kPhysicsStep,
  kFrame,
  kAfterFrame,
  kTriggerEnter,
  kTriggerStay,
  kTriggerExit,
  kContactEnter,
  kContactStay,
  kContactExit,
  kAnimatorIk,
  kAnimatorMove,
  kBecameVisible,
  kBecameInvisible,
  kMessage,
  kMoved,
  kReparented,
  kLayerChanged,
};

constexpr uint32_t BitOf(Hook hook) { return 1u << static_cast<int>(hook); }

/// What the engine knows of one component class.
struct ComponentType {
  const std::type_info& info;
  uint32_t hooks;
  Component* (*copy)(const Component&);
  uint32_t index = count++;

  static inline uint32_t count = 0;
};

/// A piece of behaviour or data on an object. A component class must be copy-constructible, and
/// its hooks public; its header includes object.h. An exception that escapes a hook is logged, and
/// the frame goes on.
class Component : public Entity {
 public:
  Component() = default;
  Component(const Component& original) : Entity(original), enabled_(original.enabled_) {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): assigning copies nothing
  Component& operator=(const Component&) { return *this; }

  /// The object that this sits on.
  Object& Owner() const { return *owner_; }
  /// Another component of the same object; null when there is none.
  template <class T>
  Ref<T> Get() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active object: between OnEnabled and OnDisabled.
  bool Running() const { return running_; }
  bool Started() const { return started_; }

  /// Runs the routine's first step at once, even on a disabled component. It ends when the object
  /// is deactivated or destroyed; on an inactive object it does not start.
  Routine StartRoutine(Routine routine);
  void StopRoutine(const Routine& routine);
  void StopAllRoutines();

  /// Once, when the object first becomes active, enabled or not.
  virtual void OnWake() {}
  virtual void OnEnabled() {}
  /// Once, at the start of the first frame in which the component is running.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnAfterFrame() {}
  virtual void OnDisabled() {}
  /// Only if it woke. Everything that is destroyed with it can still be reached.
  virtual void OnDestroyed() {}
  virtual void OnQuit() {}

  // These reach disabled components too.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnContactEnter(const Contact&) {}
  virtual void OnContactStay(const Contact&) {}
  virtual void OnContactExit(const Contact&) {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  virtual void OnMessage(const Message&) {}

  // From the animator of the same object.
  virtual void OnAnimatorIk() {}
  virtual void OnAnimatorMove() {}

  // For engine components that mirror their object elsewhere. They only take note, and change no
  // object. OnMoved comes once, and not again until the object's world pose has been read.
  virtual void OnMoved() {}
  virtual void OnReparented() {}  // the object or one of its ancestors
  virtual void OnLayerChanged() {}

  const ComponentType& Type() const { return *type_; }
  std::string TypeName() const;
  /// Rises with the order of creation.
  uint64_t Serial() const { return serial_; }

 private:
  friend class Object;
  friend class World;

  /// Brings the hooks in line with the object's activity and the enabled flag.
  void Refresh();

  Object* owner_ = nullptr;
  const ComponentType* type_ = nullptr;
  uint64_t serial_ = 0;
  uint8_t listedPhases_ = 0;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool dying_ = false;
};

template <class T>
const ComponentType& TypeOf() {
#define MACHINAKA_IF_OVERRIDDEN(Name)                                          \
  (std::is_same_v<decltype(&T::On##Name), decltype(&Component::On##Name)> ? 0u \
                                                                          : BitOf(Hook::k##Name))
  static const ComponentType type{
      typeid(T),
      MACHINAKA_IF_OVERRIDDEN(PhysicsStep) | MACHINAKA_IF_OVERRIDDEN(Frame) |
          MACHINAKA_IF_OVERRIDDEN(AfterFrame) | MACHINAKA_IF_OVERRIDDEN(TriggerEnter) |
          MACHINAKA_IF_OVERRIDDEN(TriggerStay) | MACHINAKA_IF_OVERRIDDEN(TriggerExit) |
          MACHINAKA_IF_OVERRIDDEN(ContactEnter) | MACHINAKA_IF_OVERRIDDEN(ContactStay) |
          MACHINAKA_IF_OVERRIDDEN(ContactExit) | MACHINAKA_IF_OVERRIDDEN(AnimatorIk) |
          MACHINAKA_IF_OVERRIDDEN(AnimatorMove) | MACHINAKA_IF_OVERRIDDEN(BecameVisible) |
          MACHINAKA_IF_OVERRIDDEN(BecameInvisible) | MACHINAKA_IF_OVERRIDDEN(Message) |
          MACHINAKA_IF_OVERRIDDEN(Moved) | MACHINAKA_IF_OVERRIDDEN(Reparented) |
          MACHINAKA_IF_OVERRIDDEN(LayerChanged),
      [](const Component& original) -> Component* {
        return new T(static_cast<const T&>(original));
      }};
#undef MACHINAKA_IF_OVERRIDDEN
  return type;
}

/// Whether the component is a T. The answer is worked out once for each pair of classes.
template <class T>
bool IsA(const Component& component) {
  static int8_t answers[1024];  // by ComponentType::index: 0 unknown, 1 yes, -1 no
  const uint32_t index = component.Type().index;
  if (index >= std::size(answers)) return dynamic_cast<const T*>(&component) != nullptr;
  if (answers[index] == 0) answers[index] = dynamic_cast<const T*>(&component) ? 1 : -1;
  return answers[index] > 0;
}

/// Logs the exception that is being handled, naming the component that let it escape.
void ReportFailure(const Component* culprit);

/// Runs game code so that a mistake in it costs this one call.
template <class Call>
void Guarded(const Component* culprit, Call&& call) {
  try {
    call();
  } catch (...) {
    ReportFailure(culprit);
  }
}
