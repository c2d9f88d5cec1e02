/*
 * Builds the poses and clips for rifles, launchers and pistols. The right hand is placed and
 * turned so that the barrel points along a given direction, and the left hand either grips the
 * weapon or is posed beside it. Long guns go through LongGun(), and the pistol clips share
 * PistolLow() and PistolAimed() as end poses, so that they join without a jump.
 */
#include "content/clips/controllers.h"
#include "content/clips/language/stances.h"
#include "content/clips/measures.h"
#include "content/clips/moves/moves.h"

namespace clips {
namespace {

/// The right hand with a gun's barrel along `direction`.
ArmPose Levelled(const ArmPose& arm, Vec3 direction) {
  // The up direction is flattened against the barrel to keep the two at right angles. For {0,
  // -0.8, 1} it becomes about {0, 0.61, 0.49}. A vertical direction would leave nothing of it, and
  // a zero one has no plane.
  return arm.Fingers(direction).Holding(ProjectOnPlane(kUp, Normalized(direction)));
}

Stance WithRifle(const Stance& body, Vec3 wrist) {
  return body.Arm(R, Levelled(Fixed(wrist), kForward))
      .Gripping({measures::kFist + Vec3(0, -measures::kForegrip, 0.058f), kDown});
}

// The head turns back by 25 degrees against the 24 of the trunk, so the face stays on the target.
Stance Bladed() { return Guard().Shifted(0, 0.03f, 0).Back(0, 24).Head(0, -25); }

/// Holds a rifle with the wrist at `wrist`, or a launcher on the shoulder, and rocks it by `give`.
Motion LongGun(float seconds, const Stance& body, Vec3 wrist, Vec3 give) {
  constexpr Vec3 kUnderLauncher{0.16f, 1.265f, 0.17f};
  // Both rows share the body and the give; only the wrist differs, and `wrist` itself has no
  // effect on the launcher row.
  const auto at = [&](Vec3 place) {
    return Sway(seconds, WithRifle(body, place), WithRifle(body.Back(-1.5f), place + give));
  };
  return {controllers::kLauncher, {{0, at(wrist)}, {1, at(kUnderLauncher)}}};
}

}  // namespace

Motion RifleReady() { return LongGun(3, Bladed(), {0.14f, 1.1f, 0.15f}, {0, 0.005f, 0}); }

Motion RifleFiring() {
  return LongGun(0.12f, Bladed().Back(3).Head(6, 0, 6), {0.13f, 1.19f, 0.19f},
                 {0, 0.003f, -0.015f});
}

Stance PistolLow() {
  return Astride(0.12f)
      .Back(4)
      .Arm(R, Levelled(At(0.04f, 1.0f, 0.28f), {0, -0.8f, 1}))
      .Arm(L, At(0.04f, 0.98f, 0.27f).Palm(kIn).Curl(0.8f));
}

Stance PistolAimed() {
  return Guard()
      .Pelvis(-4, -12)
      .Back(-6, -4)
      .Head(8, 15)
      .Arm(R, Levelled(At(0.035f, 1.33f, 0.45f), kForward))
      .Arm(L, At(0.035f, 1.3f, 0.43f).Palm(kIn).Curl(0.8f));
}

ClipPtr PistolDraw(bool holstering) {
  const Stance atHolster = Stand().Back(0, 10).Arm(R, AtHips(0.2f, 0.95f, -0.03f).Fist());
  ClipPtr clip = Once({{0, holstering ? PistolLow() : Stand()},
                       {0.22f, atHolster},
                       {0.5f, holstering ? Stand() : PistolLow()}});
  // Timed with the key at the holster, so that the gun changes place while the hand is there. Move
  // both times together.
  clip->Send(0.22f, holstering ? "RemoveGun" : "EquipeGun");
  return clip;
}

ClipPtr PistolShot() {
  const Stance kicked = PistolAimed()
                            .Back(-4)
                            .Arm(R, Levelled(At(0.035f, 1.38f, 0.39f), {0, 0.5f, 1}))
                            .Arm(L, At(0.035f, 1.35f, 0.38f).Palm(kIn).Curl(0.8f));
  ClipPtr clip = Once({{0, PistolAimed()},
                       {0.08f, PistolAimed()},
                       {0.15f, kicked, kSlowing},
                       {0.4f, PistolAimed()}});
  // Goes out 0.01 s before the hands leave the aim at 0.08 s, so the recoil follows the shot.
  clip->Send(0.07f, "ShootTarget");
  return clip;
}

ClipPtr TakingCover() {
  // The barrel points straight up, where Levelled() would have no up direction left, so the hand's
  // turn is given outright.
  const Stance hiding = Kneel()
                            .Shifted(0, -0.06f, -0.1f)
                            .Back(24)
                            .Head(-14)
                            .Arm(R, At(0.14f, 1.28f, 0.22f).Fingers(kUp).Holding(kBack));
  return Sway(2.4f, hiding.Head(0, -18), hiding.Head(0, 18));
}

}  // namespace clips
