#include "content/people/skirt_hang.h"

#include <cmath>

#include "content/people/physique.h"

namespace people {

namespace {

/// How far forward `down`, in the hips' frame, points, in degrees; back is negative.
float Forward(Vec3 down) { return Degrees(std::atan2(down.z, -down.y)); }

/// Where the ground is from a skirt bone that holds `hold` under a thigh that is turned `thigh`,
/// square to the bone: as long as the sine of the thigh's tilt from hanging straight. Ahead of a
/// thigh swung back it counts for nothing, since the hem that fell there would let the thigh
/// through behind.
Vec3 GroundAcross(Quat thigh, Quat hold) {
  const Vec3 down = Inverse(thigh * hold) * -kUp;
  return {down.x, 0, std::min(down.z, 0.0f)};
}

/// Tips the hem from the line of the thigh towards the ground, by `most` degrees across a level
/// thigh and by none along a hanging one.
Quat Sagging(Vec3 ground, Quat hold, float most) {
  if (Length(ground) < 1e-4f) return hold;
  return hold * AngleAxis(most * Length(ground), Cross(-kUp, ground));
}

}  // namespace

void SkirtHang::Fit() {
  hips_ = Owner().Descendant(NameOf(Bone::Hips));
  constexpr Bone kThighs[] = {Bone::LeftUpperLeg, Bone::RightUpperLeg};
  for (const int side : {0, 1}) {
    Side& hem = sides_[side];
    hem.thigh = Owner().Descendant(NameOf(kThighs[side]));
    hem.skirt = Owner().Descendant(kSkirtBones[side]);
    hem.back = Owner().Descendant(kSkirtBones[side + 2]);
    hem.seat = Owner().Descendant(kSeatBones[side]);
    if (hem.skirt) hem.offset = hem.skirt->LocalPosition();
  }
}

float SkirtHang::HemSwing(Vec3 down) {
  const float swing = AngleBetween(-kUp, down);
  const Vec3 across{down.x, 0, down.z};
  if (Length(across) < 1e-4f) return swing;
  const Vec3 heading = Normalized(across);
  const float forward = std::max(0.0f, heading.z), back = std::max(0.0f, -heading.z);
  const float reach = forward * forward * kForwardReach + back * back * kBackReach +
                      heading.x * heading.x * kSideReach;
  return swing <= reach ? swing : reach + (swing - reach) * kGive;
}

void SkirtHang::OnAfterFrame() {
  if (!hips_) return;
  const Quat hips = hips_->Rotation();
  std::array<Quat, 2> held{};  // each skirt bone's rotation from its thigh
  std::array<Vec3, 2> hems{};  // where each hem hangs, in the hips' frame
  for (int side = 0; side < 2; ++side) {
    const Side& hem = sides_[side];
    if (!hem.thigh || !hem.skirt || !hem.back || !hem.seat) return;
    const Quat thigh = hem.thigh->Rotation();
    const Vec3 down = Inverse(hips) * (thigh * -kUp);
    const float lag = AngleBetween(-kUp, down) - HemSwing(down);
    if (lag > 0) {
      const Quat back = hips * AngleAxis(-lag, Cross(-kUp, down)) * Inverse(hips);
      held[side] = Inverse(thigh) * back * thigh;
    }
    hems[side] = Inverse(hips) * (thigh * (held[side] * -kUp));
    hem.skirt->SetLocalRotation(Sagging(GroundAcross(thigh, held[side]), held[side], kFrontSag));
    hem.skirt->SetLocalPosition(held[side] * hem.offset);
  }
  const float stride =
      1 - InverseLerp(kStrideFrom, kSeatFrom, std::min(Forward(hems[0]), Forward(hems[1])));
  for (int side = 0; side < 2; ++side) {
    const Side& hem = sides_[side];
    // Only the stride, fore and aft: legs that part sideways keep their backs to themselves.
    const float ahead = Forward(hems[side]) - Forward(hems[1 - side]);
    Quat stay{};  // by which the back of this half stays behind its thigh
    if (stride > 0 && ahead > 0) {
      const Quat thigh = hem.thigh->Rotation();
      stay = Inverse(thigh) * hips * AngleAxis(ahead * kStrideHang * stride, kRight) *
             Inverse(hips) * thigh;
    }
    const Quat hang = stay * held[side];
    hem.back->SetLocalRotation(Sagging(GroundAcross(hem.thigh->Rotation(), hang), hang, kBackSag));
    hem.back->SetLocalPosition(hang * hem.offset);
    hem.seat->SetLocalRotation(stay);
    hem.seat->SetLocalPosition(stay * hem.offset);
  }
}

}  // namespace people
