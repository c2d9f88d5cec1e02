#include "platform/animation/layer_player.h"

#include <algorithm>
#include <span>

#include "platform/animation/track_targets.h"

namespace {

/// The clips that a motion comes to under the present parameters.
class ClipMix {
 public:
  struct Part {
    const Clip* clip;
    float weight;
  };

  ClipMix(const Motion& motion, const Parameters& parameters) { Add(motion, parameters, 1); }

  std::span<const Part> Parts() const { return {parts_.data(), count_}; }
  bool Empty() const { return count_ == 0; }
  const Clip* Leader() const {
    return Empty() ? nullptr : std::ranges::max(Parts(), {}, &Part::weight).clip;
  }

  /// An empty state counts as one second long.
  float Length() const {
    float length = 0;
    for (const Part& part : Parts()) length += part.clip->Length() * part.weight;
    return Empty() ? 1 : length;
  }

  Pose PoseAt(float progress) const {
    Pose pose = parts_[0].clip->PoseAt(progress);
    float total = parts_[0].weight;
    for (const Part& part : Parts().subspan(1)) {
      total += part.weight;
      pose.BlendTowards(part.clip->PoseAt(progress), part.weight / total);
    }
    return pose;
  }

 private:
  void Add(const Motion& motion, const Parameters& parameters, float weight) {
    if (weight < 1e-3f) return;
    if (motion.clip && count_ < parts_.size()) parts_[count_++] = {motion.clip.get(), weight};
    if (motion.stops.empty()) return;

    const float value = parameters.Get(motion.parameter);
    const auto next = std::ranges::upper_bound(motion.stops, value, {}, &Motion::Stop::value);
    if (next == motion.stops.begin()) return Add(next->motion, parameters, weight);
    const Motion::Stop& before = *(next - 1);
    if (next == motion.stops.end()) return Add(before.motion, parameters, weight);
    const float share = InverseLerp(before.value, next->value, value);
    Add(before.motion, parameters, weight * (1 - share));
    Add(next->motion, parameters, weight * share);
  }

  std::array<Part, 8> parts_;
  size_t count_ = 0;
};

bool Holds(const Condition& condition, const Parameters& parameters) {
  const float value = parameters.Get(condition.parameter);
  return condition.test == Condition::Test::kBelow ? value < condition.limit
                                                   : value > condition.limit;
}

/// Gives `action` a share of the hips and legs of `walk`, and keeps its chest facing as it did.
void BorrowLegs(Pose& action, const Pose& walk, float share) {
  static const BoneMask legs = [] {
    BoneMask mask = BonesFrom(Bone::Spine);
    for (float& weight : mask) weight = 1 - weight;
    return mask;
  }();
  const Quat spine = action.RotationOf(Bone::Spine);
  action.BlendTowards(walk, share, legs);
  action[Bone::Spine] = Inverse(action[Bone::Hips]) * spine;
}

/// The hips and the tops of the thighs, with a skirt's flare, in the frame of the hips: how far
/// inside a point lies, below 1, and the way out.
struct Hipline {
  static constexpr float kHalfWidth = 0.17f, kFront = 0.12f, kBack = 0.14f;  // metres
  static constexpr float kLowest = -0.28f, kHighest = 0.15f;

  static float Depth(Vec3 point) {
    if (point.y < kLowest || point.y > kHighest) return 1;
    const float x = point.x / kHalfWidth, z = point.z / (point.z < 0 ? kBack : kFront);
    return x * x + z * z;
  }
  static Vec3 Out(Vec3 point) {
    const float depth = point.z < 0 ? kBack : kFront;
    return Normalized(Vec3(point.x / (kHalfWidth * kHalfWidth), 0, point.z / (depth * depth)));
  }
};

/// Swings an arm about its shoulder, just as far as its fingertips need to come out of the hips the
/// nearest way, and no further than `most` degrees.
void ClearHips(Pose& pose, Bone shoulder, Bone upperArm, Bone fingers, float most) {
  constexpr float kStep = 2;  // degrees
  const Vec3 fingertips{0, -0.05f, 0};
  const Quat hips = pose.RotationOf(Bone::Hips);
  const auto inHips = [&](Vec3 point) { return Inverse(hips) * (point - pose.hips); };
  const auto tip = [&] {
    return inHips(pose.PositionOf(fingers) + pose.RotationOf(fingers) * fingertips);
  };
  const Vec3 start = tip();
  if (Hipline::Depth(start) >= 1) return;
  const Vec3 axis = Cross(start - inHips(pose.PositionOf(upperArm)), Hipline::Out(start));
  if (LengthSquared(axis) < 1e-8f) return;
  const Quat above = pose.RotationOf(shoulder);
  const Quat worn = pose[upperArm];
  for (float angle = kStep; angle <= most; angle += kStep) {
    const Quat swing = hips * AngleAxis(angle, axis) * Inverse(hips);
    pose[upperArm] = Inverse(above) * swing * above * worn;
    if (Hipline::Depth(tip()) >= 1) return;
  }
}

/// Cross-fades `pose` towards `newer`, by `fade` from 0 to 1. Each joint turns the shortest way,
/// which can take a hand through the hips, as from behind the back to the front: such a hand goes
/// round them, with its arm swung out for the moment it needs and never at either end.
void FadeTowards(Pose& pose, const Pose& newer, float fade) {
  constexpr float kMostSwing = 50;  // degrees, halfway through a fade
  const float share = Smooth(fade);
  pose.BlendTowards(newer, share);
  const float most = kMostSwing * std::min(1.0f, 4 * std::min(share, 1 - share));
  if (most < 1) return;
  ClearHips(pose, Bone::LeftShoulder, Bone::LeftUpperArm, Bone::LeftFingers, most);
  ClearHips(pose, Bone::RightShoulder, Bone::RightUpperArm, Bone::RightFingers, most);
}

}  // namespace

LayerPlayer::LayerPlayer(const AnimatorLayer& layer) : weight(layer.weight), layer_(&layer) {
  if (!layer.states.empty()) Enter(layer.states.front(), 0, 0);
}

void LayerPlayer::Enter(const AnimatorState& state, float fadeSeconds, float progress) {
  if (fadeSeconds <= 0 || count_ == 0) {
    playbacks_[0] = {&state, progress};
    count_ = 1;
    return;
  }
  if (count_ == std::ssize(playbacks_)) DropOldest(1);
  playbacks_[count_++] = {&state, progress, 0, 1 / fadeSeconds};
}

void LayerPlayer::DropOldest(int count) {
  std::shift_left(playbacks_.begin(), playbacks_.begin() + count_, count);
  count_ -= count;
  playbacks_[0].fade = 1;
}

const Transition* LayerPlayer::TakeTransition(Parameters& parameters) const {
  const auto holds = [&](const Condition& condition) { return Holds(condition, parameters); };
  for (const Transition& transition : Current().state->transitions) {
    if (Current().progress < transition.after) continue;
    if (!std::ranges::all_of(transition.conditions, holds)) continue;
    for (const Condition& condition : transition.conditions) {
      if (condition.test == Condition::Test::kTrigger) parameters.Set(condition.parameter, 0);
    }
    return &transition;
  }
  return nullptr;
}

LayerPlayer::Stretch LayerPlayer::Advance(float seconds, const Parameters& parameters) {
  Stretch stretch;
  int covering = 0;
  for (int i = 0; i < count_; ++i) {
    Playback& playback = playbacks_[i];
    const AnimatorState& state = *playback.state;
    const ClipMix mix(state.motion, parameters);
    const float speed = state.speed ? parameters.Get(*state.speed) : 1;
    stretch = {mix.Leader(), playback.progress, playback.progress + seconds * speed / mix.Length()};
    playback.progress = stretch.to;
    playback.fade = Clamp01(playback.fade + std::abs(seconds) * playback.fadeRate);
    if (playback.fade >= 1) covering = i;
  }
  if (covering > 0) DropOldest(covering);
  return stretch;
}

void LayerPlayer::LayOver(Pose& pose, const Parameters& parameters, float walking) const {
  if (weight <= 0 || count_ == 0 || Resting()) return;
  const auto show = [&](const Playback& playback, Pose& base) {
    const ClipMix mix(playback.state->motion, parameters);
    if (mix.Empty() || !mix.Leader()->IsHumanoid()) return;
    const AnimatorState& state = *playback.state;
    Pose own = mix.PoseAt(playback.progress);
    if (state.walksAlong && walking > 0) BorrowLegs(own, base, walking);
    base.BlendTowards(own, weight, state.mask ? *state.mask : layer_->mask);
  };
  if (count_ == 1) return show(playbacks_[0], pose);

  const Pose below = pose;
  show(playbacks_[0], pose);
  for (int i = 1; i < count_; ++i) {
    Pose newer = below;
    show(playbacks_[i], newer);
    FadeTowards(pose, newer, playbacks_[i].fade);
  }
}

void LayerPlayer::MoveObjects(Object& root, TrackTargets& targets,
                              const Parameters& parameters) const {
  if (weight <= 0) return;
  for (int i = 0; i < count_; ++i) {
    const Playback& playback = playbacks_[i];
    const ClipMix mix(playback.state->motion, parameters);
    float total = 0;
    for (const ClipMix::Part& part : mix.Parts()) {
      total += part.weight;
      const float share = weight * Smooth(playback.fade) * part.weight / total;
      targets.Apply(root, *part.clip, playback.progress, share);
    }
  }
}
