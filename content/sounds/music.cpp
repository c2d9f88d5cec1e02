/*
 * Synthesizes three pieces of music and registers them as audio clips. The instrument functions
 * turn a pitch and a length into a Wave, and each song function hands them to a Song along with
 * lines of written notes. Song mixes a part in as soon as it is called for, so the order of calls
 * matters: Echo repeats just the parts added before it. The gains only set the balance between
 * parts, because ToClip scales the finished mix to a fixed peak.
 */
#include "content/sounds/song.h"
#include "content/sounds/sounds.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"

namespace {

using namespace synth;

Wave Flute(float hertz, float seconds) {
  static const Timbre breathy{1, 0.28f, 0.1f, 0.03f};
  return Vibrato(seconds + 0.05f, hertz, 5.2f, 0.004f, breathy).Decay(1.4f).Envelope(0.03f, 0.09f);
}

// Rings for its own 1.1 seconds whatever length is written, so quick notes overlap. The partial
// two octaves up fades much sooner, which leaves only the strike bright.
Wave MusicBox(float hertz, float /*seconds*/) {
  return Tone(1.1f, hertz).Decay(0.28f) + Tone(0.3f, hertz * 4).Decay(0.05f) * 0.25f;
}

Wave Piano(float hertz, float seconds) {
  static const Timbre struck{1, 0.5f, 0.25f, 0.14f, 0.05f};
  return Tone(seconds + 0.08f, hertz, struck)
      .LowPass(3200, 900)
      .Decay(0.5f)
      .Envelope(0.004f, 0.08f);
}

// Unlike the flute and the piano it adds no tail, so one bass note ends before the next begins.
Wave Bass(float hertz, float seconds) {
  static const Timbre round{1, 0.55f, 0.25f, 0.1f};
  return Tone(seconds, hertz, round).Decay(0.45f).Envelope(0.006f, 0.04f);
}

Wave Trumpet(float hertz, float seconds) {
  // The second voice is 0.4% sharp: against an A of 440 Hz it runs at 441.76 and beats slowly with
  // the first.
  const Wave pair =
      Vibrato(seconds, hertz, 6, 0.005f, Brass()) + Tone(seconds, hertz * 1.004f, Brass()) * 0.5f;
  return pair.LowPass(5200, 2600).Envelope(0.012f, 0.04f);
}

Wave Strings(float hertz, float seconds) {
  // The extra 0.3 seconds lets one chord fade while the next is still swelling through its attack.
  const float length = seconds + 0.3f;
  const Wave pair = Tone(length, hertz * 0.998f, Brass()) + Tone(length, hertz * 1.002f, Brass());
  return pair.LowPass(1300).Envelope(0.35f, 0.4f);
}

Wave Kick() { return Glide(0.16f, 130, 42).Decay(0.07f); }
Wave Snare() {
  return Noise(0.18f).HighPass(900).Decay(0.045f) + Tone(0.1f, 190).Decay(0.03f) * 0.6f;
}
Wave Shaker() { return Noise(0.07f, 2).HighPass(7000).Decay(0.018f); }

/// A stroll after lessons.
Song TownSong() {
  constexpr std::string_view kOpening =
      "E5 - G5 - C6 - B5 A5 | G5 - - D5 G5 - - . | A5 - G5 E5 C5 - D5 E5 | G5 - E5 - - - . . | "
      "A5 - A5 G5 F5 - A5 - | G5 - E5 C5 E5 - G5 -";
  constexpr std::string_view kChorus =
      "C5 F5 A5 - C6 - A5 - | B5 - G5 - D5 - G5 A5 | B5 - - G5 E5 - G5 - | A5 - - - . E5 A5 B5 | "
      "C6 - A5 - F5 - A5 C6 | D6 - B5 - G5 - A5 B5 | C6 - - G5 E5 - G5 - | A#5 - - - G5 - E5 - | "
      "A5 - - G5 A5 - C6 - | B5 - - A5 G5 - D5 - | E5 G5 B5 - D6 - B5 - | C6 - B5 A5 E5 - - . | "
      "F5 - A5 - D6 - C6 - | B5 - G5 - E5 - G5 - | A5 - F5 - C5 - F5 - | G5 - - - D5 - . .";
  Song song(112,
            "C G Am Em F C Dm G | C G Am Em F C G7 C | F G Em Am Dm G C C7 | F G Em Am Dm Em F G7");
  // The music box ends the opening on Dm and G, which lead back to C; the flute repeats it eight
  // bars later with an ending that closes on G7 and C.
  song.Melody(MusicBox, 0.55f, 0, kOpening);
  song.Melody(MusicBox, 0.55f, 6, "F5 - E5 D5 A4 - C5 - | D5 - - - - - . .");
  song.Melody(Flute, 0.42f, 8, kOpening);
  song.Melody(Flute, 0.42f, 14, "F5 - E5 - D5 - B4 - | C5 - - - - - . .");
  song.Melody(Flute, 0.38f, 16, kChorus);
  song.Melody(MusicBox, 0.2f, 16, kChorus);
  song.Accompany(Piano, 0.13f, 4, ". 123 . 123 - . 234 -");
  // One and a half quavers at 112 beats a minute is about 0.4 seconds. The bass and drums come
  // later and so have no echo.
  song.Echo(1.5f, 0.2f);
  song.Accompany(Bass, 0.42f, 2, "1 - - 3 4 - 3 .");
  song.Drum(Kick(), 0.45f, "x.......x.o.....");
  song.Drum(Snare(), 0.17f, "....x.......x.......x.......x.oo");
  song.Drum(Shaker(), 0.14f, "o.x.o.xoo.x.o.xo");
  return song;
}

/// The police are coming.
Song ChaseSong() {
  Song song(160, "Am Am F G Am Am F E | Dm Dm Am Am F G E E7");
  song.Melody(Trumpet, 0.33f, 0,
              "A4 . A4 C5 E5 - D5 C5 | E5 - - A4 - - . . | F5 . F5 E5 C5 - A4 C5 | "
              "D5 - B4 - G4 - B4 - | A4 . A4 C5 E5 - G5 E5 | A5 - - E5 - - . . | "
              "A5 G5 F5 E5 F5 - C5 - | B4 - E5 - G#5 - - . | F5 - - D5 - - A5 - | "
              "F5 E5 D5 E5 F5 - A5 - | E5 - - C5 - - A5 - | E5 D5 C5 D5 E5 - - . | "
              "C5 F5 A5 C6 - A5 F5 . | D5 G5 B5 D6 - B5 G5 . | B5 - G#5 - E5 - G#5 - | "
              "B5 . B5 . G#5 E5 D5 B4");
  song.Accompany(Piano, 0.17f, 4, "123 . . 123 . . 123 .");
  song.Echo(1.5f, 0.16f);
  // Note 4 is the octave above the root, except in the E7 bar, where it is the seventh.
  song.Accompany(Bass, 0.5f, 2, "1 1 4 1 1 4 3 4");
  song.Drum(Kick(), 0.6f, "x...x...x...x.o.");
  song.Drum(Snare(), 0.34f, "....x.......x.......x.....o.xoxx");
  song.Drum(Shaker(), 0.2f, "xoxoxoxoxoxoxoxo");
  return song;
}

/// Flat on one's back, looking at the sky.
Song GameOverSong() {
  Song song(72, "Am Em F C Dm Am F E");
  song.Melody(
      MusicBox, 0.55f, 0,
      "E5 - - D5 C5 - A4 - | B4 - - G4 E4 - - - | A4 - C5 - F5 - E5 D5 | E5 - - - - - . . | "
      "F5 - - E5 D5 - A4 - | C5 - - B4 A4 - E4 - | F4 - A4 - C5 - A4 - | B4 - - - G#4 - - -");
  song.Accompany(Piano, 0.14f, 3, "1 3 4 5 4 3 4 3");
  // One held chord a bar: eight quavers at 72 beats a minute last 3.3 seconds, long enough for the
  // slow attack.
  song.Accompany(Strings, 0.035f, 4, "123 - - - - - - -");
  song.Echo(1, 0.25f);
  song.Accompany(Bass, 0.33f, 2, "1 - - - 3 - - -");
  song.Drum(Kick(), 0.25f, "x.o.............");
  song.Drum(Shaker(), 0.06f, "....x.......x..o");
  return song;
}

}  // namespace

void RegisterMusic() {
  // Well below full scale, to leave room for the effects.
  Assets::Register<AudioClip>("Sounds/BGM0", [] { return TownSong().Mix().ToClip(0.4f); });
  Assets::Register<AudioClip>("Sounds/BGM1", [] { return ChaseSong().Mix().ToClip(0.45f); });
  Assets::Register<AudioClip>("Sounds/GAMEOVER", [] { return GameOverSong().Mix().ToClip(0.4f); });
}
