/*
 * Plays the game's sounds into a loopback device and judges them by the samples that come out.
 * Listen advances the game and the sound together and returns a peak, which the tests compare with
 * thresholds. The last test plays nothing and measures the stored samples directly.
 */
#include "foundation/sound/sound.h"

#include <gtest/gtest.h>

#include "content/sounds/sounds.h"
#include "foundation/records/setup_data.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/enum_names.h"
#include "tests/support/stage.h"

namespace {

// Swings below zero count by their size, and no samples at all give 0.
float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// The game's sounds, heard through the loopback device.
class Sounds : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal assertion needs a function that returns void, so this cannot stand in a constructor;
    // if it fails, the test body is skipped.
    ASSERT_TRUE(Audio::OpenLoopback());
    RegisterSounds();
    RegisterMusic();
  }

  /// The loudest moment of the next seconds.
  float Listen(float seconds) {
    float peak = 0;
    // Each turn runs one frame and then hears the same length of sound, so neither gets ahead.
    for (float heard = 0; heard < seconds; heard += Stage::kFrame) {
      stage.Frames();
      peak = std::max(peak, Peak(Audio::Hear(Stage::kFrame)));
    }
    return peak;
  }

  Stage stage;
};

TEST_F(Sounds, MusicPlaysAtTheVolumeOfTheSettingsAndEffectsAtTheirOwn) {
  Object::Create("Scene").Add<SoundManager>();
  EXPECT_GT(Listen(2), 0.1f);

  SetupData::setupData.volume = 0;
  SoundManager::ApplyVolume();
  // This result is dropped: sound from before the change may still be heard in it.
  Listen(0.2f);
  EXPECT_LT(Listen(1), 0.001f);
  EXPECT_FALSE(Sound::PlaySe("NONE", 0));
  EXPECT_TRUE(Sound::PlaySe("COIN", 0));
  EXPECT_GT(Listen(0.5f), 0.1f);
}

TEST_F(Sounds, AChannelCutsOffItsLastEffectWhileOneShotsOverlap) {
  Object::Create("Scene").Add<SoundManager>();
  // The music would drown the silence that is expected on channel 0.
  Sound::StopBgm();
  for (const int channel : {0, -1}) {
    Sound::PlaySe("PATOCAR", channel);
    Listen(0.2f);
    Sound::PlaySe("MELEE_HIT", channel);
    Listen(1);
    // By now 1.2 seconds have passed since the siren began. It is still heard as a one-shot on -1,
    // but on channel 0 the hit replaced it and has itself ended.
    EXPECT_EQ(Listen(0.3f) > 0.05f, channel == -1) << channel;
  }
}

TEST_F(Sounds, FadeWithDistanceAndEndWithTheirObject) {
  Object::Create("Ears").Add<AudioListener>();
  auto& engine = Object::Create("Car").Add<AudioSource>();
  engine.clip = SoundNamed("Engine");
  engine.loop = true;
  engine.range = 40;
  engine.Play();
  const float near = Listen(1.5f);
  engine.Owner().SetPosition({20, 0, 0});
  Listen(0.2f);
  // At 20 of a range of 40 a quarter is left; a linear fade would leave half and fail.
  EXPECT_NEAR(Listen(1.5f) / near, 0.25f, 0.05f);
  Destroy(engine.Owner());
  Listen(0.2f);
  EXPECT_LT(Listen(0.2f), 0.001f);
}

TEST_F(Sounds, EveryPieceLoopsWithoutAClickAndNothingClips) {
  for (const auto music : kEnumValues<SoundManager::BGM_Sound>) {
    const std::vector<float>& samples = SoundNamed(NameOf(music))->samples;
    // In a loop the last sample is followed by the first, so a gap between them would click.
    EXPECT_LT(std::abs(samples.front() - samples.back()), 0.03f) << NameOf(music);
    EXPECT_LT(Peak(samples), 0.5f) << NameOf(music);
  }
  EXPECT_GE(SoundNamed("BGM0")->Length(), 45);
  for (const auto effect : kEnumValues<SoundManager::SE_Sound>) {
    if (effect == SoundManager::SE_Sound::NONE) continue;
    const std::vector<float>& samples = SoundNamed(NameOf(effect))->samples;
    EXPECT_NEAR(Peak(samples), 0.4f, 0.2f) << NameOf(effect);
    EXPECT_LT(std::abs(samples.back()), 0.01f) << NameOf(effect);
  }
}

}  // namespace
