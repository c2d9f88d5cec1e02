/*
 * Builds the blows, the guard and the reactions to being hit. Most blows are a Blow of four
 * stances, which Strike turns into a loop with events that open and close the attack window; the
 * punches time two such windows themselves. Twisted gives the armed blows their trunk and
 * footwork, so each adds little more than the path of the hand and the direction of the weapon.
 * AddBlows makes a state of each blow, entered and left by its flag.
 */
#include "content/clips/language/stances.h"
#include "content/clips/measures.h"
#include "content/clips/moves/moves.h"

namespace clips {
namespace {

/// The four moments of a blow.
struct Blow {
  Stance ready;
  Stance woundUp;
  Stance striking;
  Stance spent;
  float windUp = 0.18f;  // seconds
};

/// The attack window opens as the wind-up is let go, and closes when the blow is spent.
ClipPtr Strike(const Blow& blow) {
  // With the usual wind-up of 0.18 s, contact is at 0.31 s and the blow is spent at 0.46 s.
  const float contact = blow.windUp + 0.13f;
  const float spent = contact + 0.15f;
  // The wind-up counts twice, so a heavy blow also takes longer to return to its ready stance: the
  // loop lasts 0.78 s for 0.18 and 1.1 s for 0.34.
  ClipPtr clip = Loop(spent + 0.14f + blow.windUp, {{0, blow.ready},
                                                    {blow.windUp, blow.woundUp},
                                                    {contact, blow.striking, kSpeeding},
                                                    {spent, blow.spent, kSlowing}});
  clip->Send(blow.windUp + 0.02f, "Hit").Send(spent, "HitEnd");
  return clip;
}

/// The guard, with the whole trunk turned and the eyes still ahead.
Stance Twisted(float degrees, float lean = 0) {
  // Runs from 0 to 1 as the trunk turns from 0 to -50 degrees, and is clamped: a wind-up, which
  // turns the positive way, gives 0, and -62 gives the same as -50.
  const float drive = InverseLerp(0, -50, degrees);
  // Pelvis and back share the turn and the lean between them, and the head undoes most of both. At
  // -32 degrees the drive is 0.64, which brings the hips 6.4 cm forward, lifts the right heel by
  // 19 degrees and lessens that foot's turn from 38 to 22.
  return Guard()
      .Shifted(0, -0.04f * drive - lean * 0.002f, 0.1f * drive + lean * 0.002f)
      .Pelvis(lean / 2, degrees * 0.45f)
      .Back(lean / 2, degrees * 0.55f)
      .Head(-lean * 0.7f, -degrees * 0.8f)
      .Leg(R, Planted(0.15f, -0.18f, 30 * drive).Turn(38 - 25 * drive));
}

Stance TwoHanded(const Stance& stance, const ArmPose& right) {
  // The second hand's place is given in the space of the right hand's bone, 0.1 m back along the
  // handle. It follows whatever the right arm does, so the blows below pose that arm alone.
  return stance.Arm(R, right).Gripping({measures::kFist + kBack * measures::kSecondGrip, kForward});
}

Blow Kick() {
  // The hips move towards the left foot, which has to bear the weight while the right one kicks.
  const Stance standing = Guard().Hips(-0.07f, 0.89f, 0.14f);
  const Stance kicking = standing.Shifted(0, 0, 0.08f)
                             .Pelvis(-22, -42)
                             .Back(6, 22)
                             .Head(14, 22)
                             .Arm(R, Swung(-25, 40, 30).Fist());
  // The foot is still 1.05 m ahead in the last stance, and comes back only as the loop returns to
  // guard.
  return {Guard(), standing.Pelvis(-6, -22).Back(6, 14).Leg(R, Free(0.06f, 0.52f, 0.22f)),
          kicking.Leg(R, Free(0.02f, 0.84f, 1.08f).Point(-10)),
          kicking.Pelvis(-3).Leg(R, Free(0, 0.84f, 1.05f).Point(0))};
}

Blow Slash() {
  return {Twisted(0).Arm(R, At(0.22f, 1.1f, 0.25f).Holding({0, 1, 0.5f})),
          Twisted(42).Arm(R, At(0.45f, 1.42f, 0).Holding({0, 0.7f, -1})),
          Twisted(-32, 8).Arm(R, At(0.27f, 1.22f, 0.46f).Holding({0.5f, 0.25f, 1})),
          Twisted(-62, 12).Arm(R, At(-0.08f, 1.04f, 0.33f).Holding({-1, -0.1f, 0.5f}))};
}

Blow Chop() {
  return {Twisted(0).Arm(R, At(0.22f, 1.15f, 0.25f).Holding({0, 1, 0.3f})),
          Twisted(22, -14).Arm(R, At(0.26f, 1.66f, 0).Holding({-0.2f, 0.1f, -1})),
          Twisted(-34, 14).Arm(R, At(0.24f, 1.33f, 0.47f).Holding({0.2f, 0.75f, 1})),
          Twisted(-44, 28).Arm(R, At(0.16f, 1.0f, 0.36f).Holding({0.1f, -0.2f, 1})), 0.22f};
}

Blow Thrust() {
  // The left foot steps out to 0.42 m as the hips go forward, so the body stays between its feet.
  const Stance lunge = Twisted(-50, 12).Shifted(0, -0.03f, 0.1f).Leg(L, Planted(0.12f, 0.42f));
  const ArmPose out = Fixed(0.06f, 1.12f, 0.8f).Holding({0, 0.25f, 1});
  // The hand goes from 0.16 m behind the root to 0.8 m ahead, and stays there until the window
  // closes.
  return {Twisted(0).Arm(R, Fixed(0.22f, 1.0f, 0.2f).Holding({0, 0.5f, 1})),
          Twisted(28).Arm(R, Fixed(0.27f, 1.0f, -0.16f).Holding({0, 0.2f, 1})), lunge.Arm(R, out),
          lunge.Back(3).Arm(R, out), 0.16f};
}

Blow BatSwing() {
  return {TwoHanded(Twisted(8), At(0.12f, 1.15f, 0.24f).Holding({0.2f, 1, 0})),
          TwoHanded(Twisted(52), At(0.22f, 1.3f, 0.15f).Holding({0.2f, 0.8f, -0.8f})),
          TwoHanded(Twisted(-22, 8), At(0.08f, 1.14f, 0.42f).Holding({0.3f, 0.2f, 1})),
          TwoHanded(Twisted(-78, 4), At(-0.12f, 1.24f, 0.3f).Holding({-1, 0.5f, 0.1f})), 0.24f};
}

Blow SwordCut() {
  return {TwoHanded(Twisted(-12), At(0.05f, 1.08f, 0.3f).Holding({0, 0.9f, 1})),
          TwoHanded(Twisted(14, -10), At(0.14f, 1.62f, 0.14f).Holding({0.3f, 0.5f, -1})),
          TwoHanded(Twisted(-22, 12), At(0.07f, 1.28f, 0.44f).Holding({0.1f, 0.65f, 1})),
          TwoHanded(Twisted(-48, 22), At(-0.03f, 1.0f, 0.33f).Holding({-0.6f, -0.2f, 1})), 0.2f};
}

Blow Smash() {
  // Hips drawn back against the deep lean. Twisted alone would put them 12.4 cm ahead of the
  // guard; this leaves 2.4 cm.
  const Stance low = Twisted(-18, 44).Shifted(0, -0.06f, -0.1f);
  return {TwoHanded(Twisted(0), At(0.12f, 1.12f, 0.25f).Holding({0.2f, 1, 0.2f})),
          TwoHanded(Twisted(-4, -24), At(0.07f, 1.68f, 0.04f).Holding({0, -0.2f, -1})),
          TwoHanded(Twisted(-18, 16), At(0.05f, 1.36f, 0.44f).Holding({0, 0.9f, 1})),
          TwoHanded(low, At(0.05f, 1.12f, 0.42f).Holding({0, 0.35f, 1})), 0.34f};
}

Blow Sweep() {
  return {TwoHanded(Twisted(6), At(0.1f, 1.02f, 0.28f).Holding({0, 0.5f, 1})),
          TwoHanded(Twisted(58, 14), At(0.18f, 1.0f, 0.22f).Holding({1, -0.1f, 0.4f})),
          TwoHanded(Twisted(-14, 8), At(0.06f, 1.08f, 0.4f).Holding({0.1f, 0.3f, 1})),
          TwoHanded(Twisted(-66, -8), At(-0.06f, 1.36f, 0.36f).Holding({-0.7f, 0.9f, 0.4f})),
          0.26f};
}

Blow CrossCut() {
  // Both arms do the same, so the trunk keeps one turn throughout and only the lean drives the
  // blow. The last stance has each hand 6 cm past the middle, with the arms crossed.
  const auto both = [](float lean, const ArmPose& arm) {
    return Twisted(-16, lean).Arm(Both, arm);
  };
  return {both(0, At(0.24f, 1.12f, 0.25f).Holding({0.1f, 1, 0.5f})),
          both(-14, At(0.4f, 1.58f, 0).Holding({0.2f, 0.5f, -1})),
          both(16, At(0.13f, 1.3f, 0.46f).Holding({0, 0.6f, 1})),
          both(30, At(-0.06f, 1.02f, 0.34f).Holding({-0.9f, -0.1f, 1})), 0.2f};
}

Stance Straight() { return Twisted(-52, 10).Arm(R, Fixed(0.03f, 1.25f, 0.72f).Palm(kDown).Fist()); }

Stance Cocked() { return Twisted(22).Arm(R, At(0.24f, 1.22f, 0.04f).Fist()); }

ClipPtr Punches() {
  // A positive turn brings the left shoulder forward for the jab, as the negative one in Straight
  // does for the right.
  const Stance jab =
      Twisted(18, 10).Shifted(0, 0, 0.1f).Arm(L, Fixed(0.03f, 1.27f, 0.7f).Palm(kDown).Fist());
  ClipPtr clip = Loop(1.5f, {{0, Guard()},
                             {0.22f, Twisted(-10)},
                             {0.34f, jab, kSpeeding},
                             {0.42f, jab},
                             {0.72f, Cocked()},
                             {0.86f, Straight(), kSpeeding},
                             {1, Straight().Back(3, -5), kSlowing}});
  // One window for each punch, at 0.24 to 0.45 s and 0.74 to 1 s. The first must close before the
  // second opens. The last half second of the loop returns to guard.
  clip->Send(0.24f, "Hit").Send(0.45f, "HitEnd").Send(0.74f, "Hit").Send(1, "HitEnd");
  return clip;
}

}  // namespace

void AddBlows(AnimatorLayer& layer) {
  // One string serves as the state's name, the transition's target and the flag in both
  // conditions, so it must match the flag exactly.
  const std::pair<const char*, ClipPtr> blows[] = {
      {"IsKick", Strike(Kick())},          {"IsOneHandAtk_0", Strike(Thrust())},
      {"IsOneHandAtk_1", Strike(Chop())},  {"IsOneHandAtk_2", Strike(Slash())},
      {"IsTowHandAtk_0", Strike(Smash())}, {"IsTowHandAtk_1", Strike(BatSwing())},
      {"IsTowHandAtk_2", Strike(Sweep())}, {"IsTowHandAtk_3", Strike(SwordCut())},
      {"IsDoubleAtk", Strike(CrossCut())}, {"IsAttack", Punches()},
  };
  for (const auto& [flag, clip] : blows) {
    // Each blow is entered from the layer's first state, which must exist before this is called.
    // Strike closes its window 56 to 60% of the way through the loop, ahead of the 0.75 given for
    // leaving below.
    layer.states.front().To(flag, 0.08f, {Condition::On(flag)});
    AnimatorState& state = layer.Add(flag, clip);
    state.speed = "AttackSpeed";
    state.needsBones = true;
    // The kick needs the right leg for itself.
    state.walksAlong = state.name != "IsKick";
    // The first blow is always seen through; an NPC's flurry stops with its flag.
    state.Then("None", 0.2f, state.name == "IsAttack" ? 0 : 0.75f, {Condition::Off(flag)});
  }
}

ClipPtr HoldingLow() {
  return Breathing(Stand().Arm(Both, Swung(4, 16, 12).Holding({0.15f, -0.4f, 1})));
}

// The handle rests on the point of the shoulder and leans outwards, clear of a head that turns
// to look down at the ground beside it.
ClipPtr Shouldering() {
  return Breathing(
      Stand().Arm(R, At(0.21f, 1.17f, 0.2f).Elbow(-8).Holding({0.07f, 0.62f, -0.78f})));
}

ClipPtr Haymaker() {
  ClipPtr clip = Once({{0, Guard()},
                       {0.3f, Cocked().Back(-6, 10)},
                       {0.44f, Straight(), kSpeeding},
                       {0.6f, Straight().Back(5, -8), kSlowing},
                       {0.95f, Guard()}});
  // A single event as the arm reaches full stretch, in place of the window that the other blows
  // open and close.
  clip->Send(0.44f, "OnDamage");
  return clip;
}

ClipPtr Flinch() {
  const Stance jolted = Astride(0.12f)
                            .Shifted(0, -0.04f, -0.08f)
                            .Back(-16, 14)
                            .Head(-16, 12)
                            .Arm(Both, Swung(40, 60, 30).Open());
  const Stance hunched = jolted.Back(34, -14).Head(24, -12).Arm(Both, At(0.1f, 1.08f, 0.16f));
  return Once({{0, Stand()}, {0.09f, jolted, kSlowing}, {0.3f, hunched}, {0.6f, Stand()}});
}

ClipPtr Collapse() {
  const Stance jolted =
      Stand().Shifted(0, 0, -0.08f).Back(-18).Head(-20).Arm(Both, Swung(50, 30, 40).Open());
  const Stance buckling =
      Stand().Hips(0, 0.5f, -0.3f).Pelvis(-20).Back(22).Head(14).Arm(Both, Swung(70, 25, 30));
  // Lies half a metre behind the root, carrying on from the buckling hips at -0.3 m. The fall is
  // all in the stances, as the clip does not move the root.
  const Stance flat = LieOnBack()
                          .Shifted(0, 0, -0.5f)
                          .Head(-4, 30)
                          .Leg(Both, Free(0.22f, 0.06f, 0.31f).Turn(30))
                          .Arm(Both, Fixed(0.6f, 0.04f, -0.95f).Palm(kUp));
  // The body is down at 0.75 s. Head and feet then bounce, the ankles from 0.06 to 0.3 m, and
  // settle at 1.1 s. The clip ends lying flat, with no return to standing.
  return Once({{0, Stand()},
               {0.15f, jolted, kSlowing},
               {0.5f, buckling, kSpeeding},
               {0.75f, flat, kEvenly},
               {0.9f, flat.Head(14).Leg(Both, Free(0.2f, 0.3f, 0.27f)), kSlowing},
               {1.1f, flat, kSpeeding}});
}

ClipPtr Guarding() { return Sway(0.9f, Guard(), Guard().Shifted(0, -0.025f, 0.01f).Back(2)); }

}  // namespace clips
