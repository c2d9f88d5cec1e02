/*
 * Builds the looping dance clips and hands one out by number. Five of the six are a short bar of
 * stances that BothWays spaces evenly and then repeats mirrored; the twist is computed from the
 * phase of its cycle instead. Nothing is kept between calls: Dance picks a builder from a table
 * and runs it each time.
 */
#include "content/clips/language/stances.h"
#include "content/clips/moves/moves.h"

namespace clips {
namespace {

/// One bar through the stances, then the same on the other side, a beat for each.
ClipPtr BothWays(float beat, const std::vector<Stance>& bar) {
  std::vector<Key> keys;
  for (const bool mirrored : {false, true}) {
    for (const Stance& stance : bar) {
      // The count of keys so far gives the time, read before the new key goes in. Four stances at
      // 0.3 s put eight keys at 0 to 2.1 s.
      keys.push_back({beat * keys.size(), mirrored ? stance.Mirrored() : stance});
    }
  }
  // One beat longer than the last key's time, which leaves a beat to get back to the first stance.
  return Loop(beat * keys.size(), keys);
}

Stance Dip() { return Astride(0.16f).Shifted(0, -0.09f, 0).Back(6); }

/// The weight over the right foot, with the left one drawn up to it.
Stance StepRight() {
  // The hips go to 0.13 m, almost over the right foot at 0.16 m. A limb's sideways distance counts
  // outwards from the middle, so -0.02 puts the left foot just past it, on the right, with its
  // heel up.
  return Stand()
      .Shifted(0.13f, -0.02f, 0)
      .Back(0, 10, 6)
      .Head(0, 0, 8)
      .Leg(R, Planted(0.16f, 0).Turn(14))
      .Leg(L, Planted(-0.02f, -0.04f, 35));
}

ClipPtr StepAndClap() {
  const Stance open = Dip().Arm(Both, At(0.36f, 1.15f, 0.22f).Open());
  const ArmPose clap = At(0.025f, 1.3f, 0.24f).Palm(kIn).Fingers({0, 1, 0.5f}).Open();
  const Stance reach = StepRight().Arm(R, At(0.38f, 1.72f, 0.05f).Open()).Arm(L, OnHip());
  return BothWays(0.27f, {open, StepRight().Arm(Both, clap), open,
                          StepRight().Mirrored().Arm(Both, clap), open, reach.Back(0, 0, -12)});
}

ClipPtr Disco() {
  const Stance base = Astride(0.2f).Arm(L, OnHip());
  const Stance up = base.Shifted(0.06f, 0, 0)
                        .Back(-5, 12, -8)
                        .Head(-18, 22)
                        .Arm(R, At(0.46f, 1.68f, 0.1f).Curl(0.5f));
  const Stance down = base.Shifted(-0.05f, -0.1f, 0)
                          .Back(14, -22)
                          .Head(14, -10)
                          .Arm(R, At(-0.06f, 0.98f, 0.28f).Curl(0.5f));
  return BothWays(0.3f, {down, up, down, up});
}

ClipPtr FestivalDance() {
  const Stance shading = Stand()
                             .Shifted(0, -0.03f, 0)
                             .Back(0, 14)
                             .Head(-14, 14)
                             .Leg(R, Planted(0.09f, 0.22f, -18))
                             .Arm(R, At(0.3f, 1.58f, 0.24f).Palm(kUp).Fingers(kIn).Open())
                             .Arm(L, At(0.02f, 1.3f, 0.26f).Palm(kDown).Open());
  const Stance low = Stand().Shifted(0, -0.08f, 0).Back(10);
  const Stance clap = low.Arm(Both, At(0.025f, 1.2f, 0.27f).Palm(kIn).Open());
  return BothWays(0.45f, {clap, low.Arm(Both, Swung(15, 10, 42).Palm(kDown).Open()), shading,
                          shading.Shifted(0, -0.04f, 0).Head(0, 0, 8)});
}

ClipPtr Cheer() {
  const Stance gathered = Dip().Arm(Both, At(0.1f, 1.22f, 0.17f).Fist());
  const Stance vee = Astride(0.16f).Head(-10).Arm(Both, At(0.46f, 1.69f, 0.05f).Fist());
  const Stance knee = Stand()
                          .Shifted(0.1f, 0, 0)
                          .Leg(R, Planted(0.16f, 0).Turn(14))
                          .Leg(L, Free(0.02f, 0.42f, 0.1f).Point(45))
                          .Arm(R, At(0.22f, 1.8f, 0.03f).Fist())
                          .Arm(L, At(0.66f, 1.3f, 0).Fist());
  return BothWays(0.28f, {gathered, vee, gathered, knee});
}

ClipPtr Twist() {
  return Cycle(3.6f, 72, [](float phase) {
    // Six whole twists a cycle, 0.6 s each. A fraction would break the seam where the cycle starts
    // over.
    const float twist = Sine(6 * phase);
    // Goes from 0 to 1 at half time and back, so the hips sink once, from 0.84 to 0.64 m.
    const float depth = (1 - Cosine(phase)) / 2;
    // The chest turns against the hips and the head makes up most of the difference: 26 - 46 + 16
    // is -4 degrees. A foot's turn counts outwards, so the opposite signs point both feet the same
    // way.
    return Stand()
        .Hips(0, 0.84f - 0.2f * depth, -0.04f - 0.08f * depth)
        .Pelvis(10 + 14 * depth, 26 * twist)
        .Back(0, -46 * twist)
        .Head(-10 - 12 * depth, 16 * twist)
        .Leg(R, Planted(0.11f, 0, 14).Turn(24 * twist).Knee(0))
        .Leg(L, Planted(0.11f, 0, 14).Turn(-24 * twist).Knee(0))
        .Arm(Both, At(0.3f, 1.12f, 0.22f).Fist());
  });
}

ClipPtr Robot() {
  const ArmPose up = At(0.42f, 1.52f, 0).Elbow(25).Palm(kForward).Open();
  const ArmPose down = At(0.42f, 1.06f, 0.02f).Elbow(100).Palm(kBack).Open();
  const ArmPose ahead = Swung(0, 90, 2).Open();
  const Stance zigzag = Astride().Head(0, 45).Arm(R, up).Arm(L, down);
  const Stance tray = Dip().Back(-6, 40).Arm(Both, ahead);
  const Stance folded = Astride().Shifted(0, 0, -0.1f).Pelvis(38).Arm(Both, ahead);
  // Each stance twice: a jerk, and a hold.
  return BothWays(0.2f, {zigzag, zigzag, tray, tray, folded, folded});
}

}  // namespace

ClipPtr Dance(int number) {
  constexpr std::array<ClipPtr (*)(), kDanceCount> kDances{StepAndClap, Disco, FestivalDance,
                                                           Cheer,       Twist, Robot};
  // at() throws std::out_of_range for a number outside the table, negative ones included.
  return kDances.at(number)();
}

}  // namespace clips
