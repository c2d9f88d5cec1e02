/*
 * Builds the layer that moves the whole body: standing, walking, swimming, flying, falling and
 * landing. Three nested lists of modes, each extending the one before, decide what may interrupt
 * what. Ordinary states yield to the full list, a fall to the middle one and a jump only to the
 * shortest. Jumps, getting up and being carried have no transition leading to them here and are
 * started from outside.
 */
#include "content/clips/moves/moves.h"
#include "content/clips/states/layers.h"
#include "platform/animation/animator.h"

namespace clips {
namespace {

// Keeps the modes of `first` ahead, which gives them priority over those of `second`.
std::vector<Mode> Joined(std::vector<Mode> first, const std::vector<Mode>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

/// A body that has been knocked down keeps nothing of what it was doing.
void DropActions(Animator& animator) {
  // Starts at 1 because the state being entered plays on layer 0. Layers without a None state are
  // passed over.
  for (int layer = 1; layer < std::ssize(animator.Controller()->layers); ++layer) {
    if (animator.HasState("None", layer)) animator.Play("None", layer);
  }
}

}  // namespace

AnimatorLayer LocomotionLayer(const Bearing& bearing) {
  const std::vector<Mode> aloft = {{"Cycle", Condition::On("IsVehicle")},
                                   {"FlyUp", Condition::On("IsFlyUp"), 0.3f},
                                   {"Fly", Condition::On("IsFlyFoward"), 0.4f},
                                   {"FlyDown", Condition::On("IsFlyDown"), 0.4f}};
  const std::vector<Mode> offFoot =
      Joined(aloft, {{"Swim", Condition::On("IsSwim"), 0.35f},
                     {"Fall", Condition::Above("GroundDistance", 0.55f), 0.3f}});
  const std::vector<Mode> busy =
      Joined(offFoot, {{"Crouch", Condition::On("IsCrouching")},
                       {"Strafe", Condition::On("IsStrafing")},
                       {"Move", Condition::Above(Animator::kPace, 0.15f), 0.12f}});

  AnimatorLayer layer;
  layer.Add("Idle", Idling(bearing)).staggered = true;
  layer.Add("Move", Walking(bearing));
  layer.Add("Strafe", Strafing(bearing));
  layer.Add("Crouch", {Animator::kPace, {{0.1f, Crouching()}, {0.5f, Sneaking(bearing)}}});
  layer.Add("Swim", Swimming());
  layer.Add("FlyUp", Hovering(1));
  layer.Add("FlyDown", Hovering(-1));
  layer.Add("Fly", Flying());
  layer.Add("Cycle", Cycling());
  // Runs before Fall, Land and the jumps are added, as those need rules of their own.
  for (AnimatorState& state : layer.states) Choose(state, busy, "Idle");

  AnimatorState& fall = layer.Add("Fall", Falling());
  Choose(fall, offFoot, nullptr);
  // A fall begins above 0.55 but lands below 0.5, so a distance of 0.52 starts neither and the two
  // states do not flicker.
  fall.To("Land", 0.06f, {Condition::On("IsGrounded"), Condition::Below("GroundDistance", 0.5f)});
  AnimatorState& land = layer.Add("Land", Landing());
  // Somebody landing at a pace of 0.5 moves on after a tenth of the clip, while one who stands
  // still plays it to 0.85.
  Choose(land, busy, nullptr, 0.1f);
  land.Then("Idle", 0.15f, 0.85f);

  for (const auto& [name, clip] : {std::pair("Jump", Jump()), std::pair("JumpMove", Leap())}) {
    AnimatorState& jump = layer.Add(name, clip);
    Choose(jump, aloft, nullptr);
    // The ground counts only after 0.4 of the clip, since it may still be underfoot at take-off.
    // With no ground by the end, the jump turns into a fall.
    jump.Then("Land", 0.06f, 0.4f, {Condition::On("IsGrounded")}).Then("Fall", 0.25f);
  }

  AnimatorState& getUp = layer.Add("GetUp", GetUp()).Then("Idle", 0.2f, 0.95f);
  getUp.needsBones = true;
  getUp.behaviours = {OnEntry(DropActions)};
  layer.Add("RagdollCarry", CarriedOnShoulder()).behaviours = getUp.behaviours;
  return layer;
}

}  // namespace clips
