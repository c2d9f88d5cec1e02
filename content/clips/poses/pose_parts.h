/*
 * Gives the pose families a common stock of base stances and arm poses, returned by value so that
 * a chain can adapt one without touching the others. The functions are inline because several
 * source files include them.
 */
#pragma once

#include "content/clips/language/stances.h"

/// Legs and arms that several families of poses share.
namespace clips {

inline Stance Together() { return Stand().Leg(Both, Planted(0.055f, 0).Turn(4)); }

/// The left foot tucked behind the right, on its toes.
inline Stance Crossed() { return AtEase().Leg(L, Planted(-0.02f, -0.24f, 50).Knee(-6)); }

/// The left heel kicked up behind.
inline Stance HeelUp() {
  return AtEase().Shifted(0.02f, 0, 0).Leg(L, Free(0.28f, 0.36f, -0.26f).Knee(-40));
}

// The feet are 0.42 + 0.46 = 0.88 apart from front to back, so the hips must sit low, at 0.72, for
// the legs to reach.
inline Stance Lunge() {
  return Stand()
      .Hips(0, 0.72f, 0.04f)
      .Leg(L, Planted(0.13f, 0.42f))
      .Leg(R, Planted(0.15f, -0.46f, 25).Turn(20));
}

inline Stance Wide() { return Stand().Shifted(0, -0.1f, 0).Leg(Both, Planted(0.28f, 0).Turn(28)); }

inline ArmPose Raised() { return At(0.24f, 1.79f, 0.04f).Palm(kForward).Open(); }
inline ArmPose Spread() { return At(0.66f, 1.27f, 0.02f).Palm(kDown).Open(); }
inline ArmPose OnHeart() { return At(0.06f, 1.17f, 0.15f).Palm(kBack).Open(); }
inline ArmPose AtChin() { return AtHead(0.03f, 1.3f, 0.12f).Elbow(-25).Palm(kBack).Curl(0.8f); }
inline ArmPose AtCheek() { return AtHead(0.09f, 1.34f, 0.08f).Elbow(-30).Palm(kIn).Open(); }
// The negative x takes the hand 0.06 past the middle, to the other arm's side.
inline ArmPose AcrossWaist() { return At(-0.06f, 1.04f, 0.16f).Palm(kDown); }
inline ArmPose InPocket() { return AtHips(0.16f, 0.89f, 0.04f).Elbow(20).Palm(kIn); }
inline ArmPose Saluting() {
  return AtHead(0.19f, 1.48f, 0.1f).Elbow(25).Palm(kDown).Fingers({-1, 0.6f, 0}).Open();
}
inline ArmPose Pointing() { return At(0.2f, 1.36f, 0.5f).Palm(kDown).Open(); }
inline ArmPose Praying() { return At(0.025f, 1.18f, 0.2f).Palm(kIn).Fingers(kUp).Open(); }
inline ArmPose Flexing() { return At(0.34f, 1.52f, 0.02f).Elbow(20).Palm(kIn).Fist(); }

}  // namespace clips
