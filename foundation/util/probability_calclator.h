#pragma once

#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/random.h"

class ProbabilityCalclator {
 public:
  /// True `percent` times in a hundred, to as many decimals as the number has.
  static bool DetectFromPercent(float percent);
  static bool DetectFromPercent(int percent) {
    return DetectFromPercent(static_cast<float>(percent));
  }

  /// A key from pairs of key and weight, each as likely as its share of the weights.
  template <class Weights>
  static auto DetermineFromDict(const Weights& targetDict) {
    if (std::empty(targetDict)) throw std::out_of_range("there is nothing to draw from");
    float total = 0;
    for (const auto& [key, weight] : targetDict) total += weight;
    float left = Random::Between(0.0f, total);
    for (const auto& [key, weight] : targetDict) {
      left -= weight;
      if (left < 0) return key;
    }
    Log::Error("抽選ができませんでした");
    return std::begin(targetDict)->first;
  }
};
