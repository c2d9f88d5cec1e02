/*
 * Advances the layers of a figure's controller and turns the result into root motion, events and
 * bone poses. Update runs once per physics step or once per frame, depending on `animatePhysics`:
 * it measures the pace, advances each layer and then moves the root. Animate follows every frame
 * and poses the bones if they are seen, forced or due. Behaviours, events and hooks can call back
 * into the animator and even swap its controller, so pointers into the layers are not used after
 * such calls.
 */
#include "platform/animation/animator.h"

#include "platform/render/renderer.h"

namespace {

constexpr float kPaceSmoothing = 0.05f;  // seconds
constexpr float kSuddenChange = 8;       // m/s within one frame: being put somewhere else
constexpr float kGlanceRate = 2.5f;      // weight per second

/// The share of the way to a goal that is made in one step, with a time constant of `seconds`.
float Approach(float seconds) { return seconds > 0 ? 1 - std::exp(-Time::Delta() / seconds) : 1; }

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // Held until the function ends, since the old layers' states live in the old controller and
  // Announce still reads them.
  const auto oldController = std::exchange(controller_, std::move(controller));
  const std::vector<LayerPlayer> oldLayers = std::exchange(layers_, {});
  if (controller_) {
    parameters_.FillFrom(controller_->defaults);
    for (const AnimatorLayer& layer : controller_->layers) layers_.emplace_back(layer);
  }
  for (size_t i = 0; i < oldLayers.size(); ++i) {
    const AnimatorState* state = oldLayers[i].State();
    const AnimatorState* same =
        state && i < layers_.size() ? layers_[i].Definition().Find(state->name) : nullptr;
    if (same) {
      // The state carries on where it was, so a walk at progress 2.4 continues at 2.4. No exit or
      // entry is announced, because for the behaviours nothing has changed.
      layers_[i].Enter(*same, 0, oldLayers[i].Progress());
    } else {
      Announce(state, nullptr);
    }
  }
}

void Animator::SetFloat(ParameterName name, float value, float dampSeconds) {
  // The step follows from the elapsed time, so the speed hardly depends on the frame rate: with
  // 0.1 s of damping, a frame of 1/60 s covers about 15% of the gap. With 0 the value is set at
  // once.
  SetFloat(name, Lerp(GetFloat(name), value, Approach(dampSeconds)));
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
  Enter(layer, state, seconds, 0);
}

void Animator::Play(std::string_view state, int layer, float progress) {
  Enter(layer, state, 0, progress);
}

// Without a controller there are no layers, so this one range check also covers that case for the
// callers.
const LayerPlayer* Animator::FindLayer(int layer) const {
  return layer >= 0 && layer < std::ssize(layers_) ? &layers_[layer] : nullptr;
}

bool Animator::HasState(std::string_view state, int layer) const {
  const LayerPlayer* player = FindLayer(layer);
  return player && player->Definition().Find(state);
}

std::string_view Animator::StateName(int layer) const {
  const LayerPlayer* player = FindLayer(layer);
  return player && player->State() ? player->State()->name : std::string_view();
}

float Animator::StateProgress(int layer) const {
  const LayerPlayer* player = FindLayer(layer);
  return player ? player->Progress() : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (FindLayer(layer)) layers_[layer].weight = Clamp01(weight);
}

float Animator::LayerWeight(int layer) const {
  const LayerPlayer* player = FindLayer(layer);
  return player ? player->weight : 0;
}

// Entering the state that is already current restarts it and announces both its exit and its
// entry.
void Animator::Enter(int layer, std::string_view state, float fadeSeconds, float progress) {
  if (!controller_) return;
  if (!HasState(state, layer)) {
    return Log::Warning("{} has no state \"{}\" on layer {}", Owner().Name(), state, layer);
  }
  LayerPlayer& player = layers_[layer];
  const AnimatorState* left = player.State();
  const AnimatorState& entered = *player.Definition().Find(state);
  player.Enter(entered, fadeSeconds, progress + Stagger(entered));
  poseDue_ = true;
  // Last, because a behaviour may swap the controller and so destroy the layer that `player`
  // refers to.
  Announce(left, player.State());
}

// Serial numbers 1, 2 and 3 give about 0.618, 0.236 and 0.854 of a round. The remainder keeps the
// product small enough for a float to hold its fraction well.
float Animator::Stagger(const AnimatorState& state) const {
  // Multiples of the golden ratio spread evenly, however many there are.
  return state.staggered ? Wrap(static_cast<float>(Serial() % 1009) * 0.618034f, 1) : 0;
}

void Animator::Announce(const AnimatorState* left, const AnimatorState* entered) {
  const auto keep = controller_;  // a behaviour may swap it
  if (left) {
    for (const auto& behaviour : left->behaviours) {
      Guarded(this, [&] { behaviour->OnStateExit(*this, *left); });
    }
  }
  if (entered) {
    for (const auto& behaviour : entered->behaviours) {
      Guarded(this, [&] { behaviour->OnStateEnter(*this, *entered); });
    }
  }
}

const Skeleton& Animator::Bones() {
  if (!skeleton_.Bound()) skeleton_.Bind(Owner());
  return skeleton_;
}

void Animator::Rebind() {
  skeleton_.Bind(Owner());
  targets_.Forget();
  renderers_.clear();
  for (const Ref<SkinnedRenderer>& skin : Owner().GetAllInChildren<SkinnedRenderer>(true)) {
    // Skins under a nested animator belong to that one and do not count for this figure's
    // visibility.
    if (skin->Owner().GetInParents<Animator>() == this) renderers_.push_back(skin);
  }
  bound_ = true;
}

// Stores the present pose with a full share, which Animate then lowers: over 0.5 s the rate is 2
// per second, so half the share is left after 0.25 s. A duration of 0 or less changes nothing and
// avoids the division.
void Animator::BlendFromBones(float seconds) {
  if (seconds <= 0) return;
  startPose_ = Bones().Read();
  startPoseShare_ = 1;
  startPoseRate_ = 1 / seconds;
}

void Animator::SetIkGoal(Limb limb, const Object& target, float weight) {
  SetIkGoal(limb, {target.Position(), target.Rotation(), weight, weight});
}

void Animator::Glance(Vec3 point, float weight) {
  // While the head is still turned, the point glides to its new place; from weight 0 it can jump
  // unseen. Animate clears the wanted weight each frame, which is why the call must be repeated.
  glance_.point = glance_.weight > 0 ? Lerp(glance_.point, point, Approach(0.1f)) : point;
  wantedGlance_ = weight;
}

void Animator::OnStart() {
  for (LayerPlayer& layer : layers_) {
    const AnimatorState* state = layer.State();
    // A controller's first states are not started through Enter, so they get their offset here. A
    // layer in the middle of a fade is left alone, as a restart would cut the fade off.
    if (state && state->staggered && !layer.Fading()) layer.Enter(*state, 0, Stagger(*state));
  }
}

void Animator::OnEnabled() {
  Animated::OnEnabled();
  // Forgets the old place, so that a move made while disabled does not count as speed.
  lastPosition_.reset();
  poseDue_ = true;
}

void Animator::OnPhysicsStep() {
  if (animatePhysics) Update();
}

void Animator::Animate() {
  if (!controller_) return;
  if (!animatePhysics) Update();

  glance_.weight = MoveTowards(glance_.weight, wantedGlance_, kGlanceRate * Time::Delta());
  wantedGlance_ = 0;
  startPoseShare_ = MoveTowards(startPoseShare_, 0, startPoseRate_ * Time::Delta());
  // An event may have handed the bones to the physics.
  if (Running() && (alwaysPose || poseDue_ || Seen())) PoseNow();
}

// The order matters: transitions read the pace just measured, and the layers add up the travel
// that MoveRoot then uses. The layer count is read anew each round because an event may change it.
void Animator::Update() {
  if (measuresPace) MeasurePace();
  deltaPosition_ = {};
  const auto keep = controller_;  // an event may swap it
  for (size_t i = 0; i < layers_.size(); ++i) AdvanceLayer(i, Time::Delta() * speed);
  MoveRoot();
}

void Animator::MeasurePace() {
  if (Time::Delta() <= 0) return;
  // Where it is drawn, since a body's own position stands still between physics steps.
  const Vec3 position = Owner().DrawnMatrix()[3];
  const Vec3 step = position - lastPosition_.value_or(position);
  const Vec3 velocity = Flat(step) / Time::Delta();
  if (!lastPosition_) velocity_ = {};
  // Compares unsmoothed velocities. A walker at 1.5 m/s put 5 m away within 1/60 s shows about 300
  // m/s for one frame; both the jump up and the drop back are skipped, and the smoothed pace
  // holds.
  if (Distance(velocity, std::exchange(lastVelocity_, velocity)) < kSuddenChange) {
    velocity_ = Lerp(velocity_, velocity, Approach(kPaceSmoothing));
  }
  lastPosition_ = position;

  const float pace = Length(velocity_) / std::max(Owner().Scale().y * skeleton_.Stature(), 0.01f);
  parameters_.Set(kPace, pace);
  // Near standstill the direction is mere noise, so the last heading stays.
  if (pace > 0.05f) parameters_.Set(kHeading, SignedAngle(Owner().Forward(), velocity_, kUp));
}

void Animator::AdvanceLayer(size_t layer, float seconds) {
  if (!layers_[layer].State()) return;
  if (const Transition* transition = layers_[layer].TakeTransition(parameters_)) {
    CrossFade(transition->target, transition->seconds, static_cast<int>(layer));
    // The cross-fade may have run a behaviour that installed a controller with fewer layers. For
    // the same reason `player` is fetched only afterwards.
    if (layer >= layers_.size()) return;
  }

  LayerPlayer& player = layers_[layer];
  if (player.Resting()) return;
  const bool wasFading = player.Fading();
  const auto [clip, from, to] = player.Advance(seconds, parameters_);
  // Even unseen, the bones arrive in each new state: colliders and bounds hang on them.
  if (player.State()->needsBones || wasFading != player.Fading()) poseDue_ = true;
  // A layer at weight 0 still advances through its states, but adds no travel and sends no events.
  if (!clip || player.weight <= 0) return;
  deltaPosition_ += clip->TravelAt(to) - clip->TravelAt(from);
  SendClipEvents(Owner(), *clip, from, to);
}

void Animator::MoveRoot() {
  Object& root = Owner();
  const bool travels = deltaPosition_ != Vec3();
  // Clip travel is in the root's own space. The world-space result is stored back for
  // DeltaPosition and RootPosition, which the hook reads.
  if (travels) deltaPosition_ = root.DirectionToWorld(deltaPosition_ * root.Scale());
  if (root.Wants(Hook::kAnimatorMove)) {
    root.Dispatch(Hook::kAnimatorMove, [](Component& component) {
      if (component.Running()) component.OnAnimatorMove();
    });
  } else if (applyRootMotion && travels) {
    root.Move(deltaPosition_);
  }
}

bool Animator::Seen() {
  // A destroyed renderer shows that the figure's parts have changed, so they are collected again.
  const auto gone = [](const Ref<Renderer>& renderer) { return !renderer; };
  if (!bound_ || std::ranges::any_of(renderers_, gone)) Rebind();
  // Without a skin there is no telling.
  return renderers_.empty() || std::ranges::any_of(renderers_, [](const Ref<Renderer>& renderer) {
           return renderer->Running() && renderer->Visible();
         });
}

void Animator::PoseNow() {
  if (!controller_) return;
  if (!bound_) Rebind();
  posedFrame_ = Time::FrameCount();
  poseDue_ = false;

  if (Bones().Bound()) {
    // Rises from 0 at a pace of 0.15 to 1 at 0.9, so states that walk along give up the legs
    // gradually.
    const float walking = Smooth(InverseLerp(0.15f, 0.9f, GetFloat(kPace)));
    Pose pose;
    for (const LayerPlayer& layer : layers_) layer.LayOver(pose, parameters_, walking);
    pose.BlendTowards(startPose_, Smooth(startPoseShare_));
    skeleton_.Write(pose);
    RunIkPass();
  } else {
    for (const LayerPlayer& layer : layers_) layer.MoveObjects(Owner(), targets_, parameters_);
  }
}

void Animator::RunIkPass() {
  // Goals last for one pass: a component that stops setting its goal in the hook releases the limb
  // at the next pose.
  goals_.fill(kNoGoal);
  look_.weight = 0;
  Owner().Dispatch(Hook::kAnimatorIk, [](Component& component) {
    if (component.Running()) component.OnAnimatorIk();
  });
  skeleton_.Look(glance_);
  skeleton_.Look(look_);
  for (const Limb limb : kEnumValues<Limb>) skeleton_.Reach(limb, GetIkGoal(limb));
}
