/*
 * Builds the stances of the Male family, from plain standing to lunges, kneeling and sitting. A
 * chain picks a base figure, then bends and turns pelvis, back and head, and last sets the legs
 * and arms that differ from the base. Limbs that a chain doesn't mention stay as the base figure
 * has them, which is why a boxer can be Guard() alone. AddPoses() numbers the result by position,
 * so the order of the list is part of its meaning.
 */
#include "content/clips/poses/pose_parts.h"
#include "content/clips/poses/poses.h"

namespace clips {

// Guard(), Kneel(), SitOnFloor() and the like come from the pose language, while Together(),
// Lunge() and the named arm poses come from the shared parts. A hand call after a shared arm pose,
// as in OnHip().Fist(), adapts it for that one pose.
std::vector<Stance> MalePoses() {
  // At attention is number 0 and A three-point landing 27, so append rather than insert. Where the
  // body twists but the face should stay forward, the second angles cancel out: It was you has -20
  // in the pelvis, -26 in the back and 46 in the head, which add up to 0. Change one of them and
  // the others must follow.
  return {
      // At attention
      Together().Back(-4).Arm(Both, Swung(0, 3, 4).Open()),
      // Arms folded
      ArmsFolded(Astride(0.2f)).Back(-6).Head(6),
      // Hands in the pockets
      AtEase().Back(5).Head(0, 22).Arm(Both, InPocket()),
      // A hero
      Astride(0.24f).Back(-10).Head(-6, -22).Arm(Both, OnHip().Fist()),
      // Thumbs up
      AtEase()
          .Back(0, -14)
          .Head(0, 14, 6)
          .Arm(R, At(0.2f, 1.28f, 0.42f).Holding(kUp))
          .Arm(L, OnHip()),
      // Victory
      Astride(0.2f)
          .Back(-6, 0, -8)
          .Head(-16)
          .Arm(R, Raised().Palm(kIn).Fist())
          .Arm(L, Swung(-15, 85, 15).Fist()),
      // Both biceps
      Astride(0.22f).Back(-4).Arm(Both, Flexing()),
      // Look at this arm
      Astride().Head(6, 50).Arm(R, Flexing()).Arm(L, OnHip()),
      // A boxer
      Guard(),
      // A karate punch
      Lunge()
          .Back(0, -24)
          .Head(0, 24)
          .Arm(R, At(0.3f, 1.28f, 0.5f).Palm(kDown).Fist())
          .Arm(L, At(0.19f, 1.0f, 0.02f).Palm(kUp).Fist()),
      // A pitcher
      Lunge()
          .Back(-6, 42)
          .Head(0, -42)
          .Arm(R, At(0.46f, 1.5f, -0.1f).Palm(kForward).Curl(0.7f))
          .Arm(L, At(0.56f, 1.32f, 0.2f).Palm(kDown)),
      // A salute
      Together().Back(-5).Arm(R, Saluting()).Arm(L, Swung(0, 3, 4).Open()),
      // Deep in thought
      AtEase().Back(4).Head(12, -10).Arm(R, AtChin()).Arm(L, AcrossWaist()),
      // Pushing up the glasses
      AtEase()
          .Back(0, 14)
          .Head(10, -14)
          .Arm(R, AtHead(0.02f, 1.36f, 0.15f).Palm(kBack).Open())
          .Arm(L, InPocket()),
      // Hands behind the head
      Crossed().Back(-8).Head(-4).Arm(Both, BehindHead()),
      // It was you
      Astride(0.26f)
          .Pelvis(0, -20)
          .Back(8, -26)
          .Head(-6, 46)
          .Arm(R, At(0.54f, 1.36f, 0.34f).Open())
          .Arm(L, OnHip()),
      // Who knows
      Stand().Head(0, 0, 14).Arm(
          Both, At(0.4f, 1.16f, 0.14f).Elbow(-30).Palm(kUp).Fingers(kOut).Open().Shrug(14)),
      // A butler's bow
      Together()
          .Shifted(0, 0, -0.08f)
          .Pelvis(24)
          .Back(8)
          .Head(8)
          .Arm(R, OnHeart())
          .Arm(L, BehindBack()),
      // A proposal
      Kneel().Head(-16).Arm(R, At(0.16f, 1.36f, 0.44f).Palm(kUp).Open()).Arm(L, OnHeart()),
      // A knight's oath
      Kneel().Back(20).Head(22).Arm(R, OnHeart().Fist()),
      // A coat over the shoulder
      AtEase()
          .Back(-4)
          .Head(-4, -24)
          .Arm(R, At(0.17f, 1.33f, 0.12f).Elbow(-25).Palm(kBack).Fist())
          .Arm(L, InPocket()),
      // Resting with one knee up
      SitOnFloor()
          .Back(-14)
          .Leg(L, Free(0.16f, 0.06f, 0.82f).Point(0).Turn(20))
          .Leg(R, Planted(0.1f, 0.4f))
          .Arm(R, Fixed(0.13f, 0.5f, 0.26f).Palm(kDown))
          .Arm(L, Fixed(0.28f, 0.04f, -0.22f).Pressed(kOut)),
      // Leaning back
      ArmsFolded(Stand())
          .Shifted(0, -0.02f, -0.14f)
          .Pelvis(-10)
          .Head(16, -20)
          .Leg(R, Planted(0.05f, 0.1f))
          .Leg(L, Planted(-0.12f, 0.16f, 40)),
      // On your marks
      Stand()
          .Hips(0, 0.72f, -0.2f)
          .Pelvis(88)
          .Back(22)
          .Head(-50)
          .Leg(L, Planted(0.09f, -0.28f, 40))
          .Leg(R, Planted(0.09f, -0.68f, 55))
          .Arm(Both, Fixed(0.24f, 0.12f, 0.2f).Palm(kBack)),
      // A batter
      Astride(0.26f)
          .Shifted(0.04f, -0.08f, 0)
          .Back(12, 22)
          .Head(-6, -75)
          .Arm(R, At(0.2f, 1.34f, 0.17f).Elbow(25).Holding(kUp))
          .Arm(L, At(-0.13f, 1.25f, 0.19f).Holding(kUp)),
      // An archer
      Astride(0.26f)
          .Head(0, -78)
          .Arm(L, At(0.66f, 1.34f, 0.08f).Holding(kUp))
          .Arm(R, At(0.08f, 1.37f, 0.15f).Elbow(65).Palm(kBack).Curl(0.7f)),
      // About to draw the sword
      Lunge()
          .Mirrored()
          .Pelvis(14, -22)
          .Back(12, -22)
          .Head(-22, 42)
          .Arm(L, AtHips(0.18f, 0.98f, 0.08f).Fist())
          .Arm(R, AtHips(-0.07f, 1.0f, 0.22f).Fist()),
      // A three-point landing
      Kneel()
          .Hips(0, 0.42f, -0.1f)
          .Pelvis(48)
          .Back(26)
          .Head(-50)
          .Leg(L, Planted(0.24f, 0.16f).Turn(20).Knee(20))
          .Arm(R, Fixed(0.1f, 0.1f, 0.3f).Fist())
          .Arm(L, Swung(-35, 10, 55).Open()),
  };
}

}  // namespace clips
