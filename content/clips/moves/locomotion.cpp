/*
 * Builds the clips for standing, crouching, jumping, falling, swimming, flying and getting up.
 * Rising(), AtTheTop() and Dropping() are the shared airborne poses: Jump() ends in the one that
 * Falling() sways about near zero speed, so the clips meet. Repeating movements are written as
 * functions of a phase in which 1 is a whole round, and limbs that alternate are set 0.5 apart.
 * Falling(), Swimming() and Flying() return a Motion, whose rows pair a value of a parameter with
 * a clip, in rising order.
 */
#include "content/clips/language/stances.h"
#include "content/clips/moves/moves.h"
#include "platform/animation/animator.h"

namespace clips {
namespace {

Stance Rising() {
  return Stand()
      .Back(-4)
      .Head(-6)
      .Leg(L, Hanging(0.08f, 0.36f, 0.06f))
      .Leg(R, Hanging(0.08f, 0.13f, -0.1f).Point(45))
      .Arm(R, Swung(70, 70, 20).Fist())
      .Arm(L, Swung(-25, 50, 25).Fist());
}

Stance AtTheTop() {
  return Stand()
      .Back(8)
      .Leg(L, Hanging(0.08f, 0.4f, 0.04f))
      .Leg(R, Hanging(0.08f, 0.33f, -0.16f))
      .Arm(Both, Swung(15, 45, 45));
}

Stance Dropping() {
  return Stand()
      .Back(4)
      .Head(10)
      .Leg(L, Hanging(0.1f, 0.16f, 0.08f))
      .Leg(R, Hanging(0.1f, 0.2f, -0.12f))
      // Held out from the sides but low and bent, where level arms read as a T-pose.
      .Arm(L, Swung(20, 55, 42).Palm(kDown).Open())
      .Arm(R, Swung(5, 45, 50).Palm(kDown).Open());
}

ClipPtr TreadingWater() {
  return Cycle(1.8f, 16, [](float phase) {
    // The ankle goes round an oval, 0.09 m up and down and 0.12 m to and fro, with the legs at
    // opposite points of it.
    const auto leg = [](float at) {
      return Hanging(0.13f, 0.27f + 0.09f * Sine(at), 0.12f * Cosine(at));
    };
    return Stand()
        .Hips(0, 0.83f + 0.015f * Sine(2 * phase), 0)
        .Pelvis(10)
        .Head(-10)
        .Leg(R, leg(phase))
        .Leg(L, leg(phase + 0.5f))
        .Arm(
            Both,
            At(0.36f + 0.13f * Sine(phase), 1.17f, 0.24f - 0.08f * Sine(phase)).Palm(kDown).Open());
  });
}

/// The front crawl, along the top of water that is 1.1 m deep.
ClipPtr Crawl(float seconds) {
  return Cycle(seconds, 28, [](float phase) {
    // One stroke, with the heights measured along the body, which lies pitched forward by 78
    // degrees. At 0 the hand reaches ahead at 1.75; at 0.25 it pulls 0.33 in front of the chest;
    // at 0.5 it is by the hips at 0.83; at 0.75 it comes back 0.1 behind the back and swung out to
    // 0.46.
    const auto arm = [](float at) {
      const float recovering = std::max(-Sine(at), 0.0f);
      // The depth switches between 0.1 and 0.33 where the sine is zero, so the product is zero on
      // both sides and the hand does not jump. The outward swing starts from zero there too.
      return At(0.22f + 0.24f * recovering, 1.29f + 0.46f * Cosine(at),
                Sine(at) * (recovering > 0 ? 0.1f : 0.33f))
          .Open();
    };
    const auto leg = [](float at) { return Hanging(0.08f, 0.105f, 0.14f * Sine(at)).Point(55); };
    return Stand()
        .Hips(0, 1.0f, -0.15f)
        .Pelvis(78)
        .Back(-8, -24 * Sine(phase))
        .Head(-42, 16 * Sine(phase))
        .Arm(R, arm(phase))
        .Arm(L, arm(phase + 0.5f))
        .Leg(R, leg(2 * phase))
        .Leg(L, leg(2 * phase + 0.5f));
  });
}

}  // namespace

ClipPtr Idling(const Bearing& bearing) {
  return Cycle(10.8f, 36, [&](float phase) {
    // The clamp makes the weight rest on one hip instead of swinging on. It cuts in once the sine
    // passes 0.625, which holds each side for about 0.28 of the round, or 3 s of the 10.8.
    const float weight = Clamp(1.6f * Sine(phase), -1, 1) * bearing.hipSwing;
    const float breath = Sine(3 * phase);
    // The fifth power keeps the head nearly still between glances: a sine of 0.5 gives 0.03, or
    // 0.3 of the 9 degrees. The power has to be odd to keep the sign, as an even one would glance
    // to one side only, and whole, as a fractional one of a negative number is not a number.
    const float glance = std::pow(Sine(phase + 0.1f), 5.0f);
    return Stand()
        .Shifted(0.018f * weight, 0, 0)
        .Pelvis(0, 0, -1.8f * weight)
        .Back(-1 - 1.2f * breath, 2 * glance, 2.6f * weight)
        .Head(1 + breath, 9 * glance, -0.6f * weight)
        .Leg(Both, Planted(bearing.footSpread * 1.25f, 0).Turn(bearing.toesOut + 3))
        .Arm(Both, Swung(-4, 16 + 1.5f * breath, bearing.armsOut).Shrug(1.3f * breath));
  });
}

ClipPtr Crouching() {
  return Breathing(Crouch()
                       .Shifted(0, 0.05f, 0)
                       .Leg(L, Planted(0.1f, 0.12f))
                       .Leg(R, Planted(0.09f, -0.14f, 42))
                       .Arm(R, Fixed(0.12f, 0.5f, 0.24f).Palm(kDown))
                       .Arm(L, Fixed(0.06f, 0.58f, 0.32f).Palm(kDown)));
}

ClipPtr Jump() {
  const Stance pushing = Stand().Hips(0, 0.78f, -0.04f).Pelvis(14).Arm(Both, Swung(-30, 25, 14));
  // Rising() is reached at 0.16 s and held to 0.36 s, and the clip ends in AtTheTop(), ready for
  // the fall.
  return Once({{0, pushing}, {0.16f, Rising(), kSlowing}, {0.36f, Rising()}, {0.62f, AtTheTop()}});
}

ClipPtr Leap() {
  const Stance striding = Stand()
                              .Pelvis(8, 10)
                              .Back(0, -22)
                              .Head(-8, 12)
                              .Leg(L, Hanging(0.07f, 0.44f, 0.3f))
                              .Leg(R, Hanging(0.07f, 0.24f, -0.42f).Point(45))
                              .Arm(R, Swung(55, 80, 14).Fist())
                              .Arm(L, Swung(-55, 50, 22).Fist());
  // AtTheTop() with the left leg kept further forward, so that the stride folds up towards the
  // pose of the fall.
  const Stance gathering = AtTheTop().Leg(L, Hanging(0.07f, 0.3f, 0.28f));
  return Once({{0, Rising()}, {0.2f, striding, kSlowing}, {0.4f, striding}, {0.68f, gathering}});
}

Motion Falling() {
  // Elbows bent and one knee drawn up, so that a long fall reads as flailing and not as arms held
  // out straight.
  const Stance flailing = Dropping()
                              .Leg(L, Hanging(0.1f, 0.42f, 0.2f))
                              .Arm(L, Swung(25, 75, 150).Open())
                              .Arm(R, Swung(-10, 60, 130).Open());
  // The mirror image swaps the drawn-up knee and the two arms, so the sway between them moves the
  // limbs by turns without a second hand-made pose.
  const Stance otherWay = flailing.Mirrored();
  return {"VerticalVelocity",
          {{-11, Sway(0.6f, flailing, otherWay)},
           {-4, Sway(0.6f, Dropping(), Dropping().Back(2))},
           {1, Sway(0.6f, AtTheTop(), AtTheTop().Back(2))}}};
}

ClipPtr Landing() {
  // The keys all build on Astride(0.1f), so the feet stay put while the hips sink and rise again.
  const Stance touching = Astride(0.1f).Shifted(0, -0.05f, 0).Arm(Both, Swung(10, 30, 45));
  const Stance deepest =
      touching.Hips(0, 0.7f, -0.07f).Pelvis(20).Back(12).Head(-14).Arm(Both, Swung(35, 45, 24));
  return Once({{0, touching}, {0.1f, deepest, kSlowing}, {0.42f, Astride(0.1f)}});
}

Motion Swimming() {
  // The crawl is one stroke at two lengths, 1.6 s and 0.95 s, so the arms quicken with the pace.
  return {Animator::kPace, {{0.2f, TreadingWater()}, {1.2f, Crawl(1.6f)}, {6, Crawl(0.95f)}}};
}

ClipPtr Hovering(float climb) {
  const Stance sinking = Dropping().Head(4).Leg(L, Hanging(0.06f, 0.09f, 0).Point(55));
  const Stance soaring = Stand()
                             .Back(-6, 0, -5)
                             .Head(-22)
                             .Arm(R, At(0.19f, 1.82f, 0.06f).Fist())
                             .Arm(L, Swung(-15, 30, 16).Fist())
                             .Leg(R, Hanging(0.05f, 0.085f, -0.03f).Point(55))
                             .Leg(L, Hanging(0.06f, 0.34f, -0.08f).Point(50));
  // Only the sign of `climb` counts, and zero goes with sinking. The reference is to one of the
  // two locals and is used before they end.
  const Stance& stance = climb > 0 ? soaring : sinking;
  return Sway(1.4f, stance, stance.Shifted(0, 0.03f, 0).Pelvis(3).Back(-3));
}

Motion Flying() {
  const Stance level = Stand().Hips(0, 1.0f, -0.1f).Leg(Both, Hanging(0.06f, 0.085f, 0).Point(55));
  // Lying on the air: the arms swept back like wings, the legs trailing, one knee bent.
  const Stance gliding = level.Pelvis(68)
                             .Back(-14)
                             .Head(-44)
                             .Leg(R, Hanging(0.05f, 0.085f, -0.01f).Point(65))
                             .Leg(L, Hanging(0.06f, 0.2f, -0.2f).Point(60))
                             .Arm(Both, Swung(-32, 12, 30).Open());
  const Stance dashing = level.Pelvis(72)
                             .Back(-10)
                             .Head(-48)
                             .Arm(R, At(0.15f, 1.82f, 0.1f).Palm(kForward).Fist())
                             .Arm(L, Swung(-8, 8, 10).Fist());
  return {Animator::kPace,
          {{6, Sway(1.8f, gliding.Pelvis(0, 0, -4), gliding.Shifted(0, 0.05f, 0).Pelvis(0, 0, 4))},
           {10, Sway(0.5f, dashing, dashing.Shifted(0, 0.015f, 0))}}};
}

ClipPtr GetUp() {
  const ArmPose propping = Fixed(0.26f, 0.04f, -0.2f).Pressed({1, 0, -0.3f});
  const Stance sitting = SitOnFloor().Back(-12).Head(16).Arm(Both, propping);
  // The weight passes from both hands to the right hand alone, and then to the feet in squatting.
  // The hips rise only a little here, because the feet are still ahead of them.
  const Stance turning = SitOnFloor()
                             .Hips(0.04f, 0.2f, -0.02f)
                             .Pelvis(26, 10, 10)
                             .Leg(L, Planted(0.11f, 0.24f))
                             .Leg(R, Planted(0.1f, 0.12f, 20).Knee(25))
                             .Arm(R, Fixed(0.34f, 0.05f, 0.02f).Pressed(kOut));
  const Stance squatting = Crouch()
                               .Shifted(0, 0.06f, 0.03f)
                               .Pelvis(16)
                               .Head(14)
                               .Leg(L, Planted(0.11f, 0.12f))
                               .Leg(R, Planted(0.1f, 0, 15));
  const Stance dazed = Stand().Back(8).Head(10, 0, 6).Arm(R, AtHead(0.15f, 1.46f, 0).Palm(kIn));
  return Once({{0, LieOnBack()},
               {0.2f, LieOnBack()},
               {0.7f, sitting},
               {1.05f, turning},
               {1.4f, squatting},
               {1.9f, dazed},
               {2.3f, Stand()}});
}

}  // namespace clips
