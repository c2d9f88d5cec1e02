#pragma once

#include <cstdint>

#include "platform/core/math.h"

/// A small generator that gives the same numbers for the same seed on every machine.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed) : state_(seed) {}

  uint64_t Bits();
  /// In [min, max); `min` when that is empty.
  int Between(int min, int max);
  /// In [min, max].
  float Between(float min, float max);
  /// An index into `count` elements.
  int Index(size_t count) { return Between(0, static_cast<int>(count)); }

 private:
  uint64_t state_;
};

/// The game's shared generator. Content and mere decoration use a RandomSource of their own, so
/// that what is built or drawn never changes what happens.
class Random {
 public:
  static int Between(int min, int max) { return shared_.Between(min, max); }
  static float Between(float min, float max) { return shared_.Between(min, max); }
  static int Index(size_t count) { return shared_.Index(count); }
  static Vec2 InsideCircle();
  static Vec3 InsideSphere();

  /// A generator that is independent of the shared one, yet follows the same seed.
  static RandomSource NewSource() { return RandomSource(seeds_.Bits()); }
  /// The engine seeds from the clock unless it is told a seed.
  static void Seed(uint64_t seed);

 private:
  static inline RandomSource shared_{1};
  static inline RandomSource seeds_{2};
};
