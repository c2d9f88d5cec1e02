/*
 * Checks how a figure turns its eyes, head and hand to a target, and when it lets go again. Each
 * test sets up its own Stage, moves markers or the player about, lets simulated time pass and then
 * reads bones or the component's current target.
 */
#include <gtest/gtest.h>

#include "avatar/look/dot.h"
#include "avatar/look/ik_control_hands.h"
#include "avatar/look/look_at_controller.h"
#include "content/clips/controllers.h"
#include "platform/animation/animator.h"
#include "platform/kits/ik/full_body_ik.h"
#include "platform/kits/ik/look_at_ik.h"
#include "platform/physics/physics.h"
#include "tests/support/mannequin.h"
#include "tests/support/stage.h"

namespace {

Object& Marker(Vec3 position) {
  Object& marker = Object::Create("Marker");
  marker.SetPosition(position);
  return marker;
}

TEST(Dot, LooksOnlyInsideItsConeAndPutsTheEyesBackWhenDisabled) {
  Stage stage;
  Object& figure = BuildMannequin();
  Dot& dot = figure.Add<Dot>();
  dot.lookAtIK = figure.Add<LookAtIk>();
  dot.sightAngle = 100;
  dot.maxDistance = 5;
  stage.Frames();
  // With no target given, the component is off after its first frames, so the test has to enable
  // it.
  EXPECT_FALSE(dot.Enabled());

  dot.SetEnabled(true);
  // The sight angle of 100 means 50 degrees to either side: (2, 1.5) lies about 53 degrees off and
  // is refused, (2, 2) lies at 45 and is accepted. The first marker is straight ahead, but exactly
  // at the maximum distance, which is already too far.
  const std::pair<Vec3, bool> cases[] = {
      {{0, 0, 5}, false}, {{0, 0, -1}, false}, {{2, 0, 1.5f}, false}, {{2, 0, 2}, true}};
  for (const auto& [position, looks] : cases) {
    dot.target = Marker(position);
    dot.lookTarget = Marker(position + kUp * 1.4f);
    stage.Frames();
    EXPECT_EQ(dot.look, looks) << position.x << ' ' << position.z;
  }
  const Object& eye = *figure.Descendant("LeftEye");
  EXPECT_GT(eye.Forward().x, 0.15f);

  dot.SetEnabled(false);
  stage.Frames();
  EXPECT_EQ(eye.LocalRotation(), Quat());
  EXPECT_FALSE(dot.target || dot.look || dot.lookAtIK->Enabled());
}

TEST(IKControlRight, PinsTheHandAndTurnsTheHeadOnlyWhileActive) {
  Stage stage;
  RegisterClips();
  Animator& animator = AddAnimator(BuildMannequin(), controllers::kWoman);
  IKControlRight& control = animator.Owner().Add<IKControlRight>();
  control.rightHandObj = Marker({0.2f, 1.3f, 0.35f});
  control.lookObj = Marker({-5, 1.4f, 5});
  // Active comes first, so that the second round shows the hand and head being released.
  for (const bool active : {true, false}) {
    control.ikActive = active;
    stage.Frames(2);
    const Vec3 hand = animator.BoneObject(Bone::RightHand)->Position();
    EXPECT_EQ(Distance(hand, control.rightHandObj->Position()) < 0.01f, active);
    // The marker is 45 degrees to the left, where the forward x would be about -0.71; -0.65 allows
    // a head that stops roughly 4 degrees short.
    EXPECT_EQ(animator.BoneObject(Bone::Head)->Forward().x < -0.65f, active);
  }
}

TEST(LookAtController, HoldsSomebodyInViewForAWhileAndThenSearchesAgain) {
  Stage stage;
  Object& player = BuildMannequin("Player");
  player.SetTag("Player");
  player.SetLayer(Layer::Player);
  player.SetPosition({0, 0, -2});
  player.Add<SphereCollider>(0.3f);
  const Ref<Object> head = player.Add<FullBodyIk>().Head();
  Ref<LookAtController> watcher;
  stage.Build([&] {
    watcher = Object::Create("Watcher").Add<LookAtController>();
    watcher->t = 1;
    watcher->v = 2;
  });

  stage.Wait(1.5f);
  EXPECT_FALSE(watcher->lookTarget) << "the player is behind";
  player.SetPosition({0, 0, 2});
  // These add up to 1, 2, 3 and 4 seconds after the player steps in front. The target is dropped
  // at the third although the player has not moved, and found again by the fourth.
  const std::pair<float, bool> moments[] = {{1, true}, {1, true}, {1, false}, {1, true}};
  for (const auto& [wait, looks] : moments) {
    stage.Wait(wait);
    EXPECT_EQ(watcher->lookTarget, looks ? head : nullptr);
  }
  watcher->SetEnabled(false);
  EXPECT_FALSE(watcher->lookTarget);
}

}  // namespace
