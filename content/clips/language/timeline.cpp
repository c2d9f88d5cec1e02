/*
 * Bakes stances into clips, either from timed keys, with Between filling the gaps, or from a
 * formula of the phase. Once and Loop share FromKeys, which needs at least one key, times in
 * rising order and a first key at 0; Sway and Breathing are built on Cycle.
 */
#include "content/clips/language/timeline.h"

#include <algorithm>

namespace clips {
namespace {

/// Enough samples for the quickest move between two keys to keep its shape.
int StepsFor(const std::vector<Key>& keys) {
  float quickest = kInfinity;
  for (size_t i = 1; i < keys.size(); ++i) {
    quickest = std::min(quickest, keys[i].time - keys[i - 1].time);
  }
  // Gives the shortest gap about five samples. Keys at 0, 0.1 and 0.5 ask for 50 a second, hence
  // 25 steps; a single key leaves the gap infinite and gets the minimum of 6 a second.
  const float perSecond = Clamp(5 / quickest, 6, 50);
  return static_cast<int>(std::ceil(keys.back().time * perSecond));
}

// kSpeeding ends at twice the even speed and kSlowing starts at it, so one after the other carries
// a blow through its key without a halt.
float Eased(Ease ease, float share) {
  switch (ease) {
    case kGently:
      return Smooth(share);
    case kSpeeding:
      return share * share;
    case kSlowing:
      return share * (2 - share);
    case kEvenly:
      break;
  }
  return share;
}

ClipPtr FromKeys(const std::vector<Key>& keys, Clip::Repeat repeat) {
  auto clip = std::make_shared<Clip>(keys.back().time, repeat);
  clip->Bake(StepsFor(keys), [&](float seconds) {
    // The first key strictly later than `seconds`, so a sample right on a key starts from that key
    // with a share of 0.
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::time);
    if (next == keys.end()) return keys.back().stance.Solve();
    const Key& last = *(next - 1);
    const float share = Eased(next->ease, InverseLerp(last.time, next->time, seconds));
    return Between(last.stance, next->stance, share).Solve();
  });
  return clip;
}

}  // namespace

ClipPtr Once(const std::vector<Key>& keys) { return FromKeys(keys, Clip::Repeat::kOnce); }

ClipPtr Loop(float length, std::vector<Key> keys) {
  // No key leads up to the first one, so its ease only shapes the way back here. `length` must lie
  // after the last key, and becomes the clip's length.
  keys.push_back({length, keys.front().stance, keys.front().ease});
  return FromKeys(keys, Clip::Repeat::kLoop);
}

ClipPtr Cycle(float length, int steps, const std::function<Stance(float)>& stanceAt) {
  auto clip = std::make_shared<Clip>(length, Clip::Repeat::kLoop);
  clip->Bake(steps, [&](float seconds) { return stanceAt(seconds / length).Solve(); });
  return clip;
}

ClipPtr Sway(float length, const Stance& stance, const Stance& other) {
  return Cycle(length, 12,
               [&](float phase) { return Between(stance, other, (1 - Cosine(phase)) / 2); });
}

ClipPtr Breathing(const Stance& stance) {
  return Cycle(3.6f, 6, [&](float phase) {
    const float breath = Sine(phase);
    // The head makes up for most of the back: at full breath -1.1 and 0.9 leave it tipped by only
    // 0.2 degrees.
    Stance alive = stance.Back(-1.1f * breath).Head(0.9f * breath);
    for (ArmPose& arm : alive.arms) arm.shrug += 1.2f * breath;
    return alive;
  });
}

}  // namespace clips
