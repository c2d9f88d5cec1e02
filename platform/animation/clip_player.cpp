/*
 * Advances the current clip and, during a cross-fade, lays it over the one it replaces. The fading
 * clip is applied first at full weight and the current one then pulls the objects on from there,
 * so the order of the two matters.
 */
#include "platform/animation/clip_player.h"

void ClipPlayer::AddClip(std::string name, std::shared_ptr<const Clip> clip) {
  if (clips_.empty()) defaultClip_ = name;
  clips_[std::move(name)] = std::move(clip);
}

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
  if (Playing(name)) return;
  const auto entry = clips_.find(name);
  if (entry == clips_.end()) return Log::Warning("{} has no clip \"{}\"", Owner().Name(), name);
  fading_ = std::exchange(current_, {entry->second});
  name_ = name;
  fadeLength_ = seconds;
  fadeTime_ = 0;
}

void ClipPlayer::Stop() { current_.clip = fading_.clip = nullptr; }

void ClipPlayer::OnStart() {
  if (playsAtStart && !Playing()) Play();
}

void ClipPlayer::Animate() {
  if (!Playing()) return;
  const float seconds = Time::Delta() * speed;

  // Fades ignore `speed`; a fade of length 0 has weight 1 at once, without a division by 0.
  fadeTime_ += Time::Delta();
  const float weight = fadeTime_ < fadeLength_ ? Smooth(fadeTime_ / fadeLength_) : 1;
  if (weight >= 1) fading_.clip = nullptr;
  if (fading_.clip) {
    fading_.progress += seconds / fading_.clip->Length();
    targets_.Apply(Owner(), *fading_.clip, fading_.progress, 1);
  }

  // This copy keeps the clip alive after Stop(), so the events of the last step still go out.
  const Playback before = current_;
  const Clip& clip = *before.clip;
  const float progress = current_.progress += seconds / clip.Length();
  targets_.Apply(Owner(), clip, progress, weight);
  if (!clip.Loops() && progress > 1 && weight >= 1) Stop();
  SendClipEvents(Owner(), clip, before.progress, progress);
}
