#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/scene/routine.h"

class Object;

/// A call by name with at most one argument. Animation events arrive the same way.
///
///     void OnMessage(const Message& message) override {
///       message.Route("ApplyDamage", this, &DamageHandler::ApplyDamage);
///     }
class Message {
 public:
  explicit Message(std::string_view name) : name_(name) {}
  /// Text travels as std::string, and an object or component as its Ref.
  template <class T>
  Message(std::string_view name, T&& argument) : name_(name) {
    using Plain = std::remove_pointer_t<std::decay_t<T>>;
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      argument_ = std::string(argument);
    } else if constexpr (std::is_base_of_v<Entity, Plain>) {
      argument_ = Ref<Plain>(argument);
    } else {
      argument_ = std::forward<T>(argument);
    }
  }

  std::string_view Name() const { return name_; }
  /// Throws when the argument is of another type.
  template <class T>
  const T& Argument() const {
    const T* argument = std::any_cast<T>(&argument_);
    if (!argument) ThrowWrongArgument();
    return *argument;
  }

  /// Calls `method` if this message is called `name`. A method that is a routine is started.
  template <class Receiver, class Result, class Base, class... Parameter>
  void Route(std::string_view name, Receiver* receiver,
             Result (Base::*method)(Parameter...)) const {
    if (name != name_) return;
    if constexpr (std::is_same_v<Result, Routine>) {
      receiver->StartRoutine((receiver->*method)(Argument<std::decay_t<Parameter>>()...));
    } else {
      (receiver->*method)(Argument<std::decay_t<Parameter>>()...);
    }
  }

 private:
  [[noreturn]] void ThrowWrongArgument() const;

  std::string_view name_;
  std::any argument_;
};
