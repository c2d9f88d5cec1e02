#include "platform/kits/spring_bone/spring_bone.h"

#include "platform/animation/animator.h"

namespace {

constexpr float kLongestStep = 1.0f / 30;  // seconds; the spring is stable up to here
constexpr float kLongestStride = 1;        // metres in a frame; more is a jump to another place
/// The share of its owner's speed that a chain feels as wind. All of it would lay hair flat.
constexpr float kWind = 0.12f;

}  // namespace

void SpringBone::OnEnabled() {
  Animated::OnEnabled();
  Rest();  // a copy arrives in mid-swing
  joints_.clear();
  for (Ref<Object> bone : roots) {
    while (bone) {
      const Ref<Object> next = bone->Children().empty() ? nullptr : bone->Children().front();
      joints_.push_back({bone, bone->LocalRotation(), next ? next->LocalPosition() : tip});
      bone = next;
    }
  }
  swungFrame_ = -2;
}

void SpringBone::OnDisabled() {
  Animated::OnDisabled();
  Rest();
}

void SpringBone::Rest() {
  for (const Joint& joint : joints_) {
    if (joint.bone) joint.bone->SetLocalRotation(joint.rest);
  }
}

void SpringBone::Animate() {
  const Ref<Animator> animator = Owner().GetInParents<Animator>();
  const bool unseen = animator && animator->Running() && !animator->PosedThisFrame();
  if (unseen || Time::Delta() <= 0) return;

  const bool afresh = swungFrame_ != Time::FrameCount() - 1;
  swungFrame_ = Time::FrameCount();
  for (Joint& joint : joints_) {
    if (joint.bone) Swing(joint, std::min(Time::Delta(), kLongestStep), afresh);
  }
}

void SpringBone::Swing(Joint& joint, float seconds, bool afresh) const {
  Object& bone = *joint.bone;
  bone.SetLocalRotation(joint.rest);
  // The swing is worked out where the bone is drawn, as its object moves only in physics steps.
  const Vec3 lag = Vec3(bone.DrawnMatrix()[3]) - bone.Position();
  const Vec3 base = bone.Position() + lag;
  const Vec3 restingTip = bone.PointToWorld(joint.localTip) + lag;
  const Vec3 stride = restingTip - std::exchange(joint.restingTip, restingTip);
  if (afresh || Length(stride) > kLongestStride) {
    joint.tip = restingTip;
    joint.velocity = {};
    return;
  }

  const Vec3 air = stride / seconds * (1 - kWind);
  const Vec3 pull = (restingTip - stride - joint.tip) * stiffness + kDown * gravity;
  joint.velocity += (pull + (air - joint.velocity) * damping) * seconds;
  Vec3 moved = joint.tip + joint.velocity * seconds;
  for (const Sphere& sphere : colliders) {
    if (!sphere.object) continue;
    const Vec3 center = sphere.object->PointToWorld(sphere.offset) + lag;
    const float radius = sphere.radius * sphere.object->Scale().y;
    if (Distance(moved, center) < radius) moved = center + Normalized(moved - center) * radius;
  }

  const Quat free = RotationBetween(restingTip - base, moved - base);
  const Quat turn = RotateTowards(Quat(), free, maxAngle);
  const Vec3 before = std::exchange(joint.tip, base + turn * (restingTip - base));
  joint.velocity = (joint.tip - before) / seconds;
  bone.SetRotation(turn * bone.Rotation());
}
