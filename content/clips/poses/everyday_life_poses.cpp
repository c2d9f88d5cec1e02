/*
 * Builds the stances of the EverydayLife family as chains that start from a base figure such as
 * AtEase() or Kneel() and then adjust body, head, legs and arms. The list order matters outside
 * this function, because AddPoses() makes the index part of the state name. Helpers such as
 * Together() and AcrossWaist() are shared with other families, so a change to one of them reaches
 * further than this list. Nothing is kept between calls: the vector is built afresh and returned
 * by value.
 */
#include "content/clips/poses/pose_parts.h"
#include "content/clips/poses/poses.h"

namespace clips {

std::vector<Stance> EverydayLifePoses() {
  // Reading passes this to Both, so one set of numbers serves the two arms. As x counts outward on
  // the arm's own side, 0.1 puts the hands 0.2 apart.
  const ArmPose holdingBook = At(0.1f, 1.14f, 0.26f).Elbow(-20).Palm({-0.6f, 1, -0.4f}).Open();
  // Calling out and Sweeping start from this. It is const, so their chains leave it unchanged and
  // neither pose can affect the other. The hips go back 0.07 while the pelvis tips 18 forward,
  // which keeps the bent body over its feet.
  const Stance stooping = Stand().Shifted(0, -0.03f, -0.07f).Pelvis(18).Back(8);
  // Put a new pose at the end, as one in the middle renumbers those after it. On the phone is 0
  // and Late for class is 23. Tying a shoe shows how sides work: the right hand's x of -0.03
  // crosses the middle, so the hands lie 0.03 and 0.17 to the left, on either side of the left
  // foot at 0.1.
  return {
      // On the phone
      AtEase()
          .Head(2, 0, 10)
          .Arm(R, AtHead(0.125f, 1.37f, 0.06f).Elbow(-20).Palm(kIn).Curl(0.45f))
          .Arm(L, AcrossWaist()),
      // Texting
      Stand().Back(6).Head(26).Arm(
          Both, At(0.055f, 1.13f, 0.22f).Elbow(-15).Palm({-1, 0.6f, 0}).Curl(0.5f)),
      // A picture of oneself
      AtEase()
          .Back(-4)
          .Head(-14, 22, -10)
          .Arm(R, At(0.38f, 1.58f, 0.34f).Palm(kBack).Curl(0.5f))
          .Arm(L, AtCheek()),
      // Taking a picture
      Guard().Pelvis(0, -16).Head(0, 15).Arm(
          Both, AtHead(0.1f, 1.42f, 0.22f).Elbow(10).Palm(kIn).Fingers(kUp).Curl(0.6f)),
      // Reading
      Together().Head(22).Arm(Both, holdingBook),
      // Taking notes
      AtEase()
          .Head(24, -8)
          .Arm(L, At(0.06f, 1.1f, 0.24f).Palm(kUp).Open())
          .Arm(R, At(0.06f, 1.18f, 0.22f).Palm(kDown).Curl(0.8f)),
      // What time is it
      AtEase().Head(24, -10).Arm(L, At(0, 1.2f, 0.28f).Elbow(35).Palm(kDown).Fist()),
      // A yawn
      Stand()
          .Back(-8)
          .Head(-14)
          .Arm(R, AtHead(0.05f, 1.35f, 0.15f).Palm(kBack).Open())
          .Arm(L, At(0.36f, 1.7f, -0.04f).Fist()),
      // Milk after the bath
      Astride(0.2f)
          .Back(-12)
          .Head(-24)
          .Arm(R, AtHead(0.08f, 1.33f, 0.17f).Holding({0, 0.5f, -1}))
          .Arm(L, OnHip()),
      // Brushing the teeth
      Stand()
          .Back(5)
          .Arm(R, AtHead(0.15f, 1.39f, 0.15f).Elbow(35).Palm(kDown).Fist())
          .Arm(L, At(0.14f, 1.08f, 0.22f).Holding(kUp)),
      // A bow
      Together()
          .Shifted(0, 0, -0.11f)
          .Pelvis(38)
          .Back(5)
          .Head(5)
          .Arm(Both, Fixed(0.06f, 0.78f, 0.1f).Palm(kBack).Open()),
      // A prayer at the shrine
      Together().Back(8).Head(16).Arm(Both, Praying()),
      // Me, please
      Together().Back(0, 0, -6).Head(-6).Arm(R, Raised()),
      // Calling out
      stooping.Head(-32).Arm(
          Both, AtHead(0.075f, 1.36f, 0.14f).Elbow(10).Palm(kIn).Fingers(kUp).Curl(0.3f)),
      // Listening in
      AtEase()
          .Back(6, 0, 16)
          .Head(0, -20, 10)
          .Arm(R, AtHead(0.16f, 1.41f, 0).Palm(kForward).Curl(0.3f))
          .Arm(L, OnHip()),
      // Under an umbrella
      Together()
          .Head(-18, -20)
          .Arm(R, At(0.1f, 1.22f, 0.2f).Elbow(-20).Holding(kUp))
          .Arm(L, At(0.4f, 1.14f, 0.26f).Palm(kUp).Open()),
      // Holding a strap on the train
      Astride(0.15f).Back(4, 0, 5).Head(14, 0, 14).Arm(
          R, At(0.22f, 1.7f, 0.16f).Palm(kForward).Fist()),
      // Sweeping
      stooping.Back(0, -18)
          .Head(12)
          .Leg(L, Planted(0.14f, 0.16f))
          .Arm(R, At(0.1f, 1.14f, 0.22f).Holding(kUp))
          .Arm(L, At(0.02f, 0.94f, 0.32f).Holding(kUp)),
      // At the stove
      Stand()
          .Back(6)
          .Head(20)
          .Arm(L, At(0.16f, 1.03f, 0.3f).Holding(kForward))
          .Arm(R, At(0.1f, 1.14f, 0.3f).Elbow(35).Palm(kDown).Fist()),
      // Tying a shoe
      Kneel()
          .Hips(0, 0.46f, -0.1f)
          .Pelvis(40)
          .Back(40)
          .Head(8)
          .Leg(L, Planted(0.1f, 0.24f))
          .Arm(R, Fixed(-0.03f, 0.18f, 0.32f).Curl(0.7f))
          .Arm(L, Fixed(0.17f, 0.18f, 0.32f).Curl(0.7f)),
      // Stroking a cat
      Crouch().Back(10).Head(26, 0, 10).Arm(R, Fixed(0.14f, 0.32f, 0.5f).Pressed()),
      // Out of breath
      Astride()
          .Hips(0, 0.8f, -0.17f)
          .Pelvis(46)
          .Back(18)
          .Head(-14)
          .Arm(Both, Fixed(0.16f, 0.58f, 0.13f).Elbow(30).Palm(kBack)),
      // Morning exercises
      Astride(0.26f)
          .Shifted(-0.05f, 0, 0)
          .Back(0, 0, 36)
          .Head(0, 0, 10)
          .Arm(L, At(0.02f, 1.76f, 0.02f).Palm(kDown).Open())
          .Arm(R, OnHip()),
      // Late for class
      Stand()
          .Hips(0, 0.93f, 0)
          .Pelvis(14, 10)
          .Back(6, -24)
          .Head(-18, 14)
          .Leg(L, Hanging(0.07f, 0.36f, 0.36f))
          .Leg(R, Hanging(0.07f, 0.32f, -0.42f))
          .Arm(R, Swung(55, 90, 12).Fist())
          .Arm(L, Swung(-60, 80, 14).Fist()),
  };
}

}  // namespace clips
