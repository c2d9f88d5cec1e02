/*
 * Builds a mannequin with a two-layer animator controller, runs frames and reads the pose back
 * from its bones; three tests for spring bones, clips and curves do without the fixture. Tests add
 * states through Base and Upper, then call Start, which builds the figure and gives it the shared
 * controller. Expected values rest on a frame of one thirtieth of a second, so 6 frames are half
 * of a 0.4 s fade.
 */
#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/curve.h"
#include "platform/kits/ik/aim_ik.h"
#include "platform/kits/ik/full_body_ik.h"
#include "platform/kits/spring_bone/spring_bone.h"
#include "platform/render/renderer.h"
#include "tests/support/mannequin.h"
#include "tests/support/stage.h"

namespace {

/// Holds the head and both upper legs turned by `yaw`.
std::shared_ptr<Clip> Turned(float yaw, Clip::Repeat repeat = Clip::Repeat::kLoop) {
  auto clip = std::make_shared<Clip>(1, repeat);
  clip->Bake(0, [&](float) {
    Pose pose;
    // The head lies inside the upper layer's mask and the legs outside it, so a leg that turns
    // shows that a masked layer has leaked.
    pose[Bone::Head] = pose[Bone::LeftUpperLeg] = pose[Bone::RightUpperLeg] = Euler(0, yaw, 0);
    return pose;
  });
  return clip;
}

class Diary : public StateBehaviour {
 public:
  // Mutable because the hooks that write to it are const.
  mutable std::string entries;

  void OnStateEnter(Animator&, const AnimatorState& state) const override {
    entries += "+" + state.name;
  }
  void OnStateExit(Animator&, const AnimatorState& state) const override {
    entries += "-" + state.name;
  }
};

class Animating : public testing::Test {
 protected:
  Animating() {
    controller->layers.resize(2);
    Base().Add("Rest", Turned(0));
    Upper().Add("None");
    Upper().mask = BonesFrom(Bone::Spine);
  }

  AnimatorLayer& Base() { return controller->layers[0]; }
  AnimatorLayer& Upper() { return controller->layers[1]; }
  Animator& Start() {
    animator = BuildMannequin().Add<Animator>();
    animator->SetController(controller);
    return *animator;
  }
  // Read as a signed difference from 0, so that 359.9 counts as -0.1 and passes a tolerance around
  // zero.
  float YawOfBone(Bone bone) { return DeltaAngle(0, animator->BoneObject(bone)->LocalEuler().y); }

  Stage stage;
  std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
  Ref<Animator> animator;
};

TEST_F(Animating, AMaskedLayerFadesInOverItsTimeAndNoneShowsTheLayerBelowAgain) {
  Upper().Add("Look", Turned(60));
  Start().CrossFade("Look", 0.4f, 1);
  EXPECT_TRUE(animator->InState("Look", 1));
  stage.Frames(6);
  EXPECT_NEAR(YawOfBone(Bone::Head), 30, 1);
  stage.Frames(6);
  EXPECT_NEAR(YawOfBone(Bone::Head), 60, 0.1f);
  EXPECT_NEAR(YawOfBone(Bone::LeftUpperLeg), 0, 0.1f);

  // A fade that is itself cut short must not jump.
  animator->CrossFade("None", 0.4f, 1);
  stage.Frames(6);
  // Halfway out the head is at about 30, and one frame of the new fade may move it only a little.
  // Starting afresh from either state would put it near 0 or 60.
  animator->CrossFade("Look", 0.4f, 1);
  stage.Frames();
  EXPECT_NEAR(YawOfBone(Bone::Head), 30, 8);
  animator->CrossFade("None", 0.1f, 1);
  stage.Wait(0.2f);
  EXPECT_NEAR(YawOfBone(Bone::Head), 0, 0.1f);
}

TEST_F(Animating, ABlendFollowsItsDampedParameterAndHoldsAtItsEnds) {
  // Amount 1 gives 10 degrees and 3 gives 50, so 2 lies midway at 30, while 0 and 9 fall outside
  // the keys and take the nearest one's pose.
  Base().Add("Blend", {"Amount", {{1, Turned(10)}, {3, Turned(50)}}});
  Start().Play("Blend");
  for (const auto& [amount, yaw] : {std::pair(0, 10), std::pair(2, 30), std::pair(9, 50)}) {
    animator->SetFloat("Amount", amount);
    stage.Frames();
    EXPECT_NEAR(YawOfBone(Bone::Head), yaw, 0.5f) << amount;
  }
  // The damping time lets this one call go only part of the way from 9 towards 0.
  animator->SetFloat("Amount", 0, 0.1f);
  EXPECT_GT(animator->GetFloat("Amount"), 5);
  EXPECT_LT(animator->GetFloat("Amount"), 9);
}

TEST_F(Animating, ATriggerIsUsedOnceAndBehavioursHearTheExitBeforeTheEntry) {
  const auto diary = std::make_shared<Diary>();
  Base().states.front().To("Nod", 0.1f, {Condition::Triggered("Go")}).behaviours = {diary};
  Base().Add("Nod", Turned(20, Clip::Repeat::kOnce)).Then("Rest", 0.1f).behaviours = {diary};
  Start().SetTrigger("Go");
  stage.Wait(0.9f);
  // The diary starts with leaving Rest: entering the default state at the start is not reported.
  EXPECT_EQ(diary->entries, "-Rest+Nod");
  // This is long enough for Nod to end and Rest to return. Were the trigger still set, Rest would
  // lead to Nod again and the diary would grow.
  stage.Wait(3);
  EXPECT_EQ(diary->entries, "-Rest+Nod-Nod+Rest");
}

TEST_F(Animating, ADisabledAnimatorACopyAndANewControllerAllKeepTheState) {
  Upper().Add("Look", Turned(60));
  Start().SetEnabled(false);
  // Parameters and fades set while the animator is off must be remembered, though the pose stays
  // untouched until it is enabled.
  animator->SetFloat("Kept", 7);
  animator->CrossFade("Look", 0.1f, 1);
  stage.Wait(0.5f);
  EXPECT_NEAR(YawOfBone(Bone::Head), 0, 0.1f);

  const Ref<Animator> original = animator;
  animator = original->Owner().Copy().Get<Animator>();
  animator->SetController(std::make_shared<AnimatorController>(*controller));
  animator->SetEnabled(true);
  stage.Wait(0.5f);
  EXPECT_NEAR(YawOfBone(Bone::Head), 60, 0.1f);
  EXPECT_EQ(animator->GetFloat("Kept"), 7);
  // The copy has to turn its own head; bones still shared with the original would show up here.
  EXPECT_EQ(original->BoneObject(Bone::Head)->LocalRotation(), Quat());
}

TEST_F(Animating, AnUnseenFigureTravelsButIsNotPosed) {
  const auto walk = Turned(0);
  walk->Travel([](float seconds) { return kForward * seconds; });
  Base().Add("Walk", walk);
  Object& figure = Start().Owner();
  figure.AddChild("Skin").Add<SkinnedRenderer>();
  animator->applyRootMotion = true;
  animator->Play("Walk");
  // 75 frames are 2.5 s, so the one-second loop wraps twice. Its travel has to add up across the
  // wraps instead of jumping back to the start.
  stage.Frames(75);
  EXPECT_FALSE(animator->PosedThisFrame());
  EXPECT_NEAR(figure.Position().z, 2.5f, 0.01f);
}

TEST_F(Animating, BeingPutSomewhereElseIsNoWalk) {
  Start();
  stage.Frames(3);
  // Taken for walking, 0.6 m in a single frame would be a pace of 18 m/s.
  animator->Owner().Move({0.6f, 0, 0});
  for (int frame = 0; frame < 3; ++frame) {
    stage.Frames();
    EXPECT_EQ(animator->GetFloat(Animator::kPace), 0);
  }
}

TEST_F(Animating, EffectorsBringHandsAndFeetToTheirTargetsAtAnySize) {
  Object& figure = Start().Owner();
  // Scale and heading differ from the defaults so that a solver mixing up local and world lengths
  // or directions would miss the targets.
  figure.SetLocalScale(Vec3(1.5f));
  figure.SetEulerAngles({0, 70, 0});
  FullBodyIk& ik = figure.Add<FullBodyIk>();
  ik.leftHand = {figure.AddChild("Grip", {-0.2f, 1.1f, 0.3f}, Euler(-90, 0, 0)), 1, 1};
  ik.rightFoot = {figure.AddChild("Pedal", {0.1f, 0.4f, 0.1f}), 1};
  stage.Frames(3);
  const Object& hand = *ik.Reference(Bone::LeftHand);
  EXPECT_LT(Distance(hand.Position(), ik.leftHand.target->Position()), 0.002f);
  EXPECT_LT(AngleBetween(hand.Rotation(), ik.leftHand.target->Rotation()), 0.5f);
  EXPECT_LT(Distance(ik.Reference(Bone::RightFoot)->Position(), ik.rightFoot.target->Position()),
            0.002f);
  // Measured in the figure's own space, where z points ahead; the foot's target is at z = 0.1, so
  // the knee must lie in front of it.
  EXPECT_GT(figure.PointToLocal(ik.Reference(Bone::RightLowerLeg)->Position()).z, 0.2f)
      << "the knee bends forwards";
}

TEST_F(Animating, AimingBringsTheMuzzleToBear) {
  AimIk& aim = Start().Owner().Add<AimIk>();
  aim.muzzle = animator->BoneObject(Bone::RightHand);
  aim.target = Object::Create("Target");
  aim.target->SetPosition({6, 4, 12});
  stage.Wait(0.5f);
  // Turning the body also moves the muzzle, so the wanted direction is taken from where the muzzle
  // ended up.
  EXPECT_LT(AngleBetween(aim.muzzle->Forward(), aim.target->Position() - aim.muzzle->Position()),
            2);
}

TEST(SpringBone, HairTrailsASuddenStartSettlesAndRestsWhenSwitchedOff) {
  Stage stage;
  Object& head = Object::Create("Head");
  Object& lock = head.AddChild("Lock");
  SpringBone& spring = head.Add<SpringBone>();
  spring.SetEnabled(false);
  spring.roots = {lock};
  // Enabled only after the roots are filled in, so that the component finds them when it starts.
  spring.SetEnabled(true);
  const auto run = [&] {
    for (int frame = 0; frame < 3; ++frame) {
      head.Move(kForward * 0.1f);
      stage.Frames();
    }
  };
  stage.Frames(2);
  run();
  // The strand's hanging direction leans backwards while the head moves forwards at 3 m/s.
  EXPECT_LT((lock.Rotation() * kDown).z, -0.2f);
  stage.Wait(2);
  EXPECT_LT(AngleBetween(lock.Rotation(), Quat()), 1);
  run();
  // The strand is swinging at this moment, and disabling must put it back to rest without waiting
  // for a frame.
  spring.SetEnabled(false);
  EXPECT_EQ(lock.LocalRotation(), Quat());
}

TEST(ClipPlayer, AClipEndsOnItsLastKeyAndALoopGoesOnUntilStopped) {
  Stage stage;
  Object& door = Object::Create("Door");
  const Object& leaf = door.AddChild("Leaf");
  auto open = std::make_shared<Clip>(0.5f);
  open->Move("Leaf", EasedKeys({{0, {}}, {0.5f, kRight}}));
  auto spin = std::make_shared<Clip>(1, Clip::Repeat::kLoop);
  spin->Turn("", [](float seconds) { return kUp * 360.0f * seconds; });
  ClipPlayer& player = door.Add<ClipPlayer>();
  player.AddClip("Spin", spin);
  player.AddClip("Open", open);

  player.Play("Open");
  stage.Wait(1);
  EXPECT_EQ(leaf.LocalPosition(), kRight);
  EXPECT_FALSE(player.Playing());

  // With no name given, the clip added first plays, here Spin, although Open was the last to run.
  player.Play();
  // 40 frames are 4/3 s, or 480 degrees, which reads as 120. Stop leaves the door there and the 5
  // further frames must not turn it.
  stage.Frames(40);
  player.Stop();
  stage.Frames(5);
  EXPECT_NEAR(door.EulerAngles().y, 120, 0.5f);
}

TEST(Curve, EasesBetweenFlatKeysAndHoldsBeyondThem) {
  const Curve curve{{0, 20}, {100, 1}};
  // A quarter of the way, easing between flat keys gives 3/16 - 2/64 = 0.15625 of the change, and
  // 20 - 19 * 0.15625 = 17.03125.
  const std::pair<float, float> cases[] = {{-5, 20}, {25, 17.03125f}, {50, 10.5f}, {400, 1}};
  for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
  // With a slope of 1 at both keys the curve is a straight line.
  EXPECT_FLOAT_EQ((Curve{{0, 0, 1}, {2, 2, 1}}).Evaluate(0.5f), 0.5f);
}

}  // namespace
