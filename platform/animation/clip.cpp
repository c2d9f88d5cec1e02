/*
 * Builds clips through chained setters and samples them by progress. SecondsAt maps progress to
 * clip time for both poses and travel, so looping and clamping are decided there.
 */
#include "platform/animation/clip.h"

#include <algorithm>

namespace {

Channel KeyedChannel(std::vector<ChannelKey> keys, float (*ease)(float)) {
  return [keys = std::move(keys), ease](float seconds) {
    if (keys.empty()) return Vec3();
    // The keys must be in order of time. Before the first and after the last key the value holds;
    // of two keys at the same time, the later one counts from that moment on.
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &ChannelKey::time);
    if (next == keys.begin()) return next->value;
    if (next == keys.end()) return keys.back().value;
    const ChannelKey& from = *(next - 1);
    return Lerp(from.value, next->value, ease(InverseLerp(from.time, next->time, seconds)));
  };
}

}  // namespace

Channel EasedKeys(std::vector<ChannelKey> keys) { return KeyedChannel(std::move(keys), Smooth); }

Channel LinearKeys(std::vector<ChannelKey> keys) { return KeyedChannel(std::move(keys), Clamp01); }

Clip& Clip::Move(std::string object, Channel localPosition) {
  tracks_.push_back({std::move(object), Track::Property::kPosition, std::move(localPosition)});
  return *this;
}

Clip& Clip::Turn(std::string object, Channel localEuler) {
  tracks_.push_back({std::move(object), Track::Property::kEuler, std::move(localEuler)});
  return *this;
}

Clip& Clip::Scale(std::string object, Channel localScale) {
  tracks_.push_back({std::move(object), Track::Property::kScale, std::move(localScale)});
  return *this;
}

Clip& Clip::Bake(int steps, const std::function<Pose(float)>& poseAt) {
  poses_.clear();
  poses_.reserve(steps + 1);
  // Taken apart from the loop, so that 0 steps gives one pose without dividing by zero.
  poses_.push_back(poseAt(0));
  for (int step = 1; step <= steps; ++step) poses_.push_back(poseAt(length_ * step / steps));
  return *this;
}

Clip& Clip::Travel(Channel offset) {
  travel_ = std::move(offset);
  return *this;
}

Clip& Clip::Send(float time, std::string name, std::string argument) {
  // Keeps the events sorted by time, and those at the same time in the order of the calls.
  const auto place = std::ranges::upper_bound(events_, time, {}, &Event::time);
  events_.insert(place, {time, std::move(name), std::move(argument)});
  return *this;
}

float Clip::SecondsAt(float progress) const {
  return length_ * (Loops() ? progress - std::floor(progress) : Clamp01(progress));
}

Pose Clip::PoseAt(float progress) const {
  if (poses_.size() < 2) return poses_.empty() ? Pose() : poses_.front();
  const float place = SecondsAt(progress) / length_ * static_cast<float>(poses_.size() - 1);
  // The cap leaves a following pose to blend with: at the end of a clip of 5 poses, place 4
  // becomes index 3 with a full blend to pose 4.
  const size_t index = std::min(static_cast<size_t>(place), poses_.size() - 2);
  Pose pose = poses_[index];
  pose.BlendTowards(poses_[index + 1], place - static_cast<float>(index));
  return pose;
}

Vec3 Clip::TravelAt(float progress) const {
  if (!travel_) return {};
  const float rounds = Loops() ? std::floor(progress) : 0;
  // Adds whole rounds, so that travel keeps growing across the seam of a loop: at 1.5 m per round,
  // progress 2.5 gives 3 m plus the way made by mid-clip.
  return travel_(length_) * rounds + travel_(SecondsAt(progress));
}

bool Clip::Passes(const Event& event, float from, float to) const {
  float moment = event.time / length_;
  // Moves the event to its first occurrence at or after `from`: one at 0.2, asked for 1.9 to 2.3,
  // becomes 2.2 and passes. The open end keeps adjoining spans from both counting it.
  if (Loops()) moment += std::ceil(from - moment);
  return from <= moment && moment < to;
}
