#include "platform/kits/ik/look_at_ik.h"

#include "platform/animation/animator.h"

std::array<Ref<Object>, 2> LookAtIk::Eyes() {
  if (!eyes_[0]) {
    Skeleton skeleton;
    skeleton.Bind(Owner());
    eyes_ = {skeleton[Bone::LeftEye], skeleton[Bone::RightEye]};
  }
  return eyes_;
}

void LookAtIk::Animate() {
  if (!target) return;
  const Vec3 point = target->Position();
  if (const Ref<Animator> animator = Get<Animator>()) animator->Glance(point, headWeight);
  if (!FreshlyPosed(Owner())) return;

  for (const Ref<Object>& eye : Eyes()) {
    if (!eye) continue;
    // From the head for both, so that a near target does not cross the eyes.
    const Object& head = *eye->Parent();
    const Quat turn = LookRotation(head.DirectionToLocal(point - head.Position()));
    eye->SetLocalRotation(RotateTowards(Quat(), turn, maxEyeAngle));
  }
}
