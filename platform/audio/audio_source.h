#pragma once

#include <memory>
#include <vector>

#include "platform/scene/object.h"

/// Samples from -1 to 1, in one channel.
struct AudioClip {
  int sampleRate = 32000;
  std::vector<float> samples;

  /// The mixer's own copy, made when the clip is first heard.
  mutable Transient<std::shared_ptr<struct DeviceClip>> device;

  float Length() const { return static_cast<float>(samples.size()) / sampleRate; }
};

/// Plays one clip at a time, and any number of one-shots over it. What counts as playing follows
/// game time, so the game runs the same with and without a sound device.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;
  /// Metres at which it has faded to nothing; 0 is heard alike everywhere.
  float range = 0;

  /// From the beginning, cutting off what it was playing. Without a clip it only stops.
  void Play();
  void Stop();
  bool IsPlaying() const;
  void PlayOneShot(std::shared_ptr<AudioClip> shot, float loudness = 1);

  void OnEnabled() override;
  void OnDisabled() override;
};

/// Sounds are heard from the listener that was enabled last.
class AudioListener : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
};
