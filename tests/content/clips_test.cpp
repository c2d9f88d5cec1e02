/*
 * Plays the character clips on a mannequin and checks what comes out of them: where feet and hips
 * are, which state the animator is in, and which messages reach the figure. The fixture builds a
 * figure with an animator and a listener; a test then sets flags or cross-fades to a state, lets
 * the stage run, and compares. Each figure built takes over the shared listener, so a test reads
 * the messages of the one it built last.
 */
#include <gtest/gtest.h>

#include "combat/guns/aim_handler.h"
#include "combat/melee/attack_handler.h"
#include "content/clips/controllers.h"
#include "content/clips/measures.h"
#include "npc/behaviour/behaviour_motor.h"
#include "platform/animation/animator.h"
#include "player/facilities/stay_point.h"
#include "tests/support/mannequin.h"
#include "tests/support/stage.h"

namespace {

// Indexes of animator layers, as HasState and CrossFade take them; they have to agree with the
// order of the layers in the controllers.
constexpr int kNpcAction = 1;
constexpr int kPlayerAction = 4;

/// Writes down the messages that reach its object.
class Ear : public Component {
 public:
  std::vector<std::string> heard;

  // Keeps the names in order of arrival, repeats included, so a test can compare a whole sequence.
  void OnMessage(const Message& message) override { heard.emplace_back(message.Name()); }
};

class Clips : public testing::Test {
 protected:
  // Does not destroy the figure of an earlier call, but `ear` moves on to the new one, which
  // therefore starts with nothing heard.
  Animator& Person(const char* controller = controllers::kWoman) {
    RegisterClips();
    Object& figure = BuildMannequin();
    ear = figure.Add<Ear>();
    return AddAnimator(figure, controller);
  }

  // Moves the figure itself before each frame and sets no speed on the animator, which is given
  // the motion only as a change of place.
  void Walk(Animator& animator, Vec3 velocity, int frames) {
    for (int i = 0; i < frames; ++i) {
      animator.Owner().Move(velocity * kTick);
      stage.engine.Frame(kTick);
    }
  }

  static constexpr float kTick = 1.0f / 120;
  Stage stage;
  Ref<Ear> ear;
};

using Heard = std::vector<std::string>;

TEST_F(Clips, AFootOnTheGroundStaysWhereItWasPutAtEverySpeedAndSize) {
  struct Case {
    Vec3 velocity;
    // A size of 2 doubles the figure but not its velocity.
    float size = 1;
    const char* flag = "";
  };
  const Case cases[] = {{{0, 0, 0.6f}},
                        {{0, 0, 1.0f}},
                        {{0, 0, 1.65f}},
                        {{0, 0, 2}},
                        {{0, 0, 3}},
                        {{0, 0, 3.5f}},
                        {{0, 0, 6}},
                        {{0, 0, 3}, 2},
                        {{0, 0, 3}, 1, "IsCrouching"},
                        {{0, 0, -3}, 1, "IsStrafing"}};
  for (const auto& [velocity, size, flag] : cases) {
    Animator& animator = Person();
    animator.Owner().SetLocalScale(Vec3(size));
    animator.SetBool(flag, true);
    // One second of walking, 120 frames of 1/120, gets the gait going before anything is measured.
    Walk(animator, velocity, 120);

    const Object& toes = *animator.BoneObject(Bone::RightToes);
    // The limit grows with the figure: 0.024 at size 1, 0.048 at size 2.
    const auto isDown = [&, size = size] { return toes.Position().y < 0.024f * size; };
    float slid = 0;
    int framesDown = 0;
    for (int frame = 0; frame < 360; ++frame) {
      const Vec3 before = toes.Position();
      const bool wasDown = isDown();
      Walk(animator, velocity, 1);
      ASSERT_GT(toes.Position().y, 0) << velocity.z;
      // Only a frame with the toes down at both its ends counts, as lifting and landing frames
      // hold part of the swing.
      if (!wasDown || !isDown()) continue;
      slid += Length(Flat(toes.Position() - before));
      ++framesDown;
    }
    // Guards the division below, and keeps the average from resting on a handful of frames.
    ASSERT_GT(framesDown, 40) << velocity.z << flag;
    // The slide per second on the ground has to stay under a tenth of the walking speed: at 3,
    // with 120 frames down, the toes may slip less than 0.3 in all.
    EXPECT_LT(slid / (framesDown * kTick), 0.1f * Length(velocity)) << velocity.z << flag;
  }
}

TEST_F(Clips, EveryNameThatTheRulesUseIsAState) {
  const Animator& animator = Person(controllers::kMan);
  // Both action layers must hold every name of both enums, whichever of the two classes uses it.
  for (const int layer : {kNpcAction, kPlayerAction}) {
    for (const auto name : kEnumNames<StayPoint::AnimName>) {
      EXPECT_TRUE(animator.HasState(name, layer)) << name;
    }
    for (const auto name : kEnumNames<BehaviourMotor::AnimName>) {
      EXPECT_TRUE(animator.HasState(name, layer)) << name;
    }
  }
  for (const char* key : {controllers::kMan, controllers::kEnemy}) {
    for (const AnimatorLayer& layer : Person(key).Controller()->layers) {
      for (const AnimatorState& state : layer.states) {
        for (const Transition& way : state.transitions) {
          // A target is looked up in the layer of its own transition, so a state of that name in
          // another layer does not count.
          EXPECT_TRUE(layer.Find(way.target)) << state.name << " to " << way.target;
        }
      }
    }
  }
}

TEST_F(Clips, TheMotorsFlagsChooseTheWayOfMovingAndAJumpEndsInALanding) {
  Animator& animator = Person();
  const std::pair<const char*, const char*> modes[] = {
      {"IsCrouching", "Crouch"}, {"IsSwim", "Swim"},   {"IsFlyDown", "FlyDown"},
      {"IsFlyFoward", "Fly"},    {"IsFlyUp", "FlyUp"}, {"IsVehicle", "Cycle"}};
  // Flags are not cleared between steps, so each mode has to win over those before it: Swim must
  // show while IsCrouching is still on. The order of the table is thus an order of precedence,
  // lowest first.
  for (const auto& [flag, state] : modes) {
    animator.SetBool(flag, true);
    stage.Frames(3);
    EXPECT_EQ(animator.StateName(), state);
  }
  for (const auto& [flag, state] : modes) animator.SetBool(flag, false);
  stage.Frames(2);
  EXPECT_EQ(animator.StateName(), "Idle");

  animator.CrossFade("Jump", 0.1f);
  // In the air and 2 from the ground, the jump has to turn into a fall; grounded at distance 0, it
  // has to land, and be idle half a second later.
  animator.SetBool("IsGrounded", false);
  animator.SetFloat("GroundDistance", 2);
  stage.Wait(1);
  EXPECT_EQ(animator.StateName(), "Fall");
  animator.SetBool("IsGrounded", true);
  animator.SetFloat("GroundDistance", 0);
  stage.Frames();
  EXPECT_EQ(animator.StateName(), "Land");
  stage.Wait(0.5f);
  EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(Clips, EachBlowOpensOneWindowAndSpeedsUpWithAttackSpeed) {
  for (const char* flag :
       {"IsKick", "IsOneHandAtk_0", "IsOneHandAtk_1", "IsOneHandAtk_2", "IsTowHandAtk_0",
        "IsTowHandAtk_1", "IsTowHandAtk_2", "IsTowHandAtk_3", "IsDoubleAtk"}) {
    Animator& animator = Person();
    animator.SetBool(flag, true);
    stage.Frames();
    // Dropped at once, so that one blow is struck and a second Hit would fail the comparison.
    animator.SetBool(flag, false);
    stage.Wait(2);
    EXPECT_EQ(ear->heard, Heard({"Hit", "HitEnd"})) << flag;

    const auto blowsIn6Seconds = [&](float speed) {
      ear->heard.clear();
      animator.SetFloat("AttackSpeed", speed);
      stage.Wait(6);
      return std::ranges::count(ear->heard, "Hit");
    };
    // Held this time, so that the blows repeat and can be counted.
    animator.SetBool(flag, true);
    const auto usual = blowsIn6Seconds(1);
    // The margin allows for blows cut off by the ends of the six seconds: 6 at usual speed ask for
    // 10 to 14 at double.
    EXPECT_NEAR(blowsIn6Seconds(2), 2 * usual, 2) << flag;
  }
}

TEST_F(Clips, AFlurryCutShortClosesItsWindowAndAimingLastsAsLongAsTheRifleIsHeld) {
  Animator& animator = Person();
  AttackHandler& attack = animator.Owner().Add<AttackHandler>();
  animator.SetBool("IsAttack", true);
  stage.Frames(2);
  // Set by hand, so that the window is surely open when the animator's flag drops.
  attack.isAttack = true;
  animator.SetBool("IsAttack", false);
  stage.Frames();
  EXPECT_FALSE(attack.isAttack);

  Ref<AimHandler> aim;
  stage.Build([&] {
    aim = Person().Owner().Add<AimHandler>();
    aim->SetEnabled(false);
  });
  // The flags add up: letting go of IsShoot leaves IsRifle on and the aim held, and only dropping
  // IsRifle ends it.
  const std::tuple<const char*, bool, bool> steps[] = {{"IsRifle", true, true},
                                                       {"IsShoot", true, true},
                                                       {"IsShoot", false, true},
                                                       {"IsRifle", false, false}};
  for (const auto& [flag, on, aiming] : steps) {
    aim->Get<Animator>()->SetBool(flag, on);
    stage.Frames(2);
    EXPECT_EQ(aim->isStrafing, aiming) << flag << on;
  }
}

TEST_F(Clips, ActionsSendTheEventsThatEndThemAndTravelAsFarAsTheirPlacesAllow) {
  // The travel is measured along the way the figure faces, so the stagger, which goes backwards,
  // is negative.
  const std::tuple<const char*, const char*, float> cases[] = {
      {"IsTobibako", "EndTobibako", measures::kVaultLength},
      {"IsDieBackwards", "EndBackwards", -measures::kStaggerLength},
      {"IsPushdown", "EndPushdown", 0},
      {"IsCall", "EndCall", 0},
      {"IsSquat", "CountTraining", 0},
      {"IsPushUps", "CountTraining", 0}};
  for (const auto& [state, event, travel] : cases) {
    Animator& animator = Person();
    animator.applyRootMotion = true;
    animator.Owner().SetForward(kRight);
    animator.CrossFade(state, 0.3f, kPlayerAction);
    stage.Wait(2.7f);
    // Exactly one event may arrive in the 2.7 seconds; a repeat fails as much as silence does.
    EXPECT_EQ(ear->heard, Heard{event});
    EXPECT_LT(Distance(animator.Owner().Position(), kRight * travel), 0.01f) << state;
  }
}

TEST_F(Clips, SomebodyWhoSatDownEatsSittingAndAnybodyElseStanding) {
  for (const auto& [before, sits] : {std::pair("IsSit", true), std::pair("IsPoseM", false)}) {
    Animator& animator = Person();
    animator.CrossFade(before, 0.3f, kNpcAction);
    // No frame runs between the two fades, so the way of eating has to follow from the state asked
    // for before, not from a pose already reached.
    animator.CrossFade("IsEat", 0.3f, kNpcAction);
    stage.Wait(1);
    EXPECT_EQ(animator.BoneObject(Bone::Hips)->Position().y < 0.6f, sits) << before;
  }
}

TEST_F(Clips, AGunmanDrawsAimsShootsAndHolsters) {
  Animator& animator = Person(controllers::kEnemy);
  animator.SetBool("Armed", true);
  stage.Wait(1);
  Walk(animator, kForward * 3.0f, 30);
  EXPECT_EQ(animator.StateName(), "Pistol Run");
  animator.SetBool("Aiming", true);
  stage.Wait(0.5f);
  animator.CrossFade("Shoot", 0.05f);
  stage.Wait(1);
  animator.SetBool("Armed", false);
  stage.Wait(1);
  // Removes only neighbouring repeats, so the AimGun before the shot and the one after it both
  // stay.
  ear->heard.erase(std::unique(ear->heard.begin(), ear->heard.end()), ear->heard.end());
  EXPECT_EQ(ear->heard, Heard({"EquipeGun", "AimGun", "ShootTarget", "AimGun", "RemoveGun"}));
}

}  // namespace
