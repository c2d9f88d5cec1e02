#include "content/people/skirt_hang.h"

#include "content/people/physique.h"

namespace people {

void SkirtHang::Fit() {
  hips_ = Owner().Descendant(NameOf(Bone::Hips));
  constexpr Bone kThighs[] = {Bone::LeftUpperLeg, Bone::RightUpperLeg};
  for (const int side : {0, 1}) {
    Side& hem = sides_[side];
    hem.thigh = Owner().Descendant(NameOf(kThighs[side]));
    hem.skirt = Owner().Descendant(kSkirtBones[side]);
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
  for (Side& hem : sides_) {
    if (!hem.thigh || !hem.skirt) continue;
    const Quat thigh = hem.thigh->Rotation();
    const Vec3 down = Inverse(hips) * (thigh * -kUp);
    const float lag = AngleBetween(-kUp, down) - HemSwing(down);
    if (lag <= 0 && !hem.held) continue;
    Quat held{};  // the skirt bone's rotation from its thigh
    if (lag > 0) {
      const Quat back = hips * AngleAxis(-lag, Cross(-kUp, down)) * Inverse(hips);
      held = Inverse(thigh) * back * thigh;
    }
    hem.held = lag > 0;
    hem.skirt->SetLocalRotation(held);
    hem.skirt->SetLocalPosition(held * hem.offset);
  }
}

}  // namespace people
