#pragma once

#include "foundation/util/saturating.h"
#include "platform/scene/event.h"

/// A value that tells its listeners of every assignment, also of an equal value.
template <class T>
class NotificationObject {
 public:
  Event<T> action;

  NotificationObject() = default;
  explicit NotificationObject(T value) : data(value) {}

  T Value() const { return data; }
  void SetValue(T value) {
    data = value;
    Notice();
  }
  /// Stops at the ends of the value's range.
  void Add(T amount)
    requires Counted<T>
  {
    SetValue(SaturatingAdd(data, amount));
  }
  void Subtract(T amount)
    requires Counted<T>
  {
    SetValue(SaturatingSubtract(data, amount));
  }
  void Dispose() { action.Clear(); }

 private:
  void Notice() const { action.Invoke(data); }

  T data{};
};

/// The same, with a silent assignment and one that only reports a real change.
template <class T>
class Selectable {
 public:
  Event<T> mChanged;

  Selectable() = default;
  explicit Selectable(T value) : mValue(value) {}

  T Value() const { return mValue; }
  void SetValue(T value) {
    mValue = value;
    mChanged.Invoke(value);
  }
  void SetValueWithoutCallback(T value) { mValue = value; }
  void SetValueIfNotEqual(T value) {
    if (value != mValue) SetValue(value);
  }

 private:
  T mValue{};
};
