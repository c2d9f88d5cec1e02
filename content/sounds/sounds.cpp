/*
 * Builds sound effects out of synthesized tones and noise and registers them as clips. Small
 * helpers for thumps, blasts and shards are layered into recipes, and a table pairs each recipe
 * with its name and peak level. RegisterSounds stores a maker for each clip, so it has to run
 * before SoundNamed or Footsteps ask for one. Sounds meant to repeat are made a little too long,
 * and Looped folds the surplus into their start.
 */
#include "content/sounds/sounds.h"

#include "content/sounds/synth.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"

namespace {

using namespace synth;

// Shared by RegisterSounds and Footsteps, which have to agree on the names.
constexpr int kFootstepCount = 4;

// The pitch falls to a third, and a decay time of a third of the length leaves about 5% of the
// level at the end.
Wave Thump(float seconds, float hertz) {
  return Glide(seconds, hertz, hertz / 3).Decay(seconds / 3);
}

/// A burst of noise that darkens as it dies away.
Wave Blast(float seconds, float brightness) {
  // The brightness is a cutoff in hertz: 3500 closes down to 140.
  return Noise(seconds).LowPass(brightness, brightness / 25).Decay(seconds / 4);
}

/// Small hard pieces landing one after another.
Wave Shards(int count, float seconds, float lowest, float highest) {
  // The count is also the seed, so changing it moves every piece.
  RandomSource random(count);
  Wave all;
  for (int i = 0; i < count; ++i) {
    const float when = random.Between(0.0f, seconds);
    const Wave ping = Tone(0.15f, random.Between(lowest, highest)).Decay(0.03f);
    // Later pieces are softer, from 1.1 at the start down to 0.1 at the end.
    all = all + ping.Delayed(when) * (1.1f - when / seconds);
  }
  return all;
}

/// A second of an engine that fires `hertz` times a second; a whole number makes the loop true.
Wave Motor(float hertz, float rasp) {
  // Looped keeps 1 second of the 1.1. The reed voice runs at half the rate, so that half has to be
  // whole too, as 30 and 22 are, for it to be in step at the seam.
  const Wave pistons = Tone(1.1f, hertz, Brass()) + Tone(1.1f, hertz / 2, Reed()) * 0.7f;
  const Wave exhaust = Noise(1.1f).LowPass(1400).Tremolo(hertz, 1) * rasp;
  // Looped comes last, because LowPass starts from silence and would spoil a seam already made.
  return (pistons + exhaust).Overdriven(1.2f).LowPass(1800).Looped(0.1f);
}

Wave DeathHit() {
  return Thump(0.25f, 170) + Blast(0.15f, 5000) +
         Glide(0.5f, 880, 180, Reed()).Decay(0.22f).Delayed(0.05f) * 0.4f;
}

Wave MeleeHit() { return (Thump(0.14f, 230) + Blast(0.1f, 7000) * 1.4f).Overdriven(2); }

Wave Explosion(float seconds) {
  return (Blast(seconds, 3500) * 3 + Thump(seconds / 2, 95)).Overdriven(1.6f);
}

Wave Coin() {
  return Tone(0.35f, 1568).Decay(0.09f) + Tone(0.5f, 2093).Decay(0.13f).Delayed(0.06f) +
         Tone(0.5f, 2637).Decay(0.15f).Delayed(0.12f) * 0.7f + Shards(4, 0.1f, 4000, 6000) * 0.3f;
}

Wave Flame(float seconds) {
  const Wave rush = Noise(seconds).LowPass(500, 3000).Tremolo(23, 0.4f);
  return rush.Envelope(0.04f, seconds * 0.7f) + Shards(9, seconds, 1200, 3000) * 0.06f;
}

Wave Shotgun() {
  const Wave pump = Blast(0.05f, 9000).Delayed(0.42f) + Blast(0.05f, 6000).Delayed(0.54f);
  // The pump is added after the overdrive, so the shot does not squash its two clacks.
  return (Blast(0.55f, 7000) * 2.5f + Thump(0.25f, 130)).Overdriven(2) + pump * 0.6f;
}

// Two thirds of a cycle a second for 3 seconds makes two whole sweeps, between 624 and 976 Hz.
Wave Siren() { return Vibrato(3, 800, 2.0f / 3, 0.22f, Reed()).Envelope(0.05f, 0.3f); }

Wave Thunder() {
  // The two tremolos run at unrelated rates, so the rumble swells unevenly.
  const Wave rumble = Noise(4.5f, 7).LowPass(420, 60).Tremolo(2.7f, 0.45f).Tremolo(6.1f, 0.3f);
  return Blast(0.7f, 4500) * 0.7f + rumble.Decay(1.4f).Envelope(0.08f, 0.8f) * 5;
}

Wave EngineStart() {
  const Wave starter = Tone(0.55f, 105, Brass()).Tremolo(11, 0.85f).Envelope(0.02f, 0.05f);
  // Comes in 0.1 seconds before the starter ends, so there is no gap between them.
  const Wave catching = Glide(0.6f, 95, 52, Brass()).Envelope(0.05f, 0.3f).Delayed(0.45f);
  return (starter * 0.6f + catching).Overdriven(1.5f).LowPass(1600);
}

Wave Skid() {
  // The pitches and vibrato rates are whole numbers, so each voice completes whole cycles in the
  // one second loop.
  return (Vibrato(1.1f, 1050, 10, 0.025f, Reed()) * 0.4f + Vibrato(1.1f, 1380, 7, 0.02f) * 0.3f +
          Noise(1.1f).HighPass(1500).LowPass(4000))
      .Looped(0.1f);
}

Wave Beam() {
  return (Vibrato(1.1f, 220, 30, 0.12f, Brass()) + Vibrato(1.1f, 1320, 8, 0.06f) * 0.35f)
      .Looped(0.1f);
}

Wave Train() {
  // The knocks go on top of the finished loop. The last one ends at 0.86 seconds, inside its 1.2,
  // so they do not lengthen it.
  Wave track = (Noise(1.3f).LowPass(300) * 2).Looped(0.1f);
  for (const float when : {0.1f, 0.24f, 0.62f, 0.76f}) {
    track = track + (Thump(0.1f, 150) + Blast(0.06f, 3000)).Delayed(when) * 0.6f;
  }
  return track;
}

Wave Neigh() {
  return Glide(1, 1050, 420, Brass()).Tremolo(11, 0.7f).LowPass(3000).Envelope(0.06f, 0.4f);
}

Wave Roar() {
  const Wave throat = Glide(1.4f, 120, 62, Brass()) + Noise(1.4f).LowPass(1500, 400) * 2;
  return throat.Tremolo(31, 0.6f).Overdriven(2).Envelope(0.15f, 0.6f);
}

Wave Footstep(int foot) {
  // The foot, from 0 to 3, picks the noise seed and raises the cutoff and the thump a little, so
  // the steps differ.
  const Wave scuff = Noise(0.11f, foot + 1).LowPass(2200 + 250.0f * foot, 500).Decay(0.025f);
  return scuff + Thump(0.07f, 125 + 9.0f * foot) * 0.35f;
}

struct Recipe {
  const char* name;
  float peak;
  // A plain function pointer, so a lambda in the table cannot capture anything.
  Wave (*make)();
};

constexpr Recipe kRecipes[] = {
    {"DEATH_HIT", 0.5f, DeathHit},
    {"MELEE_HIT", 0.5f, MeleeHit},
    {"DESTRUCT_EXPLOSION", 0.55f,
     [] { return Explosion(1.1f) + Shards(12, 0.8f, 300, 1100) * 0.3f; }},
    {"CRASH_EXPLOSION", 0.55f, [] { return Explosion(1.6f) + Shards(16, 0.6f, 900, 3200) * 0.3f; }},
    {"COIN", 0.35f, Coin},
    {"HIT_EXPLOSION", 0.5f, [] { return Explosion(0.6f); }},
    {"GUN_FIRE", 0.4f, [] { return (Blast(0.2f, 11000) * 2 + Thump(0.09f, 260)).Overdriven(2); }},
    {"HIT_FIRE", 0.4f, [] { return Flame(0.5f); }},
    {"HIT_DEATH_FIRE", 0.5f, [] { return Flame(1.2f) + Thump(0.4f, 110) * 0.4f; }},
    {"HIT_TAIHOU", 0.55f, [] { return Explosion(0.9f) + Thump(0.7f, 75); }},
    {"DESTRUCT_GLASS", 0.4f,
     [] { return Noise(0.2f).HighPass(3000).Decay(0.04f) + Shards(28, 0.6f, 2400, 7500) * 0.5f; }},
    {"SHOTGUN_FIRE", 0.55f, Shotgun},
    {"PATOCAR", 0.25f, Siren},
    {"Rain", 0.25f,
     [] {
       // The last drop ends by 4.15 seconds, inside the 4.2 of noise, so the end of the loop is
       // still steady rain.
       return (Noise(4.2f).HighPass(700).LowPass(4500) + Shards(60, 4, 1800, 4200) * 0.04f)
           .Looped(0.3f);
     }},
    {"Thunder", 0.55f, Thunder},
    {"Engine", 0.3f, [] { return Motor(60, 1.2f); }},
    {"BikeEngine", 0.3f, [] { return Motor(44, 3); }},
    {"EngineStart", 0.35f, EngineStart},
    {"GearShift", 0.25f, [] { return Thump(0.06f, 320) + Blast(0.05f, 6000).Delayed(0.03f); }},
    {"Skid", 0.25f, Skid},
    {"Beam", 0.25f, Beam},
    {"Rotor", 0.4f,
     [] { return Noise(1.1f).LowPass(700).Tremolo(12, 1).Tremolo(12, 1).Looped(0.1f); }},
    {"Train", 0.4f, Train},
    {"Shower", 0.2f, [] { return Noise(2.2f, 3).HighPass(2000).LowPass(7000).Looped(0.2f); }},
    {"Neigh", 0.3f, Neigh},
    {"Roar", 0.5f, Roar},
};

}  // namespace

void RegisterSounds() {
  for (const Recipe& recipe : kRecipes) {
    // The reference stays good after the loop, as kRecipes is static. The foot below is a local,
    // so it is captured by value.
    Assets::Register<AudioClip>(std::string("Sounds/") + recipe.name,
                                [&recipe] { return recipe.make().ToClip(recipe.peak); });
  }
  for (int foot = 0; foot < kFootstepCount; ++foot) {
    Assets::Register<AudioClip>(fmt::format("Sounds/Footstep{}", foot),
                                [foot] { return Footstep(foot).ToClip(0.18f); });
  }
}

std::shared_ptr<AudioClip> SoundNamed(const std::string& name) {
  return Assets::Load<AudioClip>("Sounds/" + name);
}

std::vector<std::shared_ptr<AudioClip>> Footsteps() {
  std::vector<std::shared_ptr<AudioClip>> clips;
  clips.reserve(kFootstepCount);
  for (int foot = 0; foot < kFootstepCount; ++foot) {
    clips.push_back(SoundNamed(fmt::format("Footstep{}", foot)));
  }
  return clips;
}
