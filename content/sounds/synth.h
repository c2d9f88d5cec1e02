#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

struct AudioClip;

namespace synth {

inline constexpr int kRate = 32000;

/// A stretch of sound. Each operation gives a changed copy, so that a recipe reads left to right:
///
///     Noise(0.4f).LowPass(3000, 200).Decay(0.1f) + Glide(0.2f, 160, 40).Decay(0.06f)
struct Wave {
  std::vector<float> samples;

  /// Fades by a factor of e every `seconds`, and to nothing at the very end.
  Wave Decay(float seconds) const;
  /// Swells over the first seconds and fades over the last.
  Wave Envelope(float attack, float release) const;
  /// The cut-off, in hertz, slides from one value to the other.
  Wave LowPass(float from, float to) const;
  Wave LowPass(float cutoff) const { return LowPass(cutoff, cutoff); }
  Wave HighPass(float cutoff) const;
  /// Throbs `hertz` times a second, down to 1 - `depth`.
  Wave Tremolo(float hertz, float depth) const;
  Wave Overdriven(float drive) const;
  Wave Delayed(float seconds) const;
  /// Blends the last seconds into the first, so that it repeats without a seam.
  Wave Looped(float overlap) const;

  Wave operator*(float gain) const;
  Wave operator+(const Wave& other) const;
  /// Adds `other` from sample `start` on; what runs past the end comes round to the beginning.
  void MixAround(const Wave& other, size_t start, float gain);

  /// Scaled so that its loudest sample is `peak`.
  std::shared_ptr<AudioClip> ToClip(float peak) const;
};

/// One cycle of a wave, from the strengths of its harmonics.
class Timbre {
 public:
  Timbre(std::initializer_list<float> harmonics);

  /// `phase` is in [0, 1).
  float At(float phase) const;

 private:
  static constexpr int kSize = 1024;
  std::array<float, kSize + 1> cycle_{};
};

const Timbre& Sine();
const Timbre& Reed();   // hollow, like a soft square wave
const Timbre& Brass();  // bright, like a soft sawtooth

Wave Silence(float seconds);
Wave Noise(float seconds, int seed = 1);
/// Its pitch slides from one frequency to the other.
Wave Glide(float seconds, float fromHertz, float toHertz, const Timbre& timbre = Sine());
inline Wave Tone(float seconds, float hertz, const Timbre& timbre = Sine()) {
  return Glide(seconds, hertz, hertz, timbre);
}
/// Its pitch swings `rate` times a second, by the share `depth`.
Wave Vibrato(float seconds, float hertz, float rate, float depth, const Timbre& timbre = Sine());

}  // namespace synth
