/*
 * Builds the one-off feats (a shove, a stagger backwards, a vault) and the looping poses of
 * somebody carried and their carrier. Each one-off is a list of timed stances that sends a named
 * event just before its end, and two of them also move the root. The carry clips come in pairs
 * whose numbers must fit each other. AddFeats puts four of the clips on a layer under their flags.
 */
#include "content/clips/language/stances.h"
#include "content/clips/measures.h"
#include "content/clips/moves/moves.h"

namespace clips {
namespace {

using namespace measures;

ClipPtr Shove() {
  const auto hands = [](float y, float z) {
    return At(0.15f, y, z).Palm(kForward).Fingers(kUp).Open();
  };
  const Stance loaded = Guard().Shifted(0, 0, -0.08f).Back(-10, -14).Arm(Both, hands(1.2f, 0.16f));
  const Stance pushed = Guard()
                            .Hips(0, 0.82f, 0.2f)
                            .Pelvis(12, -18)
                            .Head(-10, 15)
                            .Leg(L, Planted(0.11f, 0.45f))
                            .Leg(R, Planted(0.15f, -0.18f, 30))
                            .Arm(Both, hands(1.38f, 0.48f));
  ClipPtr clip = Once({{0, loaded},
                       {0.18f, loaded.Back(-4)},
                       {0.36f, pushed, kSpeeding},
                       {0.6f, pushed.Back(5), kSlowing},
                       {1, Guard().Arm(Both, Swung(5, 25))}});
  // Sent 0.1 s before the last key, while the arms are already coming back from the push.
  clip->Send(0.9f, "EndPushdown");
  return clip;
}

ClipPtr Toppling() {
  const Stance struck = Stand()
                            .Shifted(0, -0.04f, -0.06f)
                            .Back(18)
                            .Head(16)
                            .Leg(R, Planted(0.1f, 0.16f, -20))
                            .Arm(Both, Swung(70, 20, 15).Open());
  const Stance reeling = Stand()
                             .Pelvis(-14)
                             .Back(-8)
                             .Leg(R, Planted(0.1f, -0.1f))
                             .Leg(L, Free(0.1f, 0.22f, 0.34f))
                             .Arm(R, Swung(160, 20, 35).Open())
                             .Arm(L, Swung(20, 20, 70).Open());
  // Mirroring leaves the left foot planted and the right one in the air, so the leg replaced here
  // is the free one, which swings up higher.
  const Stance tipping =
      reeling.Mirrored().Hips(0, 0.8f, -0.15f).Pelvis(-26).Leg(R, Free(0.1f, 0.45f, 0.5f));
  ClipPtr clip = Once({{0, Stand()},
                       {0.3f, Stand().Head(-6)},
                       {0.45f, struck, kSlowing},
                       {0.72f, reeling},
                       {0.98f, reeling.Mirrored().Pelvis(-6)},
                       {1.25f, tipping, kSpeeding}});
  // The root goes back 1.3 m in 0.92 s, about 1.4 m/s, starting as the blow lands. The clip ends
  // in mid-fall with the hips still at 0.8 m, and the event comes 0.05 s before that.
  clip->Travel(LinearKeys({{0.33f, {}}, {1.25f, kBack * kStaggerLength}}));
  clip->Send(1.2f, "EndBackwards");
  return clip;
}

/// A run-up, a straddle vault and a gymnast's finish.
ClipPtr Vault() {
  constexpr float kTakeOff = 0.55f;
  // Up to take-off this must keep to kRunSpeed, or the feet of the run would slide: 3 m/s for 0.55
  // s is 1.65 m. The root is then at 2.8 m at 1.04 s, just past the box's centre, and at 4.4 m on
  // landing.
  const Channel travel = LinearKeys({{0, {}},
                                     {kTakeOff, kForward * kRunSpeed * kTakeOff},
                                     {1.04f, kForward * (kVaultingBox.z + 0.2f)},
                                     {1.5f, kForward * kVaultLength}});
  // Stances are in the root's space, so the travel so far is taken off a point fixed on the box.
  // The hands are 0.32 m ahead of the root at 0.86 s and 0.1 m behind it at 1.04 s, yet on the
  // same spot. Change the times here together with those of the keys.
  const auto onBox = [&](float time) {
    return Fixed(kVaultingBox + Vec3(0.1f, 0.035f, 0.1f) - travel(time)).Pressed();
  };
  const Stance springing =
      Stand().Hips(0, 0.74f, 0).Pelvis(22).Head(-18).Arm(Both, Swung(-40, 20, 12));
  const Stance diving = Stand()
                            .Hips(0, 1.27f, -0.05f)
                            .Pelvis(72)
                            .Head(-40)
                            .Leg(Both, Hanging(0.2f, 0.12f, 0.2f))
                            .Arm(Both, onBox(0.86f));
  const Stance straddling = Stand()
                                .Hips(0, 1.13f, -0.24f)
                                .Pelvis(42)
                                .Back(14)
                                .Head(-40)
                                .Leg(Both, Hanging(0.62f, 0.56f, 0.47f))
                                .Arm(Both, onBox(1.04f));
  const Stance sailing = Stand()
                             .Hips(0, 1.25f, 0)
                             .Leg(Both, Hanging(0.14f, 0.22f, 0.25f))
                             .Arm(Both, Swung(30, 10, 75).Open());
  const Stance landed = Stand()
                            .Hips(0, 0.62f, -0.14f)
                            .Pelvis(28)
                            .Head(-20)
                            .Arm(Both, Swung(105, 8, 5).Palm(kDown).Open());
  const Stance finish = Stand().Back(-8).Head(-8).Arm(Both, At(0.42f, 1.72f, 0.03f).Open());
  // The springing stance is held from 0 to take-off so that the run blends into a steady pose. The
  // travel stops at 1.5 s, and the hips then sink 0.2 m in 0.12 s to take up the landing.
  const ClipPtr flight = Once({{0, springing},
                               {kTakeOff, springing},
                               {0.86f, diving, kSlowing},
                               {1.04f, straddling, kEvenly},
                               {1.28f, sailing, kEvenly},
                               {1.5f, landed.Shifted(0, 0.2f, 0), kSpeeding},
                               {1.62f, landed, kSlowing},
                               {2.05f, finish},
                               {2.5f, finish}});
  const ClipPtr run = Running(Bearing());

  auto clip = std::make_shared<Clip>(flight->Length());
  clip->Bake(100, [&](float seconds) {
    // Each clip is read by the share of its own length, so both are divided separately. The weight
    // is 0 until 0.4 s and 1 from 0.55 s, after which the run no longer shows.
    Pose pose = run->PoseAt(seconds / run->Length());
    pose.BlendTowards(flight->PoseAt(seconds / flight->Length()),
                      Smooth(InverseLerp(kTakeOff - 0.15f, kTakeOff, seconds)));
    return pose;
  });
  clip->Travel(travel).Send(2.4f, "EndTobibako");
  return clip;
}

}  // namespace

// Whoever is carried has their root on the carrier's, so both clips of a pair share one space.

ClipPtr CarryingInArms() {
  // The hands lie 0.35 m ahead at about the height of the hips in CarriedInArms (1.02 m), so the
  // two must be changed together.
  return Breathing(Stand()
                       .Arm(R, At(0.23f, 0.99f, 0.35f).Palm(kUp).Elbow(-15).Curl(0.5f))
                       .Arm(L, At(0.24f, 1.04f, 0.36f).Palm(kUp).Elbow(-15).Curl(0.5f)));
}

ClipPtr CarriedInArms() {
  const Stance cradled = Stand()
                             .Hips(-0.04f, 1.02f, 0.28f)
                             .Pelvis(-48, 90)
                             .Back(22)
                             .Head(14, -25)
                             .Arm(Both, At(0.05f, 1.13f, 0.16f).Palm(kBack).Curl(0.6f));
  // One leg gains what the other loses, and Sway goes between the two extremes.
  const auto dangling = [&](float kick) {
    return cradled.Leg(R, Hanging(0.06f, 0.4f + kick, 0.17f + kick))
        .Leg(L, Hanging(0.06f, 0.4f - kick, 0.17f - kick));
  };
  return Sway(1.8f, dangling(0.02f), dangling(-0.02f));
}

// A fireman's carry: the belly over the right shoulder, the legs down the front, held by the right
// arm round the thighs, and the head down the back.
ClipPtr CarryingOnShoulder() {
  // The hand's height of 1.12 m is about halfway between the hips (1.46 m) and ankles (0.8 m) of
  // CarriedOnShoulder, which puts it at the thighs.
  return Breathing(
      Stand().Head(0, 0, -12).Arm(R, At(0.04f, 1.12f, 0.33f).Elbow(55).Fingers(kIn).Palm(kBack)));
}

ClipPtr CarriedOnShoulder() {
  const Vec3 hips = kOverTheShoulder;
  const Stance draped = Stand().Hips(hips.x, hips.y, hips.z).Pelvis(72, 180).Back(58).Head(20);
  const auto swaying = [&](float sway) {
    // This figure faces backwards, so its left leg is on the carrier's right. Counted outwards,
    // 0.06 and -0.22 put the feet at 0.06 and 0.22 m to the right, on either side of the hips at
    // 0.15 m.
    return draped.Leg(R, Free(0.06f, 0.8f, 0.4f + sway))
        .Leg(L, Free(-0.22f, 0.8f, 0.4f - sway))
        .Arm(Both, Swung(150 + 150 * sway, 12, 4));
  };
  return Sway(1.2f, swaying(0.025f), swaying(-0.025f));
}

void AddFeats(AnimatorLayer& layer) {
  layer.Add("IsPushdown", Shove());
  // The two clips that move the root are the ones marked here.
  layer.Add("IsDieBackwards", Toppling()).needsBones = true;
  layer.Add("IsTobibako", Vault()).needsBones = true;
  layer.Add("IsDakko", CarriedInArms());
}

}  // namespace clips
