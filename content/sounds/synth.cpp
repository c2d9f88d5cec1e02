/*
 * Makes and shapes sound as plain arrays of float samples at kRate. The generators start from
 * silence and fill it, with Oscillate reading the stored cycle of a Timbre at a changing pitch.
 * The effects return a new Wave and leave their own alone, so they can be chained; MixAround is
 * the one that works in place. Levels may pass 1 along the way, since ToClip scales the result to
 * a chosen peak.
 */
#include "content/sounds/synth.h"

#include "platform/audio/audio_source.h"
#include "platform/core/random.h"

namespace synth {
namespace {

constexpr float kTurn = 2 * kPi;

size_t Samples(float seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

/// `change(sample, index)` gives each new sample, in order.
template <class Change>
Wave Changed(Wave wave, Change change) {
  // Filters and fades carry state from one sample to the next, so this has to run strictly
  // forwards.
  for (size_t i = 0; i < wave.samples.size(); ++i) {
    wave.samples[i] = change(wave.samples[i], static_cast<float>(i));
  }
  return wave;
}

/// `hertzAt(index)` is asked once for each sample, in order.
template <class Pitch>
Wave Oscillate(float seconds, const Timbre& timbre, Pitch hertzAt) {
  // Counts cycles, and is added up rather than computed from the index, so that a changing pitch
  // bends without jumps.
  double phase = 0;
  return Changed(Silence(seconds), [&](float, float index) {
    const float sample = timbre.At(static_cast<float>(phase));
    phase += static_cast<double>(hertzAt(index)) / kRate;
    if (phase >= 1) phase -= 1;
    return sample;
  });
}

/// The factor that takes `from` to `to` when it is applied `steps` times.
double StepRatio(float from, float to, size_t steps) {
  // From 100 to 25 in 2 steps gives 0.5. Both ends have to be above zero.
  return std::pow(static_cast<double>(to) / from, 1.0 / static_cast<double>(steps));
}

}  // namespace

Wave Wave::Decay(float seconds) const {
  // After the given seconds the level is down to 1/e, about 37%.
  const float ratio = std::exp(-1 / (seconds * kRate));
  float level = 1;
  const auto fade = [&](float sample, float) {
    // The floor keeps a long tail out of denormal floats, which can be very slow.
    level = std::max(level * ratio, 1e-6f);
    return sample * level;
  };
  // Short ramps bring both ends to zero, so the sound starts and stops without a click.
  return Changed(*this, fade).Envelope(0.002f, 0.02f);
}

Wave Wave::Envelope(float attack, float release) const {
  const auto last = static_cast<float>(samples.size()) - 1;
  return Changed(*this, [&](float sample, float index) {
    // When attack and release together outlast the wave, the ramps cross and full level is never
    // reached.
    return sample * Clamp01(index / (attack * kRate)) * Clamp01((last - index) / (release * kRate));
  });
}

Wave Wave::LowPass(float from, float to) const {
  const double ratio = StepRatio(from, to, samples.size());
  double cutoff = from;
  float first = 0, second = 0;
  return Changed(*this, [&](float sample, float) {
    const float turn = kTurn * static_cast<float>(cutoff *= ratio) / kRate;
    // Stays between 0 and 1, so the filter cannot run away: a turn of 0.25 gives 0.2. The second
    // stage makes the slope steeper.
    const float share = turn / (1 + turn);
    first += (sample - first) * share;
    return second += (first - second) * share;
  });
}

Wave Wave::HighPass(float cutoff) const { return *this + LowPass(cutoff) * -1; }

Wave Wave::Tremolo(float hertz, float depth) const {
  return Changed(*this, [&](float sample, float index) {
    return sample * (1 - depth * (0.5f + 0.5f * Sine().At(Wrap(index * hertz / kRate, 1))));
  });
}

Wave Wave::Overdriven(float drive) const {
  return Changed(*this, [&](float sample, float) { return std::tanh(sample * drive); });
}

Wave Wave::Delayed(float seconds) const {
  Wave later = Silence(seconds);
  later.samples.insert(later.samples.end(), samples.begin(), samples.end());
  return later;
}

Wave Wave::Looped(float overlap) const {
  const size_t seam = Samples(overlap);
  // The overlap may be at most half the wave, as the loop has to hold the whole seam.
  const size_t length = samples.size() - seam;
  Wave loop{{samples.begin(), samples.begin() + static_cast<ptrdiff_t>(length)}};
  for (size_t i = 0; i < seam; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(seam);
    // The loop opens with what used to follow its last sample, so the jump back is smooth, and
    // then fades into the true beginning.
    loop.samples[i] = Lerp(samples[length + i], samples[i], share);
  }
  return loop;
}

Wave Wave::operator*(float gain) const {
  return Changed(*this, [&](float sample, float) { return sample * gain; });
}

Wave Wave::operator+(const Wave& other) const {
  Wave sum = *this;
  sum.samples.resize(std::max(samples.size(), other.samples.size()));
  sum.MixAround(other, 0, 1);
  return sum;
}

void Wave::MixAround(const Wave& other, size_t start, float gain) {
  const float* from = other.samples.data();
  // Six samples at 8 in a buffer of 10 go to 8 and 9, then to 0 through 3. The start must not lie
  // past the end, and the buffer must not be empty if there is something to add.
  for (size_t left = other.samples.size(); left > 0; start = 0) {
    const size_t count = std::min(left, samples.size() - start);
    float* to = samples.data() + start;
    for (size_t i = 0; i < count; ++i) to[i] += from[i] * gain;
    from += count;
    left -= count;
  }
}

std::shared_ptr<AudioClip> Wave::ToClip(float peak) const {
  // Keeps a silent wave from dividing by zero.
  float loudest = 1e-6f;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = kRate;
  clip->samples = (*this * (peak / loudest)).samples;
  return clip;
}

Timbre::Timbre(std::initializer_list<float> harmonics) {
  float order = 0;
  for (const float strength : harmonics) {
    ++order;
    // Fills one entry beyond the cycle, so that At has a neighbour to interpolate towards at the
    // very end.
    for (int i = 0; i <= kSize; ++i) cycle_[i] += strength * std::sin(kTurn * order * i / kSize);
  }
}

float Timbre::At(float phase) const {
  const float place = phase * kSize;
  // A phase just below 1 can round up to 1 as a float; the clamp keeps the index inside the table.
  const int index = std::min(static_cast<int>(place), kSize - 1);
  return Lerp(cycle_[index], cycle_[index + 1], place - static_cast<float>(index));
}

const Timbre& Sine() {
  static const Timbre timbre{1};
  return timbre;
}

const Timbre& Reed() {
  static const Timbre timbre{1, 0.05f, 0.3f, 0.02f, 0.15f, 0, 0.07f};
  return timbre;
}

const Timbre& Brass() {
  static const Timbre timbre{0.8f, 0.4f, 0.27f, 0.2f, 0.15f, 0.11f, 0.08f, 0.05f, 0.03f};
  return timbre;
}

Wave Silence(float seconds) { return {std::vector<float>(Samples(seconds))}; }

Wave Noise(float seconds, int seed) {
  RandomSource random(seed);
  return Changed(Silence(seconds), [&](float, float) { return random.Between(-1.0f, 1.0f); });
}

Wave Glide(float seconds, float fromHertz, float toHertz, const Timbre& timbre) {
  // A constant ratio covers equal musical intervals in equal times, and the last sample lands on
  // the final pitch.
  const double ratio = StepRatio(fromHertz, toHertz, Samples(seconds));
  double hertz = fromHertz;
  return Oscillate(seconds, timbre, [&](float) { return static_cast<float>(hertz *= ratio); });
}

Wave Vibrato(float seconds, float hertz, float rate, float depth, const Timbre& timbre) {
  return Oscillate(seconds, timbre, [&](float index) {
    // Depth is a share of the pitch: 0.1 on 200 Hz swings between 180 and 220.
    return hertz * (1 + depth * Sine().At(Wrap(index * rate / kRate, 1)));
  });
}

}  // namespace synth
