/*
 * Evaluates a curve between the two keys around a time, in a list sorted once at construction.
 */
#include "platform/animation/curve.h"

#include <algorithm>

Curve::Curve(std::initializer_list<Key> keys) : keys_(keys) {
  std::ranges::stable_sort(keys_, {}, &Key::time);
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // The first key later than `time`, so the span below is never 0, and of several keys at one time
  // the last wins.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  if (next == keys_.end()) return keys_.back().value;

  // A cubic Hermite segment.
  const Key& from = *(next - 1);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  // Between {0, 20} and {100, 1}, time 50 gives t = 0.5 and 20 - 19 * 0.5 = 10.5.
  return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.slope * rest - next->slope * t);
}
