#include "content/clips/language/stances.h"
#include "content/clips/poses/poses.h"

namespace clips {
namespace {

/// On the heels, as on tatami.
Stance Seiza() {
  return Stand()
      .Hips(0, 0.27f, -0.08f)
      .Leg(Both, Free(0.05f, 0.06f, -0.1f).Point(70))
      .Arm(Both, Fixed(0.08f, 0.27f, 0.1f).Pressed({-0.5f, -0.3f, 1}));
}

/// With both feet tucked to the left.
Stance Sideways() {
  return Stand()
      .Hips(0.05f, 0.16f, 0)
      .Pelvis(0, 0, 10)
      .Back(4, 0, -4)
      .Leg(R, Free(-0.15f, 0.06f, 0.14f).Knee(6).Point(55))
      .Leg(L, Free(0.27f, 0.06f, -0.05f).Knee(0).Point(55))
      .Arm(R, Fixed(0.36f, 0.04f, -0.02f).Pressed(kOut))
      .Arm(L, Fixed(0.02f, 0.24f, 0.18f).Palm(kDown));
}

Stance LegsOut() { return SitOnFloor().Leg(Both, Free(0.06f, 0.06f, 0.8f).Point(20)); }

ArmPose Propping() { return Fixed(0.24f, 0.04f, -0.27f).Pressed({1, 0, -1}); }
ArmPose UnderChin() { return AtHead(0.06f, 1.33f, 0.1f).Elbow(-35).Palm({-1, 1, 0}).Curl(0.4f); }

}  // namespace

std::vector<Stance> FemaleSitPoses() {
  const Stance chairAslant =
      Sit().Leg(R, Planted(0.2f, 0.3f, 20).Knee(-22)).Leg(L, Planted(-0.1f, 0.32f, 20).Knee(18));
  return {
      // Kneeling formally
      Seiza(),
      // A cup of tea
      Seiza()
          .Head(8)
          .Arm(R, At(0.06f, 1.2f, 0.22f).Holding(kUp))
          .Arm(L, At(0.04f, 1.13f, 0.2f).Palm(kUp).Open()),
      // Welcome to the inn
      Seiza().Pelvis(46).Back(24).Head(-14).Arm(Both,
                                                Fixed(0.08f, 0.05f, 0.36f).Pressed({-0.6f, 0, 1})),
      // Feet to one side
      Sideways().Head(0, 0, 6),
      // Waving from the lawn
      Sideways().Head(-6, 0, -8).Arm(L, At(0.36f, 1.54f, 0.1f).Palm(kForward).Open()),
      // Hugging the knees
      SitOnFloor()
          .Back(10)
          .Head(-6)
          .Leg(Both, Planted(0.055f, 0.4f))
          .Arm(Both, Fixed(0.07f, 0.33f, 0.35f).Elbow(25).Palm(kBack)),
      // Sulking
      SitOnFloor()
          .Back(30)
          .Head(36)
          .Leg(Both, Planted(0.055f, 0.38f))
          .Arm(Both, Fixed(0, 0.48f, 0.28f).Elbow(40).Palm(kDown)),
      // Stargazing
      LegsOut().Pelvis(-8).Back(-26).Head(-10).Arm(Both, Propping()),
      // Touching the toes
      LegsOut().Pelvis(46).Back(14).Head(-14).Arm(Both,
                                                  Fixed(0.08f, 0.2f, 0.72f).Palm(kDown).Open()),
      // Cross-legged
      CrossLegged().Head(0, 0, 8),
      // Watching the ants
      Crouch()
          .Shifted(0, -0.08f, 0)
          .Back(10)
          .Head(14)
          .Leg(Both, Planted(0.06f, -0.04f, 30))
          .Arm(Both, UnderChin()),
      // Chin in the hands, feet in the air
      LieOnFront()
          .Pelvis(-6)
          .Back(-46)
          .Head(-14, -60)
          .Leg(R, Free(0.07f, 0.45f, -0.4f))
          .Leg(L, Free(0.07f, 0.38f, -0.66f))
          .Arm(Both, UnderChin()),
      // A nap
      LieOnSide(),
      // On a chair, feet aslant
      chairAslant.Head(0, 0, -6).Arm(Both, Fixed(0.04f, 0.6f, 0.14f).Palm(kDown)),
      // On a chair, daydreaming
      Sit()
          .Pelvis(20)
          .Back(16)
          .Head(-30, 14, 10)
          .Arm(R, UnderChin())
          .Arm(L, Fixed(-0.04f, 0.6f, 0.26f).Palm(kDown)),
      // On a chair, swinging the feet
      Sit()
          .Back(-8)
          .Head(0, 0, 8)
          .Leg(R, Free(0.065f, 0.24f, 0.64f))
          .Leg(L, Planted(0.065f, 0.16f, 35))
          .Arm(Both, Fixed(0.22f, 0.46f, -0.04f).Pressed()),
  };
}

}  // namespace clips
