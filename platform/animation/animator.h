#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/animation/animation.h"
#include "platform/animation/layer_player.h"
#include "platform/animation/skeleton.h"
#include "platform/animation/track_targets.h"

class Renderer;

/// Runs a controller's states on a figure. Clip events arrive as messages on this object alone,
/// and so do the hooks OnAnimatorMove (every update) and OnAnimatorIk (whenever it is posed).
///
/// States, events and root motion advance whether or not the figure is seen; its bones move only
/// if it is. A disabled animator keeps its state and accepts cross-fades.
class Animator : public Animated {
 public:
  // Written by the animator from how its object really moves, so that gaits never slide.
  static constexpr ParameterName kPace = "Pace";        // m/s over the ground, at life size
  static constexpr ParameterName kHeading = "Heading";  // degrees from straight ahead

  float speed = 1;
  /// Moves the object by its clips' travel, unless a component here overrides OnAnimatorMove.
  bool applyRootMotion = false;
  /// Advances in physics steps instead of frames.
  bool animatePhysics = false;
  /// Moves the bones even when no camera sees the figure.
  bool alwaysPose = false;
  /// Off, kPace and kHeading are parameters like any other: for a figure that walks on the spot.
  bool measuresPace = true;

  Animator() : Animated(Step::kClips) {}

  /// Parameters are kept, and so is each layer's state if the new controller has it too.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

  // Any name can be set, whether or not the controller reads it.
  void SetFloat(ParameterName name, float value) { parameters_.Set(name, value); }
  /// Called every frame, this takes the parameter to `value` over about `dampSeconds`.
  void SetFloat(ParameterName name, float value, float dampSeconds);
  float GetFloat(ParameterName name) const { return parameters_.Get(name); }
  void SetBool(ParameterName name, bool value) { parameters_.Set(name, value ? 1 : 0); }
  bool GetBool(ParameterName name) const { return parameters_.Get(name) > 0.5f; }
  /// Stays set until a transition uses it.
  void SetTrigger(ParameterName name) { SetBool(name, true); }

  /// The state is the current one at once, and starts from its beginning. An unknown state is
  /// logged; without a controller nothing happens.
  void CrossFade(std::string_view state, float seconds, int layer = 0);
  void Play(std::string_view state, int layer = 0, float progress = 0);
  bool HasState(std::string_view state, int layer = 0) const;
  /// Empty for a layer that does not exist.
  std::string_view StateName(int layer = 0) const;
  bool InState(std::string_view state, int layer = 0) const { return StateName(layer) == state; }
  /// How many times the current state has played, with the fraction of the present round.
  float StateProgress(int layer = 0) const;

  void SetLayerWeight(int layer, float weight);
  float LayerWeight(int layer) const;

  /// Null for a bone that the figure lacks.
  Ref<Object> BoneObject(Bone bone) { return Bones()[bone]; }
  const Skeleton& Bones();
  /// Finds the bones and renderers again after the hierarchy has changed.
  void Rebind();
  /// Brings the bones up to date at once, seen or not.
  void PoseNow();
  bool PosedThisFrame() const { return posedFrame_ == Time::FrameCount(); }
  /// Eases from wherever the bones are now into the animation, as after a fall.
  void BlendFromBones(float seconds);

  // For OnAnimatorMove: where this update's root motion would take the object.
  Vec3 DeltaPosition() const { return deltaPosition_; }
  Vec3 RootPosition() const { return Owner().Position() + deltaPosition_; }
  Quat RootRotation() const { return Owner().Rotation(); }

  // For OnAnimatorIk. Every pass begins with all weights at 0.
  void SetIkGoal(Limb limb, const IkGoal& goal) { goals_[IndexOf(limb)] = goal; }
  /// At the pose of `target`, with one weight for position and rotation.
  void SetIkGoal(Limb limb, const Object& target, float weight = 1);
  const IkGoal& GetIkGoal(Limb limb) const { return goals_[IndexOf(limb)]; }
  void SetLookGoal(const LookGoal& goal) { look_ = goal; }
  const LookGoal& GetLookGoal() const { return look_; }

  /// Called every frame, this eases the head part of the way to a point; it eases back by itself.
  void Glance(Vec3 point, float weight);

  void OnEnabled() override;
  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  static constexpr IkGoal kNoGoal{.positionWeight = 0, .rotationWeight = 0};

  void Animate() override;
  void Update();
  void MeasurePace();
  void AdvanceLayer(size_t layer, float seconds);
  void Enter(int layer, std::string_view state, float fadeSeconds, float progress);
  float Stagger(const AnimatorState& state) const;
  void Announce(const AnimatorState* left, const AnimatorState* entered);
  void MoveRoot();
  bool Seen();
  void RunIkPass();
  const LayerPlayer* FindLayer(int layer) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<LayerPlayer> layers_;
  Parameters parameters_;

  Skeleton skeleton_;
  TrackTargets targets_;
  std::vector<Ref<Renderer>> renderers_;
  bool bound_ = false;
  bool poseDue_ = true;
  int posedFrame_ = -1;

  std::optional<Vec3> lastPosition_;
  Vec3 lastVelocity_;
  Vec3 velocity_;  // smoothed
  Vec3 deltaPosition_;

  Pose startPose_;
  float startPoseShare_ = 0;
  float startPoseRate_ = 0;  // per second

  std::array<IkGoal, 4> goals_{kNoGoal, kNoGoal, kNoGoal, kNoGoal};
  LookGoal look_{.weight = 0};
  LookGoal glance_{.weight = 0, .clamp = 0.6f};
  float wantedGlance_ = 0;
};

/// False while the figure's animator leaves its bones alone, when correcting them would pile up.
inline bool FreshlyPosed(const Object& figure) {
  const Ref<Animator> animator = figure.Get<Animator>();
  return !animator || animator->PosedThisFrame();
}
