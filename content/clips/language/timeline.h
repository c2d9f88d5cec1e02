#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "content/clips/language/stance.h"
#include "platform/animation/clip.h"

namespace clips {

using ClipPtr = std::shared_ptr<Clip>;

/// How a key is arrived at.
enum class Ease {
  kGently,
  kSpeeding,  // still gaining speed: a blow on its way
  kSlowing,   // already at speed: a follow-through
  kEvenly,
};
using enum Ease;

struct Key {
  float time = 0;  // seconds
  Stance stance;
  Ease ease = kGently;
};

/// From the first key to the last.
ClipPtr Once(const std::vector<Key>& keys);
/// Through the keys and back to the first, which comes again at `length`.
ClipPtr Loop(float length, std::vector<Key> keys);
/// A loop from a formula of its phase, which runs from 0 to 1.
ClipPtr Cycle(float length, int steps, const std::function<Stance(float phase)>& stanceAt);
/// To `other` and back, over and over.
ClipPtr Sway(float length, const Stance& stance, const Stance& other);
/// Held, but alive.
ClipPtr Breathing(const Stance& stance);

/// A sine wave with one round for each whole `phase`.
inline float Sine(float phase) { return std::sin(2 * kPi * phase); }
inline float Cosine(float phase) { return std::cos(2 * kPi * phase); }

}  // namespace clips
