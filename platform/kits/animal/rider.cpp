/*
 * Lets the player climb onto an animal, steer it and get off again. The trigger callbacks remember
 * an animal in reach, and OnFrame starts a climb or passes the stick and buttons on to the mount.
 * While the climbing_ routine runs, OnFrame takes no input. mount_ is set as soon as climbing on
 * starts and is cleared only in Dismount, so both climbs and the steering can rely on it.
 */
#include "platform/kits/animal/rider.h"

#include "platform/animation/animator.h"
#include "platform/kits/animal/animal.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace {

constexpr float kHopSeconds = 0.6f;
constexpr float kHopHeight = 0.35f;
constexpr float kFade = 0.2f;

}  // namespace

void Rider::OnTriggerEnter(Collider& other) {
  if (other.Get<MountTrigger>()) inReach_ = other.Owner().GetInParents<Animal>();
}

void Rider::OnTriggerExit(Collider& other) {
  if (other.Get<MountTrigger>()) inReach_ = nullptr;
}

void Rider::OnFrame() {
  if (climbing_.Running()) return;
  if (!TouchControls::Pressed("Action")) {
    if (mount_) Steer();
  } else if (mount_) {
    climbing_ = StartRoutine(ClimbOff());
  } else if (inReach_ && (!isFree || isFree(Owner()))) {
    climbing_ = StartRoutine(ClimbOn());
  }
}

void Rider::Steer() {
  const Vec3 stick(TouchControls::Axis("Horizontal"), 0, TouchControls::Axis("Vertical"));
  // Only the camera's yaw is used, so a camera that looks down doesn't tilt the heading into the
  // ground. Pushing the stick up sends the animal away from the camera.
  mount_->heading = Euler(0, YawOf(Camera::Main()->Owner().Forward()), 0) * stick;
  if (mount_->CanFly()) {
    mount_->climbing = TouchControls::Held("A");
    if (TouchControls::Pressed("B")) mount_->SetFlying(!mount_->Flying());
    // This comes after the toggle, so pressing both buttons in one frame ends in flight.
    if (TouchControls::Pressed("A")) mount_->SetFlying(true);
  } else {
    mount_->sprinting = TouchControls::Held("B");
  }
  if (TouchControls::Pressed("Y")) mount_->Jump();
  if (TouchControls::Pressed("X")) mount_->Attack();
}

Routine Rider::ClimbOn() {
  mount_ = std::exchange(inReach_, nullptr);
  // The body turns kinematic before it is parented, so that physics doesn't pull the rider off the
  // saddle.
  SetOnFoot(false);
  Owner().SetParent(mount_->saddle);
  onMount.Invoke();
  // The rider is the saddle's child by now, so the empty goal is the saddle's own origin.
  co_await Hop({}, "IsHorseMount");
  Get<Animator>()->CrossFade("IsHorseRide", kFade, animatorLayer);
}

Routine Rider::ClimbOff() {
  // Steer no longer runs during the hop, and the last heading would otherwise stay set on the
  // animal.
  LetGoOfReins();
  co_await Hop(mount_->saddle->PointToLocal(LandingSpot()), "IsHorseDismount");
  Dismount();
}

Routine Rider::Hop(Vec3 localGoal, const char* state) {
  Get<Animator>()->CrossFade(state, kFade, animatorLayer);
  const Vec3 start = Owner().LocalPosition();
  const Quat facing = Owner().LocalRotation();
  for (float time = 0; time < kHopSeconds; time += Time::Delta()) {
    const float share = Smooth(time / kHopSeconds);
    // The sine is 0 at both ends and 1 at a share of 0.5, so the hop peaks 0.35 above the straight
    // line.
    Owner().SetLocalPose(Lerp(start, localGoal, share) + kUp * (kHopHeight * std::sin(share * kPi)),
                         Slerp(facing, {}, share));
    co_await NextFrame();
  }
  // The loop ends before a share of 1 is drawn, so the exact goal is set here.
  Owner().SetLocalPose(localGoal, {});
}

void Rider::Dismount() {
  if (!mount_) return;
  // When called from elsewhere in the middle of a hop, this keeps the hop from moving the rider
  // any further.
  StopRoutine(climbing_);
  LetGoOfReins();
  Owner().SetParent(nullptr);
  Owner().SetPose(LandingSpot(), mount_->Owner().Rotation());
  Get<Animator>()->CrossFade("None", kFade, animatorLayer);
  SetOnFoot(true);
  // The landing pose above still needs the mount, and listeners of onDismount below already find
  // Mount() null.
  mount_ = nullptr;
  onDismount.Invoke();
}

void Rider::LetGoOfReins() {
  mount_->heading = {};
  mount_->sprinting = mount_->climbing = false;
}

void Rider::SetOnFoot(bool onFoot) {
  Get<RigidBody>()->SetKinematic(!onFoot);
  Get<CapsuleCollider>()->SetEnabled(onFoot);
}

/// On the animal's left, unless a wall is there.
Vec3 Rider::LandingSpot() const {
  const Object& animal = mount_->Owner();
  const Vec3 middle = animal.Position() + kUp;
  // With a halfWidth of 0.4 the rider lands 0.9 from the animal's middle, and the line tests 1.26,
  // which leaves room for the body.
  const Vec3 aside = animal.Right() * (mount_->halfWidth + 0.5f);
  const bool leftIsFree = !Physics::Linecast(middle, middle - aside * 1.4f, Layer::Default);
  return animal.Position() + (leftIsFree ? -aside : aside);
}
