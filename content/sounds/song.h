#pragma once

#include <map>
#include <string_view>
#include <tuple>

#include "content/sounds/synth.h"

namespace synth {

/// Makes one note, which may ring on past its written length.
using Instrument = Wave (*)(float hertz, float seconds);

/// A piece in bars of eight quavers. Notes that ring past its end come round to its beginning, so
/// it loops without a click.
///
/// A line has one word for each quaver: "-" holds the last note, "." is a rest, and "|" only marks
/// a bar for the reader.
class Song {
 public:
  /// `chords` has one word for each bar, such as "C Am F G7".
  Song(float beatsPerMinute, std::string_view chords);

  /// Notes such as "F#5", from the start of bar `firstBar`.
  void Melody(Instrument instrument, float gain, int firstBar, std::string_view line);
  /// Repeats a figure through the piece, following the chords. A digit is a note of the chord,
  /// counted up from its root in `octave`; several digits in one word sound together.
  void Accompany(Instrument instrument, float gain, int octave, std::string_view figure);
  /// Repeats a pattern with one character for each semiquaver: 'x' hits, 'o' hits softly.
  void Drum(const Wave& hit, float gain, std::string_view pattern);
  /// Adds all that is there so far again, later and softer.
  void Echo(float quavers, float gain);

  const Wave& Mix() const { return mix_; }

 private:
  using Chord = std::vector<int>;  // semitones above C

  void Play(Instrument instrument, float gain, int pitch, int start, int quavers);
  size_t SampleAt(float quavers) const;
  int Quavers() const { return static_cast<int>(chords_.size()) * 8; }

  float quaver_;  // seconds
  std::vector<Chord> chords_;
  Wave mix_;
  std::map<std::tuple<Instrument, int, int>, Wave> notes_;
};

}  // namespace synth
