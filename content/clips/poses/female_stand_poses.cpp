#include "content/clips/poses/pose_parts.h"
#include "content/clips/poses/poses.h"

namespace clips {

std::vector<Stance> FemaleStandPoses() {
  const ArmPose paw = At(0.17f, 1.36f, 0.2f).Elbow(-25).Palm(kDown).Fingers({0, 0.2f, 1}).Fist();
  return {
      // Hands folded politely
      Together().Head(3, 0, 6).Arm(Both, InFront()),
      // A hand on the hip
      AtEase().Head(0, -10, -6).Arm(R, OnHip()),
      // Both hands on the hips
      Astride().Back(-6).Arm(Both, OnHip()),
      // Hands behind the back
      HandsBehindBack(Crossed().Back(8, 8).Head(-8, -8, 12)),
      // Hello
      HeelUp().Head(0, 0, -8).Arm(R, At(0.4f, 1.62f, 0.08f).Palm(kForward).Open()),
      // A salute
      Together().Back(-3).Head(0, 0, -6).Arm(R, Saluting()).Arm(L, OnHip()),
      // A finger to the chin
      AtEase().Head(-6, 14, 12).Arm(R, AtChin()).Arm(L, AcrossWaist()),
      // Hands to the cheeks
      Together().Back(4).Head(0, 0, 10).Arm(Both, AtCheek()),
      // A heart over the head
      Together().Back(0, 0, 10).Arm(
          Both, AtHead(0.14f, 1.74f, 0.02f).Palm(kDown).Fingers({-1, -0.3f, 0}).Curl(0.5f)),
      // A heart with the hands
      Crossed().Head(0, 0, -10).Arm(
          Both, At(0.07f, 1.16f, 0.24f).Elbow(25).Palm(kIn).Fingers({0, 1, 0.2f}).Curl(0.7f)),
      // Hooray
      Astride(0.13f).Back(-6).Head(-10).Arm(Both, At(0.42f, 1.72f, 0.04f).Palm(kForward).Open()),
      // I can do it
      Together()
          .Shifted(0, -0.04f, 0)
          .Back(8)
          .Head(-6)
          .Arm(Both, At(0.13f, 1.24f, 0.2f).Elbow(-30).Fist()),
      // A cat's paws
      HeelUp().Back(6).Head(0, 0, 12).Arm(R, paw).Arm(
          L, At(0.14f, 1.2f, 0.24f).Elbow(-25).Palm(kDown).Fist()),
      // Arms folded
      ArmsFolded(AtEase()).Head(-8, 32),
      // Tucking hair behind an ear
      AtEase().Head(6, -14, -8).Arm(R, AtHead(0.14f, 1.41f, 0.04f).Elbow(-20).Palm(kIn)),
      // Making a wish
      Together().Head(14).Arm(Both, Praying().Curl(0.6f)),
      // A look back over the shoulder
      HandsBehindBack(AtEase().Pelvis(0, 25).Back(0, 42).Head(0, 48)),
      // A curtsy
      Stand()
          .Hips(0, 0.79f, -0.06f)
          .Back(14)
          .Head(10)
          .Leg(R, Planted(0.03f, 0.06f).Turn(25))
          .Leg(L, Planted(-0.1f, -0.32f, 50).Knee(20))
          .Arm(Both, Swung(8, 14, 36).Palm(kBack)),
      // This way, please
      Crossed()
          .Back(4, 12)
          .Head(0, -12, 6)
          .Arm(R, At(0.46f, 1.12f, 0.2f).Palm(kUp).Open())
          .Arm(L, OnHeart()),
      // Found you
      Astride().Back(0, -18).Head(0, 18).Arm(R, Pointing()).Arm(L, OnHip()),
      // Gazing into the distance
      Together()
          .Pelvis(8)
          .Head(-14, -20)
          .Leg(Both, Planted(0.06f, 0, 25))
          .Shifted(0, 0.04f, 0)
          .Arm(R, AtHead(0.1f, 1.54f, 0.15f).Elbow(20).Pressed(kIn))
          .Arm(L, BehindBack()),
      // A good stretch
      Together()
          .Back(-6, 0, -16)
          .Head(-8, 0, -6)
          .Arm(Both, At(0.04f, 1.8f, 0.02f).Palm(kUp).Fingers(kIn)),
      // A ballerina
      Stand()
          .Hips(0.05f, 0.98f, 0)
          .Head(-6, -20)
          .Leg(R, Planted(0.03f, -0.04f, 45))
          .Leg(L, Free(0.06f, 0.42f, -0.02f).Knee(55).Point(60))
          .Arm(R, At(0.14f, 1.76f, 0.08f).Fingers(kIn).Palm(kDown))
          .Arm(L, Spread()),
      // Jumping for joy
      Stand()
          .Hips(0, 1.05f, 0)
          .Back(-10)
          .Leg(R, Hanging(0.17f, 0.5f, -0.32f))
          .Leg(L, Hanging(0.12f, 0.36f, -0.26f))
          .Arm(R, Raised().Fist())
          .Arm(L, Swung(0, 80, 50).Fist()),
      // An idol's finish
      HeelUp()
          .Back(0, 0, -8)
          .Head(4, 0, -8)
          .Arm(R, AtHead(0.06f, 1.32f, 0.17f).Holding(kUp))
          .Arm(L, At(0.52f, 1.42f, 0.32f).Palm(kUp).Open()),
      // Oh my
      Stand()
          .Back(-8)
          .Head(4)
          .Leg(L, Planted(0.1f, -0.2f, 25))
          .Arm(Both, AtHead(0.045f, 1.33f, 0.14f).Elbow(-20).Palm(kBack).Open()),
  };
}

}  // namespace clips
