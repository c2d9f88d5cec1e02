#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/animation.h"
#include "platform/animation/clip.h"
#include "platform/animation/track_targets.h"

/// Plays one clip at a time on plain objects: a door, a seesaw, the rig of a horse.
class ClipPlayer : public Animated {
 public:
  /// Plays the default clip when the component starts.
  bool playsAtStart = false;
  float speed = 1;

  ClipPlayer() : Animated(Step::kClips) {}

  /// The first clip added is the default one.
  void AddClip(std::string name, std::shared_ptr<const Clip> clip);

  /// A clip that is already playing goes on; any other starts from its beginning.
  void Play() { Play(defaultClip_); }
  void Play(std::string_view name) { CrossFade(name, 0); }
  void CrossFade(std::string_view name, float seconds);
  /// The objects stay as they are.
  void Stop();

  /// False again once a clip that does not loop has ended.
  bool Playing() const { return current_.clip != nullptr; }
  bool Playing(std::string_view name) const { return Playing() && name == name_; }
  /// How many times the clip has played, with the fraction of the present round.
  float Progress() const { return current_.progress; }

  void OnStart() override;

 private:
  struct Playback {
    std::shared_ptr<const Clip> clip;
    float progress = 0;
  };

  void Animate() override;

  std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips_;
  std::string defaultClip_;
  std::string name_;
  Playback current_;
  Playback fading_;
  float fadeLength_ = 0;
  float fadeTime_ = 0;
  TrackTargets targets_;
};
