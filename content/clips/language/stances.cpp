/*
 * Composes the common stances from Stand by replacing only what differs, so a change to the
 * defaults in Stance reaches all of them. Hands and feet on the ground or on the thighs are mostly
 * given in the root's space and stay put when a clip bends the trunk, while those tied to the
 * chest, head or hips go along. The arm functions give one arm for either side; HandsBehindBack
 * and ArmsFolded take a stance because their two arms differ, and they replace both.
 */
#include "content/clips/language/stances.h"

#include "content/clips/measures.h"

namespace clips {

Stance Astride(float halfWidth) { return Stand().Leg(Both, Planted(halfWidth, 0).Turn(14)); }

Stance AtEase() {
  return Stand()
      .Shifted(0.035f, 0, 0)
      .Pelvis(0, -5, -4)
      .Back(0, 4, 6)
      .Head(0, 1, -2)
      .Leg(R, Planted(0.075f, -0.01f).Turn(6))
      .Leg(L, Planted(0.12f, 0.07f).Turn(16));
}

Stance Guard() {
  return Stand()
      .Hips(0, 0.86f, 0)
      .Pelvis(4, 22)
      .Back(6, -6)
      .Head(-4, -15)
      .Leg(L, Planted(0.12f, 0.18f).Turn(-8))
      .Leg(R, Planted(0.15f, -0.18f).Turn(38))
      .Arm(L, At(0.16f, 1.26f, 0.27f).Elbow(-20).Fist())
      .Arm(R, At(0.08f, 1.25f, 0.2f).Elbow(-20).Fist());
}

Stance Crouch() {
  return Stand()
      .Hips(0, 0.43f, -0.1f)
      .Pelvis(18)
      .Back(18)
      .Head(-28)
      .Leg(Both, Planted(0.09f, -0.04f, 30).Knee(2))
      .Arm(Both, Fixed(0.1f, 0.52f, 0.27f).Palm(kDown));
}

Stance Kneel() {
  return Stand()
      .Hips(0, 0.5f, 0)
      .Leg(R, Planted(0.09f, -0.5f, 72))
      .Leg(L, Planted(0.1f, 0.38f))
      .Arm(L, Fixed(0.11f, 0.56f, 0.26f).Palm(kDown));
}

Stance Sit() {
  return Stand()
      .Hips(0, measures::kSeatHeight + 0.125f, -0.05f)
      .Pelvis(-6)
      .Back(9)
      .Head(-2)
      .Leg(Both, Planted(0.065f, 0.5f).Knee(-3))
      .Arm(Both, Fixed(0.1f, measures::kSeatHeight + 0.18f, 0.16f).Palm(kDown));
}

Stance SitOnFloor() {
  return Stand()
      .Hips(0, 0.135f, 0)
      .Pelvis(-22)
      .Back(30)
      .Head(-8)
      .Leg(Both, Planted(0.065f, 0.52f))
      .Arm(Both, Fixed(0.1f, 0.43f, 0.3f).Palm(kDown));
}

Stance CrossLegged() {
  return Stand()
      .Hips(0, 0.14f, 0)
      .Pelvis(-8)
      .Back(12)
      .Leg(R, Free(-0.09f, 0.06f, 0.33f).Knee(56).Point(45))
      .Leg(L, Free(-0.09f, 0.06f, 0.21f).Knee(56).Point(45))
      .Arm(Both, Fixed(0.04f, 0.2f, 0.2f).Palm(kDown));
}

Stance LieOnBack() {
  return Stand()
      .Hips(0, 0.125f, 0)
      .Pelvis(-90)
      .Head(8)
      .Leg(Both, Free(0.1f, 0.08f, 0.835f).Turn(12))
      .Arm(Both, Fixed(0.28f, 0.04f, 0.09f).Palm(kDown));
}

Stance LieOnSide() {
  return Stand()
      .Hips(0, 0.21f, 0)
      .Pelvis(0, 90, 88)
      .Back(14)
      .Head(6, 0, 8)
      .Leg(R, Hanging(0.1f, 0.22f, 0.02f))
      .Leg(L, Hanging(0, 0.3f, 0.14f).Knee(-8))
      .Arm(R, At(0.15f, 1.38f, 0.2f).Elbow(-45).Palm(kIn))
      .Arm(L, At(-0.08f, 1.27f, 0.24f).Palm(kIn));
}

Stance LieOnFront() {
  return Stand()
      .Hips(0, 0.135f, 0)
      .Pelvis(90)
      .Head(-15, 60)
      .Leg(Both, Free(0.11f, 0.1f, -0.83f).Point(60))
      .Arm(Both, Fixed(0.33f, 0.04f, 0.56f).Pressed());
}

ArmPose OnHip() {
  return AtHips(0.18f, 0.99f, 0).Elbow(55).Palm(kIn).Fingers({-0.4f, -0.6f, 0.7f});
}
ArmPose BehindBack() {
  return AtHips(0.07f, 1.03f, -0.11f).Elbow(40).Palm(kBack).Fingers({-1, -0.3f, 0}).Curl(0.4f);
}
ArmPose InFront() { return AtHips(0.055f, 0.89f, 0.14f).Elbow(25).Palm(kBack); }
ArmPose BehindHead() { return AtHead(0.1f, 1.46f, -0.11f).Elbow(15).Palm(kForward); }

// The left hand lies across the small of the back, and the right one holds it from behind.
Stance HandsBehindBack(const Stance& stance) {
  return stance.Arm(L, BehindBack())
      .Arm(R, AtHips(0.065f, 1.02f, -0.14f)
                  .Elbow(40)
                  .Palm(kForward)
                  .Fingers({-0.7f, -0.7f, 0})
                  .Curl(0.6f));
}

Stance ArmsFolded(const Stance& stance) {
  // Both wrists cross the middle, the right one 5 cm above the left and 1 cm nearer the chest,
  // which keeps the forearms apart.
  return stance.Arm(R, At(-0.07f, 1.13f, 0.16f).Elbow(12).Palm(kBack).Curl(0.5f))
      .Arm(L, At(-0.06f, 1.08f, 0.17f).Elbow(12).Palm(kBack).Curl(0.5f));
}

}  // namespace clips
