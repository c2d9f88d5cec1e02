/*
 * Derives integers, floats and points from one 64-bit state, so a seed fixes the whole sequence.
 */
#include "platform/core/random.h"

// SplitMix64.
uint64_t RandomSource::Bits() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int RandomSource::Between(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the span of two ints can overflow an int.
  const auto count = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Bits() % count));
}

float RandomSource::Between(float min, float max) {
  // A float holds 24 bits exactly, so the largest draw gives exactly 1 and `max` can come up.
  constexpr float kLargest = (1 << 24) - 1;
  return Lerp(min, max, static_cast<float>(Bits() >> 40) / kLargest);
}

Vec2 Random::InsideCircle() {
  // Drawing again, rather than shortening the vector, keeps the points evenly spread.
  while (true) {
    const Vec2 point{Between(-1.0f, 1.0f), Between(-1.0f, 1.0f)};
    if (Length(point) <= 1) return point;
  }
}

Vec3 Random::InsideSphere() {
  while (true) {
    const Vec3 point{Between(-1.0f, 1.0f), Between(-1.0f, 1.0f), Between(-1.0f, 1.0f)};
    if (Length(point) <= 1) return point;
  }
}

void Random::Seed(uint64_t seed) {
  seeds_ = RandomSource(seed);
  shared_ = NewSource();
}
