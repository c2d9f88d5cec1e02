#pragma once

/// Adds `step`, and starts again at `first` once that has gone past `last`.
template <class T>
void Cycle(T& value, T step, T last, T first = 0) {
  // A whole number from an edited save file may have no room left for the step.
  value = value > last || value + step > last ? first : value + step;
}

/// Gives the new value.
inline bool Toggle(bool& value) { return value = !value; }
