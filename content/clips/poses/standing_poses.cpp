/*
 * Holds four families of stances, each a list whose order gives the poses their numbers, and the
 * limb helpers those lists draw on. A helper returns a fresh value, which a chain then adapts: a
 * base stance first, then body and head angles, then legs and arms. In the positions x counts
 * outward on the limb's own side, so a negative x crosses the middle; y is height, and a negative
 * z lies behind. Being in an unnamed namespace, the helpers are visible in this file alone, but
 * most serve more than one family here.
 */
#include "content/clips/language/stances.h"
#include "content/clips/poses/poses.h"

namespace clips {
namespace {

// Both feet get x 0.055 on their own side, so they stand 0.11 apart, turned out by 4. Many poses
// in all four families start here. The ghost and Gazing into the distance replace the legs
// afterwards and keep just the rest of the figure.
Stance Together() { return Stand().Leg(Both, Planted(0.055f, 0).Turn(4)); }

/// The left foot tucked behind the right, on its toes.
Stance Crossed() { return AtEase().Leg(L, Planted(-0.02f, -0.24f, 50).Knee(-6)); }

/// The left heel kicked up behind.
Stance HeelUp() {
  // The body moves 0.02 in x because the left foot no longer carries it. The left leg is Free, not
  // Planted, since its foot hangs at 0.36, well above the floor, and 0.26 behind.
  return AtEase().Shifted(0.02f, 0, 0).Leg(L, Free(0.28f, 0.36f, -0.26f).Knee(-40));
}

// Left foot forward. A pose that needs the right foot in front calls Mirrored() on the result, as
// About to draw the sword does, and must do so before it sets turns and arms, or those would
// change sides as well.
Stance Lunge() {
  // The feet are 0.88 apart from front to back, 0.42 ahead and 0.46 behind, which the legs can
  // span because the hips are down at 0.72. The back foot has its heel up by 25, as a flat one
  // would not suit a leg stretched that far. Raise the hips and the stride has to shrink.
  return Stand()
      .Hips(0, 0.72f, 0.04f)
      .Leg(L, Planted(0.13f, 0.42f))
      .Leg(R, Planted(0.15f, -0.46f, 25).Turn(20));
}

// The feet are 0.28 out on each side, 0.56 in all, and the hips drop 0.1 to let the legs reach.
// Poses that call Shifted again, such as the sumo wrestler with y -0.05, rely on it adding to this
// drop, for -0.15 together.
Stance Wide() { return Stand().Shifted(0, -0.1f, 0).Leg(Both, Planted(0.28f, 0).Turn(28)); }

// An open hand above the head. Jumping for joy and Victory close it with Fist() after the Open()
// here, so the later call has to win. The stance method Raised(0.55f), used for the pose in
// mid-air, is something else.
ArmPose Raised() { return At(0.24f, 1.79f, 0.04f).Palm(kForward).Open(); }
// Given to both arms, this sets the hands 1.32 apart, near shoulder height. The scarecrow keeps
// the position but gives its own fingers and palm.
ArmPose Spread() { return At(0.66f, 1.27f, 0.02f).Palm(kDown).Open(); }
// The x of 0.06 stays on the arm's own side, so the same pose serves the right hand in A butler's
// bow and the left in A proposal.
ArmPose OnHeart() { return At(0.06f, 1.17f, 0.15f).Palm(kBack).Open(); }
// Written with AtHead, as are the other hands that touch the face. Its two users pair it with
// AcrossWaist() on the left, the arm that seems to hold up the elbow.
ArmPose AtChin() { return AtHead(0.03f, 1.3f, 0.12f).Elbow(-25).Palm(kBack).Curl(0.8f); }
// Works for both arms at once, with the hands 0.18 apart, or for one, as in A picture of oneself,
// where the other arm is stretched out.
ArmPose AtCheek() { return AtHead(0.09f, 1.34f, 0.08f).Elbow(-30).Palm(kIn).Open(); }
// The hand reaches 0.06 past the middle to the other side. For the left arm, where it is used,
// that means x 0.06 on the right, beneath the raised right arm.
ArmPose AcrossWaist() { return At(-0.06f, 1.04f, 0.16f).Palm(kDown); }
// Placed with AtHips and not At, as the pocket belongs to the hips: the back can bend by 5 or turn
// by 14 in the poses that use it.
ArmPose InPocket() { return AtHips(0.16f, 0.89f, 0.04f).Elbow(20).Palm(kIn); }
// The fingers point inward and upward, -1 in x and 0.6 in y, so the hand slants towards the brow
// from 0.19 out. The elbow angle of 25 belongs to that slant.
ArmPose Saluting() {
  return AtHead(0.19f, 1.48f, 0.1f).Elbow(25).Palm(kDown).Fingers({-1, 0.6f, 0}).Open();
}
// A hand held 0.5 in front at shoulder height. Found you turns the back by -18 beneath it and the
// head by 18, so the face stays forward.
ArmPose Pointing() { return At(0.2f, 1.36f, 0.5f).Palm(kDown).Open(); }
// Each hand is 0.025 from the middle, which leaves 0.05 between them for the palms to meet. A
// smaller x would push the hands into each other. Making a wish adds Curl(0.6f) to fold the
// fingers.
ArmPose Praying() { return At(0.025f, 1.18f, 0.2f).Palm(kIn).Fingers(kUp).Open(); }
// Both biceps uses it for the two arms and Look at this arm for the right one, with the head
// turned 50 to look at it.
ArmPose Flexing() { return At(0.34f, 1.52f, 0.02f).Elbow(20).Palm(kIn).Fist(); }

}  // namespace

// The chains call const or temporary stances and pass results on by value, so an entry can be
// changed without disturbing its neighbours. ArmsFolded() is different in form: it takes a whole
// stance and returns one, so it wraps the base and the chain goes on after it.
std::vector<Stance> FemaleStandPoses() {
  // This is for the right hand of A cat's paws. The left one is written out there, lower and
  // further forward at y 1.2 and z 0.24, so that the paws don't match.
  const ArmPose paw = At(0.17f, 1.36f, 0.2f).Elbow(-25).Palm(kDown).Fingers({0, 0.2f, 1}).Fist();
  // Hands folded politely is number 0 and Oh my 25; inserting an entry shifts the numbers after
  // it. In Gazing into the distance the heels go up by 25 and the body by 0.04, and the two belong
  // together, since the hips must rise with the feet. A look back over the shoulder adds turns of
  // one sign, 25 + 42 + 48 = 115, whereas This way, please cancels 12 with -12 to keep the face
  // forward.
  return {
      // Hands folded politely
      Together().Head(3, 0, 6).Arm(Both, InFront()),
      // A hand on the hip
      AtEase().Head(0, -10, -6).Arm(R, OnHip()),
      // Both hands on the hips
      Astride().Back(-6).Arm(Both, OnHip()),
      // Hands behind the back
      Crossed().Back(8, 8).Head(-8, -8, 12).Arm(Both, BehindBack()),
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
      AtEase().Pelvis(0, 25).Back(0, 42).Head(0, 48).Arm(Both, BehindBack()),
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

// Some poses share numbers on purpose of form: At attention and A salute both let an arm hang with
// Swung(0, 3, 4).Open(), so a change to one hanging arm should be made to the other as well.
std::vector<Stance> MalePoses() {
  // About to draw the sword calls Mirrored() straight after Lunge(), before any turn or arm is
  // set, so it is the lunge's legs that change sides: the right foot goes 0.42 forward and the
  // left 0.46 back. The angles and hands after it are written for the final sides. The batter's
  // left hand has x -0.13, across the middle, and so lies 0.07 from the right hand at 0.2 and 0.09
  // below it, as on one handle.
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

std::vector<Stance> NetaPoses() {
  // Made for standing on the right leg: its three users lift the left foot with a Free leg. The
  // ninja's second Shifted call, with y -0.14, sinks the body and needs the 0.07 in x to survive,
  // or the figure would no longer stand over its foot.
  const Stance oneLeg = Stand().Shifted(0.07f, 0, 0);
  // Hips at 0.49 with the feet 0.39 behind and the toes pointed by 65 make an upright kneel. The
  // poses that bend down to the floor set hips and feet again, as lower hips need the feet
  // elsewhere: The deepest apology has hips at z -0.26 and feet at -0.34, just 0.08 behind them,
  // so that it sits on its heels.
  const Stance kneeling = Stand().Hips(0, 0.49f, 0).Leg(Both, Free(0.09f, 0.07f, -0.39f).Point(65));
  // A scarecrow is number 0 and An air guitar 25. Poses that leave the ground, such as A ghost and
  // A banana skin, use Hanging legs where standing ones use Planted. Where the pelvis tips forward
  // over standing feet, the body also moves back: A gorilla pairs 30 with z -0.1 and the sumo
  // wrestler 24 with -0.08. Without that the figure would seem to topple forward.
  return {
      // A scarecrow
      oneLeg.Head(0, 0, 22)
          .Leg(L, Free(0.05f, 0.42f, -0.32f))
          .Arm(Both, Spread().Fingers({1, -1.5f, 0}).Palm(kIn)),
      // A crane about to kick
      oneLeg.Shifted(0, -0.04f, 0)
          .Leg(L, Free(0.04f, 0.52f, 0.22f).Point(55))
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
          .Leg(L, Free(-0.04f, 0.5f, 0.2f).Knee(60))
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

std::vector<Stance> EverydayLifePoses() {
  // The palm vector points mostly upward, with -0.6 turning it inward and -0.4 back towards the
  // body, so two open hands form a cradle facing the reader.
  const ArmPose holdingBook = At(0.1f, 1.14f, 0.26f).Elbow(-20).Palm({-0.6f, 1, -0.4f}).Open();
  // Calling out takes the back's 8 as it is, while Sweeping makes a Back call of its own with a
  // turn of -18. A change to the pelvis or the shift here moves both poses, and their hand
  // positions may need another look.
  const Stance stooping = Stand().Shifted(0, -0.03f, -0.07f).Pelvis(18).Back(8);
  // On the phone is number 0 and Late for class 23. Hands that share an object are set against
  // each other: in Taking notes the left palm faces up at 1.1 and the right one down at 1.18,
  // leaving 0.08 for what lies between. In Late for class the turns of 10, -24 and 14 add up to 0,
  // so the runner looks ahead while the shoulders swing, and arms and legs move in opposition:
  // right arm forward with the left leg.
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
