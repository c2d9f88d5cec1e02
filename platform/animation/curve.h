#pragma once

#include <initializer_list>
#include <vector>

/// A value over time, smooth between its keys and constant beyond them: `Curve{{0, 20}, {100, 1}}`.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float slope = 0;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys);

  /// 0 for a curve without keys.
  float Evaluate(float time) const;

 private:
  std::vector<Key> keys_;
};
