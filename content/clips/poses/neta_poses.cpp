/*
 * Builds the stances of the Neta family, which go further from ordinary standing than the other
 * upright poses: on one leg, on all fours, lying down or off the ground. Two local stances serve
 * as starting points for several entries, and the rest begin from the common base figures. Feet on
 * the floor are given with Planted or Free, and those of floating or falling figures with Hanging.
 * The position in the list becomes the number in the state name that AddPoses() makes.
 */
#include "content/clips/poses/pose_parts.h"
#include "content/clips/poses/poses.h"

namespace clips {

std::vector<Stance> NetaPoses() {
  // The scarecrow, the crane and the ninja stand on the right leg: they replace the left one with
  // a Free leg and leave the right as Stand() has it. The body moves 0.07 in x, the same direction
  // HeelUp() uses when the left foot is off the floor. The crane and the ninja call Shifted again
  // with x 0 to sink lower, which counts on shifts adding up.
  const Stance oneLeg = Stand().Shifted(0.07f, 0, 0);
  // Why, heavens uses these hips and legs as they are. Utter defeat and The deepest apology give
  // their own, with hips at 0.47 and 0.29 instead of 0.49. The feet keep y 0.07 in all three, so
  // they stay at the floor, and move in z only, from -0.39 to -0.53 and -0.34.
  const Stance kneeling = Stand().Hips(0, 0.49f, 0).Leg(Both, Free(0.09f, 0.07f, -0.39f).Point(65));
  // A scarecrow is number 0 and An air guitar 25. In Certainly not both hands have x -0.06 and so
  // cross the middle; their z of 0.26 and 0.2 keeps one forearm 0.06 in front of the other instead
  // of through it. Raised(0.55f) in Meditating in mid-air is a method of the stance, called once
  // legs and hands are set, and not the arm pose Raised(). Hands pressed to the floor use Fixed
  // with a y of about 0.035, so lower values would sink them.
  return {
      // A scarecrow
      oneLeg.Head(0, 0, 22)
          .Leg(L, Free(0.05f, 0.42f, -0.32f))
          .Arm(Both, Spread().Fingers({1, -1.5f, 0}).Palm(kIn)),
      // A crane about to kick
      oneLeg.Shifted(0, -0.04f, 0)
          .Leg(L, Free(0.06f, 0.42f, 0.2f).Point(45))
          .Arm(Both, At(0.5f, 1.62f, 0.08f).Palm(kIn).Fingers({0.6f, -1, 0.3f})),
      // A sleepwalker
      Stand()
          .Back(-4)
          .Head(14, 0, 24)
          .Leg(L, Planted(0.09f, 0.24f, -18))
          .Leg(R, Planted(0.09f, -0.2f, 20))
          .Arm(Both, Swung(92, 4, 0).Palm(kDown).Open()),
      // A ghost
      Together()
          .Shifted(0, 0.25f, 0)
          .Back(16)
          .Head(-4, 0, 14)
          .Leg(Both, Hanging(0.04f, 0.14f, -0.2f).Point(60))
          .Arm(Both, At(0.11f, 1.27f, 0.24f).Elbow(-30).Fingers({0, -1, 0.5f}).Palm(kBack)),
      // A sumo wrestler's shove
      Wide()
          .Shifted(0, -0.05f, -0.08f)
          .Pelvis(24)
          .Head(-22)
          .Arm(R, At(0.18f, 1.44f, 0.45f).Palm(kForward).Fingers(kUp).Open())
          .Arm(L, At(0.24f, 1.2f, 0.18f).Palm(kForward).Fingers(kUp).Open()),
      // A kabuki actor's glare
      Wide()
          .Shifted(0.08f, 0, 0)
          .Head(6, -14, 20)
          .Arm(R, At(0.28f, 1.34f, 0.44f).Palm(kForward).Fingers(kUp).Open())
          .Arm(L, At(0.46f, 1.52f, -0.12f).Palm(kForward).Open()),
      // A ninja's spell
      oneLeg.Shifted(0, -0.14f, 0)
          .Leg(L, Free(0.03f, 0.4f, 0.15f).Knee(12))
          .Arm(R, At(0.02f, 1.27f, 0.2f).Elbow(25).Palm(kIn).Fingers(kUp).Open())
          .Arm(L, At(0.02f, 1.17f, 0.2f).Elbow(25).Holding(kUp)),
      // Gathering power
      Wide().Back(-10).Head(-22).Arm(Both, Swung(-12, 85, 28).Palm(kUp).Fist()),
      // Utter defeat
      kneeling.Hips(0, 0.47f, -0.1f)
          .Pelvis(78)
          .Back(12)
          .Head(32)
          .Leg(Both, Free(0.09f, 0.07f, -0.53f).Point(65))
          .Arm(Both, Fixed(0.2f, 0.035f, 0.28f).Pressed()),
      // The deepest apology
      kneeling.Hips(0, 0.29f, -0.26f)
          .Pelvis(68)
          .Back(44)
          .Head(10)
          .Leg(Both, Free(0.08f, 0.07f, -0.34f).Point(65))
          .Arm(Both, Fixed(0.12f, 0.035f, 0.3f).Pressed({-0.6f, 0, 1}).Elbow(30)),
      // Why, heavens
      kneeling.Back(-26).Head(-28).Arm(Both, At(0.46f, 1.54f, 0.24f).Palm(kUp).Curl(0.5f)),
      // Out cold
      LieOnBack().Head(-6, 35).Arm(Both, Fixed(0.62f, 0.04f, -0.56f).Palm(kUp).Open()),
      // Flat on the face
      LieOnFront().Leg(R, Free(0.14f, 0.44f, -0.5f)).Arm(R, Fixed(0.26f, 0.04f, 0.84f).Pressed()),
      // A one-armed press-up
      Stand()
          .Hips(0, 0.38f, 0)
          .Pelvis(72)
          .Head(-30)
          .Leg(Both, Planted(0.22f, -0.93f, 80))
          .Arm(R, Fixed(0.12f, 0.035f, 0.36f).Pressed())
          .Arm(L, BehindBack()),
      // Flying, with no visible support
      Stand()
          .Hips(0, 1.0f, 0)
          .Pelvis(86)
          .Back(-14)
          .Head(-50)
          .Leg(Both, Hanging(0.06f, 0.085f, 0).Point(55))
          .Arm(Both, At(0.15f, 1.82f, 0.1f).Palm(kForward).Open()),
      // Meditating in mid-air
      CrossLegged().Arm(Both, Fixed(0.32f, 0.3f, 0.22f).Palm(kUp).Curl(0.5f)).Raised(0.55f),
      // An invisible chair
      ArmsFolded(Sit()).Head(-4).Leg(Both, Planted(0.08f, 0.33f)),
      // An invisible wall
      Lunge()
          .Shifted(0, 0.08f, 0)
          .Pelvis(8)
          .Head(-8, 30)
          .Arm(R, At(0.26f, 1.5f, 0.33f).Palm(kForward).Fingers(kUp).Open())
          .Arm(L, At(0.26f, 1.28f, 0.36f).Palm(kForward).Fingers(kUp).Open()),
      // Dodging backwards
      Stand()
          .Hips(0, 0.6f, -0.1f)
          .Pelvis(-48)
          .Back(-26)
          .Head(34)
          .Leg(Both, Planted(0.09f, 0))
          .Arm(R, Swung(60, 30, 50).Open())
          .Arm(L, Swung(-20, 30, 60).Open()),
      // A banana skin
      Stand()
          .Hips(0, 0.78f, 0)
          .Pelvis(-52)
          .Back(14)
          .Head(20)
          .Leg(R, Hanging(0.1f, 0.14f, 0.28f))
          .Leg(L, Hanging(0.1f, 0.3f, -0.1f))
          .Arm(Both, Swung(40, 30, 100).Open()),
      // A wall painting
      Stand()
          .Head(0, 80)
          .Leg(R, Planted(0.24f, 0).Turn(80).Knee(50))
          .Leg(L, Planted(0.16f, 0).Turn(-70).Knee(-30))
          .Arm(R, At(0.42f, 1.52f, 0).Elbow(25).Pressed(kOut))
          .Arm(L, At(0.42f, 1.06f, 0.02f).Elbow(100).Palm(kUp).Fingers(kOut).Open()),
      // A gorilla
      Wide()
          .Shifted(0, -0.06f, -0.1f)
          .Pelvis(30)
          .Back(-8)
          .Head(-26)
          .Arm(R, At(0.08f, 1.2f, 0.16f).Elbow(50).Fist())
          .Arm(L, Swung(25, 20, 24).Elbow(40).Fist()),
      // A rabbit
      Crouch()
          .Back(-16)
          .Head(14, 0, 10)
          .Leg(Both, Planted(0.06f, -0.04f, 30))
          .Arm(Both, AtHead(0.1f, 1.65f, 0.02f).Palm(kForward).Fingers(kUp).Curl(0.2f)),
      // A teapot
      Together()
          .Back(0, 0, 22)
          .Head(0, 0, 6)
          .Arm(L, OnHip())
          .Arm(R, At(0.48f, 1.42f, 0.03f).Pressed(kOut)),
      // Certainly not
      Astride(0.22f)
          .Back(6)
          .Arm(R, At(-0.06f, 1.38f, 0.26f).Palm(kIn).Open())
          .Arm(L, At(-0.06f, 1.38f, 0.2f).Palm(kIn).Open()),
      // An air guitar
      Wide()
          .Shifted(0, 0.06f, 0)
          .Back(-20, -10)
          .Head(-14, -24)
          .Arm(L, At(0.48f, 1.32f, 0.22f).Palm(kUp).Curl(0.7f))
          .Arm(R, At(0.04f, 1.0f, 0.18f).Elbow(35).Palm(kBack).Curl(0.6f)),
  };
}

}  // namespace clips
