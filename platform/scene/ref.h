#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

class Entity;

/// A place in the table of live entities. The generation tells its occupants apart.
struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;

  bool operator==(const Handle&) const = default;
};

namespace detail {

struct Slot {
  Entity* entity = nullptr;
  uint32_t generation = 0;
  Handle copy;  // while the entity is being copied: where its copy goes
};

extern Slot* slots;
/// True while components are being copy-constructed for a copy of their object.
extern bool copying;

Handle HandleInCopy(Handle original);
[[noreturn]] void ThrowNullRef(const char* signature);

}  // namespace detail

/// What a Ref can point at: an object or a component.
class Entity {
 public:
  Entity();
  Entity(const Entity& original);
  Entity& operator=(const Entity&) { return *this; }
  virtual ~Entity();

  Handle Id() const { return handle_; }

 private:
  Handle handle_;
};

/// A checked handle that turns null when its target is destroyed. Using a null one throws.
///
/// When an object is copied, every Ref in its components that pointed inside the original points
/// inside the copy, wherever it sits: in a field, a list, a record or a lambda's capture.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle_(target ? target->Id() : Handle()) {}
  Ref(T& target) : handle_(target.Id()) {}
  template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
  Ref(const Ref<Derived>& other) : handle_(other.Id()) {}

  Ref(const Ref& other)
      : handle_(detail::copying ? detail::HandleInCopy(other.handle_) : other.handle_) {}
  Ref(Ref&&) noexcept = default;
  Ref& operator=(const Ref&) = default;
  Ref& operator=(Ref&&) noexcept = default;

  explicit operator bool() const { return Target() != nullptr; }
  /// Null when the target is gone.
  T* Pointer() const { return static_cast<T*>(Target()); }
  T* operator->() const {
    T* target = Pointer();
    if (!target) detail::ThrowNullRef(__PRETTY_FUNCTION__);
    return target;
  }
  T& operator*() const { return *operator->(); }

  Handle Id() const { return handle_; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Target() == b.Target(); }

 private:
  Entity* Target() const {
    const detail::Slot& slot = detail::slots[handle_.index];
    return slot.generation == handle_.generation ? slot.entity : nullptr;
  }

  Handle handle_;
};

/// A field that a copy of its component does not inherit, such as a body in the physics world.
template <class T>
struct Transient {
  T value{};

  Transient() = default;
  Transient(const Transient&) {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): assigning copies nothing
  Transient& operator=(const Transient&) { return *this; }

  T& operator*() { return value; }
  const T& operator*() const { return value; }
  T* operator->() { return &value; }
  const T* operator->() const { return &value; }
};
