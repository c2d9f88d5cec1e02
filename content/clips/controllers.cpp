/*
 * Fills the Assets registry with the animator controllers and the hand-holding object, each under
 * a string key, and gives figures an animator that runs one of them. RegisterClips hands Assets a
 * builder for each key, and AddAnimator later asks for a controller by the same key, so
 * registration has to come first. The townspeople's keys lead to two shared controllers, while the
 * others have a builder of their own.
 */
#include "content/clips/controllers.h"

#include "avatar/network_player.h"
#include "content/clips/states/layers.h"
#include "platform/animation/animator.h"
#include "platform/assets/assets.h"
#include "platform/kits/ik/hand_holding.h"

namespace {

using ControllerPtr = std::shared_ptr<AnimatorController>;

/// Built once, however many keys lead to it.
template <const clips::Bearing& kBearing>
ControllerPtr Townsfolk() {
  // There is one static for each kBearing, so all keys of one bearing get the same object, and a
  // change to it shows under all of them.
  static const auto controller =
      std::make_shared<AnimatorController>(clips::TownsfolkController(kBearing));
  return controller;
}

void RegisterController(std::string key, AnimatorController (*build)()) {
  Assets::Register<AnimatorController>(
      std::move(key), [build] { return std::make_shared<AnimatorController>(build()); });
}

/// A model hand for a HandPoser, with its palm to the other's. `side` is 1 for a right hand.
Object& AddModelHand(Object& hands, Bone hand, Bone fingers, float side) {
  // X and Z both flip with `side`: the right wrist lies at (-0.03, 0.02, 0.018) and the left one
  // at (0.03, 0.02, -0.018), on opposite sides of the parent's origin.
  Object& wrist = hands.AddChild(NameOf(hand) + "Target", {-0.03f * side, 0.02f, 0.018f * side},
                                 Euler(0, 0, 18 * side) * Euler(0, -90, 0));
  wrist.AddChild(NameOf(fingers), kRestPose[IndexOf(fingers)].offset, Euler(0, 0, -80 * side));
  return wrist;
}

void BuildHandsTarget(Object& hands) {
  HandHolding& holding = hands.Add<HandHolding>();
  holding.rightHandTarget = AddModelHand(hands, Bone::RightHand, Bone::RightFingers, 1);
  holding.leftHandTarget = AddModelHand(hands, Bone::LeftHand, Bone::LeftFingers, -1);
  holding.SetEnabled(false);
}

}  // namespace

void RegisterClips() {
  using enum NetworkPlayer::CharaType;
  Assets::Register<AnimatorController>(controllers::kWoman, Townsfolk<clips::kLight>);
  for (const auto type : kEnumValues<NetworkPlayer::CharaType>) {
    if (type == AOI) continue;
    const bool sturdy = type == TAICHI || type == TORU || type == GOROU;
    for (const char* user : {"Player_", "NPC_"}) {
      // This is also what registers controllers::kMan: "Player_" with TAICHI gives exactly that
      // key, so the two spellings must stay the same.
      Assets::Register<AnimatorController>(
          user + NameOf(type) + "_OverrideController",
          sturdy ? Townsfolk<clips::kSturdy> : Townsfolk<clips::kLight>);
    }
  }
  RegisterController(controllers::kEnemy, clips::EnemyController);
  RegisterController(controllers::kThug, clips::ThugController);
  RegisterController(std::string("RiderAnim/") + controllers::kBikerName, clips::BikerController);
  Assets::RegisterObject(controllers::kHandsTarget, BuildHandsTarget);
}

Animator& AddAnimator(Object& figure, const char* controllerKey) {
  Animator& animator = figure.Add<Animator>();
  animator.SetController(Assets::Load<AnimatorController>(controllerKey));
  return animator;
}
