/*
 * Turns written chords, notes and drum patterns into one mixed wave. The constructor reads the
 * chords first, since their number fixes the length of the mix. Melody and Accompany parse their
 * text with Read and pass each note to Play, while Drum and Echo mix straight into the buffer.
 * Whatever passes the end wraps round to the beginning.
 */
#include "content/sounds/song.h"

#include <cmath>

#include "platform/core/text.h"

namespace synth {
namespace {

struct Written {
  // Points into the text given to Read, so it must not outlive it.
  std::string_view word;
  int start;
  int quavers;
};

struct Line {
  std::vector<Written> notes;
  int quavers = 0;
};

// For "C5 - . E5" it gives C5 at 0 for two quavers, E5 at 3 for one, and a length of 4.
Line Read(std::string_view text) {
  Line line;
  for (const std::string_view word : Split(text, ' ')) {
    if (word.empty() || word == "|") continue;
    if (word == "-") {
      // A line has to begin with a note or a rest, as a hold needs a note to lengthen.
      ++line.notes.back().quavers;
    } else if (word != ".") {
      line.notes.push_back({word, line.quavers, 1});
    }
    ++line.quavers;
  }
  return line;
}

/// Takes a note's letter and sharp off the front of `word`, and gives its semitones above C.
int TakePitchClass(std::string_view& word) {
  // Indexed from the letter A: "F#5" gives 5 + 1 = 6 and leaves the octave digit in the word.
  constexpr int kFromA[] = {9, 11, 0, 2, 4, 5, 7};
  const bool sharp = word.size() > 1 && word[1] == '#';
  const int pitch = kFromA[word[0] - 'A'] + sharp;
  word.remove_prefix(1 + sharp);
  return pitch;
}

}  // namespace

Song::Song(float beatsPerMinute, std::string_view chords) : quaver_(30 / beatsPerMinute) {
  for (auto [word, start, quavers] : Read(chords).notes) {
    int root = TakePitchClass(word);
    // Roots stay within a fifth of C, so that the accompaniment does not leap about.
    if (root > 7) root -= 12;
    // Am gives -3, 0, 4, 9, 12 and G7 gives 7, 11, 14, 17, 23.
    const int third = word.starts_with('m') ? 3 : 4;
    const int top = word.ends_with('7') ? 10 : 12;
    chords_.push_back({root, root + third, root + 7, root + top, root + 12 + third});
  }
  mix_.samples.resize(SampleAt(static_cast<float>(Quavers())));
}

void Song::Melody(Instrument instrument, float gain, int firstBar, std::string_view line) {
  for (auto [word, start, quavers] : Read(line).notes) {
    const int pitchClass = TakePitchClass(word);
    Play(instrument, gain, (word[0] - '0') * 12 + pitchClass, firstBar * 8 + start, quavers);
  }
}

void Song::Accompany(Instrument instrument, float gain, int octave, std::string_view figure) {
  const Line line = Read(figure);
  for (int offset = 0; offset < Quavers(); offset += line.quavers) {
    for (const auto& [word, start, quavers] : line.notes) {
      // The chord is looked up for each note, so a figure may span several bars. A note that
      // starts past the last bar makes this throw.
      const Chord& chord = chords_.at((offset + start) / 8);
      for (const char digit : word) {
        Play(instrument, gain, octave * 12 + chord.at(digit - '1'), offset + start, quavers);
      }
    }
  }
}

void Song::Drum(const Wave& hit, float gain, std::string_view pattern) {
  for (int step = 0; step < Quavers() * 2; ++step) {
    const char mark = pattern[step % pattern.size()];
    if (mark == '.') continue;
    mix_.MixAround(hit, SampleAt(static_cast<float>(step) / 2), mark == 'x' ? gain : gain * 0.45f);
  }
}

// Mixes from a copy, because reading the mix while adding to it would echo the echoes too.
void Song::Echo(float quavers, float gain) { mix_.MixAround(Wave(mix_), SampleAt(quavers), gain); }

void Song::Play(Instrument instrument, float gain, int pitch, int start, int quavers) {
  constexpr int kConcertA = 4 * 12 + 9;
  // Gain is not in the key, as it is applied while mixing. An empty wave marks a note that has not
  // been made yet.
  Wave& note = notes_[{instrument, pitch, quavers}];
  if (note.samples.empty()) {
    // Pitch 57 gives 440 Hz, and 45, an octave lower, gives 220.
    const float hertz = 440 * std::exp2(static_cast<float>(pitch - kConcertA) / 12);
    note = instrument(hertz, static_cast<float>(quavers) * quaver_);
  }
  mix_.MixAround(note, SampleAt(static_cast<float>(start)), gain);
}

size_t Song::SampleAt(float quavers) const {
  return static_cast<size_t>(static_cast<double>(quavers) * quaver_ * kRate);
}

}  // namespace synth
