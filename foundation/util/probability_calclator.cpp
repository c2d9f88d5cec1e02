/*
 * Decides a chance by drawing a whole number and comparing it with the percentage, both scaled to
 * its decimals.
 */
#include "foundation/util/probability_calclator.h"

#include "platform/core/text.h"

bool ProbabilityCalclator::DetectFromPercent(float percent) {
  constexpr size_t kMostDecimals = 7;  // so that the draw's range fits an int
  const std::string text = FloatText(percent);
  const size_t point = text.find('.');
  const size_t decimals = point == std::string::npos ? 0 : text.size() - point - 1;
  const double scale = std::pow(10.0, std::min(decimals, kMostDecimals));
  // For 2.5 the scale is 10: a draw from 0 up to 1000 must fall below 25.
  return Random::Between(0, static_cast<int>(100 * scale)) < std::round(percent * scale);
}
