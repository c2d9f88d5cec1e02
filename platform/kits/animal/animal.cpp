/*
 * Moves a creature by setting its body's velocity in each physics step, from the heading and flags
 * that its rider leaves in the public fields. Speed, ground contact and the step in front are
 * worked out there, and OnFrame picks a clip to match them. An attack or a flinch lasts as long as
 * its clip plays: until then Busy blocks another, as well as jumps, walking and changes of gait.
 */
#include "platform/kits/animal/animal.h"

#include "platform/animation/clip_player.h"
#include "platform/physics/physics.h"

namespace {

constexpr float kAcceleration = 9;  // metres a second, each second
constexpr float kHighestStep = 0.5f;
constexpr float kSinkSpeed = 1.5f;  // of a glide
constexpr float kTakeOffSeconds = 0.6f;
constexpr float kWindUpSeconds = 0.45f;

}  // namespace

void Animal::OnStart() {
  body_ = Get<RigidBody>();
  clips_ = Get<ClipPlayer>();
}

void Animal::SetFlying(bool flying) {
  // For 0.6 s the ground is ignored and the animal rises; otherwise the next step could land it at
  // once.
  if (flying && !flying_) airborneUntil_ = Time::Now() + kTakeOffSeconds;
  flying_ = flying && CanFly();
  // In flight VerticalSpeed sets the height's change, so gravity must not add to it.
  body_->useGravity = !flying_;
}

void Animal::Jump() {
  if (!grounded_ || Busy()) return;
  // The run carries on through the jump; only the vertical speed is replaced.
  body_->SetVelocity(Flat(body_->Velocity()) + kUp * jumpSpeed);
  airborneUntil_ = Time::Now() + 0.2f;
}

void Animal::Attack() {
  if (!Busy()) StartRoutine(Strike());
}

void Animal::Flinch() {
  if (Busy()) return;
  clips_->speed = 1;
  clips_->CrossFade("Hurt", 0.1f);
}

Routine Animal::Strike() {
  clips_->speed = 1;
  clips_->CrossFade("Attack", 0.15f);
  onAttack.Invoke();
  co_await Seconds(kWindUpSeconds);

  const QueryFilter victims(LayerMask{Layer::NPC, Layer::Enemy, Layer::Object});
  // Worked out after the wind-up, so the blow lands where the animal is by then.
  const Vec3 center = Owner().PointToWorld(attackCenter);
  for (const Ref<Collider>& victim :
       Physics::OverlapSphere(center, attackRadius, victims.Ignoring(Owner()))) {
    // Damage to one victim may have destroyed a later one in the list.
    if (victim) victim->Owner().SendUp("Damage", attackDamage);
  }
}

bool Animal::Busy() const { return clips_->Playing("Attack") || clips_->Playing("Hurt"); }

void Animal::OnPhysicsStep() {
  Object& self = Owner();
  // A resting animal needs no casts until it is given a heading or its body wakes.
  if (heading == Vec3() && speed_ == 0 && grounded_ && body_->IsSleeping() && !flying_) return;

  grounded_ = Time::Now() > airborneUntil_ &&
              Physics::SphereCast({self.Position() + kUp, kDown}, 0.3f, 0.9f, Layer::Default);
  // A glide ends on touching the ground; a climbing animal may leave it.
  if (grounded_ && flying_ && !climbing) SetFlying(false);
  // The ray falls from 0.5 m up, just in front of the body, and stops 0.04 m above the animal's
  // own level, so flat ground is missed. A hit after 0.3 m means a step 0.2 m high.
  const Vec3 ahead = self.PointToWorld({0, kHighestStep, halfWidth + 0.35f});
  const auto step = Physics::Raycast({ahead, kDown}, kHighestStep - 0.04f, Layer::Default);
  stepUp_ = step ? kHighestStep - step->distance : 0;

  if (heading != Vec3()) {
    self.SetRotation(
        RotateTowards(self.Rotation(), LookRotation(heading), turnRate * Time::Delta()));
  }
  // This gains 0.18 m/s a step, so the default cruising speed takes half a second. It must come
  // before VerticalSpeed, which reads speed_.
  speed_ = MoveTowards(speed_, WantedSpeed(), kAcceleration * Time::Delta());
  const Vec3 velocity = self.Forward() * speed_ + kUp * VerticalSpeed();
  // Tiny differences are left alone so that the body can fall asleep, which the early return above
  // relies on.
  if (Distance(velocity, body_->Velocity()) > 0.01f) body_->SetVelocity(velocity);
}

float Animal::WantedSpeed() const {
  if (flying_) return flightSpeed * Length(heading);
  if (Busy()) return 0;
  // It slows down for a sharp turn instead of running wide.
  const float alignment = Lerp(0.3f, 1, Dot3(Owner().Forward(), Normalized(heading)));
  // Facing its heading, the animal gets full speed; at a right angle to it 0.3, or 1.35 m/s of a
  // cruising 4.5.
  return (sprinting ? sprintSpeed : cruiseSpeed) * Length(heading) * alignment;
}

float Animal::VerticalSpeed() const {
  const float now = body_->Velocity().y;
  if (flying_) {
    const bool rising = climbing || Time::Now() < airborneUntil_;
    return MoveTowards(now, rising ? climbSpeed : -kSinkSpeed, 2 * kAcceleration * Time::Delta());
  }
  // A step of 0.2 m lifts it at 1.6 m/s or more; a faster rise is kept.
  return grounded_ && speed_ > 0 ? std::max(now, stepUp_ * 8) : now;
}

void Animal::OnFrame() {
  if (Busy()) return;
  if (grounded_) return ShowGait();
  clips_->speed = flying_ && climbing ? 1.5f : 1;
  clips_->CrossFade(flying_ ? "Fly" : "Jump", 0.25f);
}

void Animal::ShowGait() {
  const float pace = Length(Flat(body_->Velocity()));
  if (pace < 0.2f) {
    clips_->speed = 1;
    clips_->CrossFade("Idle", 0.3f);
    return;
  }
  // Takes the gait nearest in speed, so there must be at least one.
  const Gait& gait = *std::ranges::min_element(
      gaits, {}, [&](const Gait& candidate) { return std::abs(candidate.speed - pace); });
  // Keeps the feet from sliding: at 3 m/s, a gait made for 2 plays 1.5 times as fast.
  clips_->speed = pace / gait.speed;
  clips_->CrossFade(gait.clip, 0.2f);
}
