/*
 * Assembles the layered controller of the townsfolk and the small one of a biker. The first layer
 * depends on the bearing of the person, while the others are built once and copied into each
 * controller. Action, fighting, flag, carrying and pose layers start from an empty None state,
 * which stands for doing nothing there and is what the other states return to. Behaviours attached
 * to states report back to the game when a state is entered or left.
 */
#include "avatar/pose/setup_pose.h"
#include "combat/guns/straf_movement.h"
#include "combat/melee/end_attack.h"
#include "content/clips/controllers.h"
#include "content/clips/moves/moves.h"
#include "content/clips/poses/poses.h"
#include "content/clips/states/layers.h"
#include "platform/animation/animator.h"

namespace clips {
namespace {

// The values are positions in the controller's list of layers. The numbers skipped, such as 6,
// still get a layer, which stays empty.
enum class Slot {
  kLocomotion = 0,
  kNpcAction = 1,
  kFighting = 2,
  kFlags = 3,
  kPlayerAction = 4,
  kNpcPose = 5,
  kCarrying = 7,
  kPlayerPose = 12,
};

// None has to come first, as the builders below reach it through `states.front()`.
AnimatorLayer EmptyLayer() {
  AnimatorLayer layer;
  layer.Add("None");
  return layer;
}

/// Has an NPC rise from ducking, on a layer that the rules can watch.
class RiseAfterDucking : public StateBehaviour {
 public:
  // Rising plays on the player's action layer whichever action layer was ducking, and only while
  // the NPC's one is at None, so another action there is not accompanied by it.
  void OnStateExit(Animator& animator, const AnimatorState&) const override {
    if (animator.InState("None", IndexOf(Slot::kNpcAction))) {
      animator.Play("Ducking", IndexOf(Slot::kPlayerAction));
    }
  }
};

// Compares whole names, so a new chair state has to be listed here to count as seated. IsSitB does
// not count.
bool IsOnChair(std::string_view state) {
  return state == "IsSit" || state == "IsSitC" || state == "IsTyping" || state == "IsSitEat";
}

AnimatorLayer ActionLayer() {
  AnimatorLayer layer = EmptyLayer();
  AddStays(layer);
  AddGestures(layer);
  AddFeats(layer);
  AddSeats(layer);
  layer.Add("IsHit", Flinch()).Then("None", 0.15f, 0.8f).walksAlong = true;
  layer.Add("IsSwim", Swimming());
  layer.Add("IsAttack", Guarding());
  layer.Add("Ducking", RisingFromDuck()).Then("None", 0.15f, 0.9f);

  // Comes after all the states are added, so that none misses its behaviours.
  for (AnimatorState& state : layer.states) {
    if (state.name == "None") state.behaviours.push_back(std::make_shared<EndAttack>());
    if (state.name == "IsDucking") state.behaviours.push_back(std::make_shared<RiseAfterDucking>());
    // Eating leaves the seated flag as it is: IsSit sets it, IsEat after that keeps it, and None
    // clears it.
    if (state.name == "IsEat") continue;
    state.behaviours.push_back(OnEntry([seated = IsOnChair(state.name)](Animator& animator) {
      animator.SetBool(kSeated, seated);
    }));
  }
  return layer;
}

/// Added after the blows, so that each hold can be left for any of them.
void AddHolds(AnimatorLayer& layer) {
  // A copy, because the holds are added to None's own transitions at the end.
  const std::vector<Transition> blows = layer.states.front().transitions;
  // With both Paired and Armed on, Paired is taken. When it lapses while Armed is still on, the
  // hold passes straight to Armed without going through None.
  const std::vector<Mode> holds = {{"Shouldering", Condition::On(controllers::kShouldering)},
                                   {"Paired", Condition::On(controllers::kPaired)},
                                   {"Armed", Condition::On(controllers::kArmed)}};
  const auto add = [&](const char* name, ClipPtr clip, const BoneMask& mask) {
    AnimatorState& hold = layer.Add(name, std::move(clip));
    hold.mask = mask;
    // Replaces the whole list, so it must precede Choose. Blows are thereby tried before any
    // change of hold.
    hold.transitions = blows;
    Choose(hold, holds, "None");
  };
  BoneMask bothHands = BonesFrom(Bone::RightHand);
  for (const Bone bone : {Bone::LeftHand, Bone::LeftFingers}) bothHands[IndexOf(bone)] = 1;
  add("Shouldering", Shouldering(), BonesFrom(Bone::RightShoulder));
  add("Paired", HoldingLow(), bothHands);
  add("Armed", HoldingLow(), BonesFrom(Bone::RightHand));
  Choose(layer.states.front(), holds, nullptr);
}

AnimatorLayer FightingLayer() {
  AnimatorLayer layer = EmptyLayer();
  AnimatorState& none = layer.states.front();
  none.behaviours = {std::make_shared<EndAttack>()};
  AddBlows(layer);
  AddHolds(layer);

  // Added after the holds have copied None's transitions, so a hold reaches the rifle only by way
  // of None.
  none.To("IsRifle", 0.2f, {Condition::On("IsRifle")});
  for (const auto& [name, clip] :
       {std::pair("IsRifle", RifleReady()), std::pair("IsShoot", RifleFiring())}) {
    // Tried before the choice between ready and firing, so putting the rifle away also ends the
    // firing.
    AnimatorState& state = layer.Add(name, clip).To("None", 0.2f, {Condition::Off("IsRifle")});
    Choose(state, {{"IsShoot", Condition::On("IsShoot"), 0.08f}}, "IsRifle");
    state.behaviours = {std::make_shared<StrafMovement>()};
    state.walksAlong = state.needsBones = true;
  }
  return layer;
}

/// States that last as long as the flag of their name.
AnimatorLayer FlagLayer(const AnimatorLayer& actions) {
  AnimatorLayer layer = EmptyLayer();
  // Borrows the seat motions, so `actions` must already contain all three names.
  for (const char* seat : {"IsSit", "IsSitB", "IsSitC"})
    layer.Add(seat, actions.Find(seat)->motion);
  layer.Add("IsMorasu", Flustered()).walksAlong = true;
  for (AnimatorState& state : layer.states) {
    if (state.name == "None") continue;
    // One flag state reaches another only through None. If IsSit and IsSitC are both on there,
    // IsSit wins by being added first.
    layer.states.front().To(state.name, 0.3f, {Condition::On(state.name)});
    state.To("None", 0.3f, {Condition::Off(state.name)});
  }
  return layer;
}

// The states have no transitions, so both starting and ending them is up to the caller. IsCarry
// leaves the left arm to the other layers.
AnimatorLayer CarryingLayer() {
  AnimatorLayer layer = EmptyLayer();
  layer.Add("IsDakko", CarryingInArms()).mask = BonesFrom(Bone::Chest);
  BoneMask steadying = BonesFrom(Bone::RightShoulder);
  for (const Bone bone : {Bone::Chest, Bone::Neck}) steadying[IndexOf(bone)] = 1;
  layer.Add("IsCarry", CarryingOnShoulder()).mask = steadying;
  return layer;
}

AnimatorLayer PoseLayer() {
  AnimatorLayer layer = EmptyLayer();
  AddPoses(layer);
  const auto leavePose = std::make_shared<LeavePose>();
  for (AnimatorState& state : layer.states) {
    // Assigned, not appended, so this replaces any behaviours the poses came with. All poses share
    // one instance.
    if (state.name != "None") state.behaviours = {leavePose};
  }
  return layer;
}

/// Every layer but the first, which is all that differs between people.
AnimatorController SharedLayers() {
  AnimatorController controller;
  // Sized up front by the highest slot, giving 13 layers, because `layer` hands out references
  // into the list.
  controller.layers.resize(IndexOf(Slot::kPlayerPose) + 1);
  const auto layer = [&](Slot slot) -> AnimatorLayer& { return controller.layers[IndexOf(slot)]; };
  layer(Slot::kNpcAction) = layer(Slot::kPlayerAction) = ActionLayer();
  layer(Slot::kFighting) = FightingLayer();
  // Reads the action layer, so that one must be filled first.
  layer(Slot::kFlags) = FlagLayer(layer(Slot::kNpcAction));
  layer(Slot::kCarrying) = CarryingLayer();
  layer(Slot::kNpcPose) = layer(Slot::kPlayerPose) = PoseLayer();

  controller.defaults.Set("AttackSpeed", 1);
  controller.defaults.Set("IsGrounded", 1);
  return controller;
}

}  // namespace

AnimatorController TownsfolkController(const Bearing& bearing) {
  // Built on the first call only. Each caller gets a copy, so setting its first layer leaves the
  // shared one untouched.
  static const AnimatorController shared = SharedLayers();
  AnimatorController controller = shared;
  controller.layers[IndexOf(Slot::kLocomotion)] = LocomotionLayer(bearing);
  return controller;
}

AnimatorController BikerController() {
  constexpr int kReverseLayer = 2;
  constexpr int kLowSpeedLayer = 3;
  AnimatorController controller;
  controller.layers.resize(4);
  controller.layers[0].Add("Ride", Biking());
  controller.layers[kReverseLayer].Add("Reverse", BikePaddling());
  // Has no influence on the pose until something raises the weight. Layer 1 is left without
  // states.
  controller.layers[kReverseLayer].weight = 0;
  controller.layers[kLowSpeedLayer].Add("Stopped", BikeStopped());
  return controller;
}

}  // namespace clips
