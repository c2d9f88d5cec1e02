/*
 * Splits a gunman into one component that decides and others that follow. The sight supplies the
 * target, and the brain's routine steps the stance through running, hiding and firing. Aim, gun
 * and animation read that stance every frame and keep no copy, so resetting it is enough to stop
 * them acting on an old one.
 */
#include "platform/kits/gunman/gunman.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/enemy_ai/tactics.h"
#include "platform/kits/gunman/gunman_bullet.h"
#include "platform/kits/ragdoll/ragdoll_body.h"
#include "platform/navigation/nav_agent.h"

using Stance = GunmanBrain::Stance;

void GunmanSight::OnFrame() {
  if (Time::Now() < nextLook_) return;
  nextLook_ = Time::Now() + 0.25f;
  if (!target_) target_ = Object::FindWithTag(targetTag);
  // The half angle of 180 lets him see all round; only range, scenery or a fall hides the target.
  inView_ = target_ && !IsDown(*target_) && CanSee(Owner(), *target_, range, 180);
}

Ref<CoverPoint> GunmanCoverFinder::Find(Vec3 threat) {
  // Disabling does not stop direct calls, and a point claimed afterwards would not be given back
  // by OnDisabled.
  return Enabled() ? CoverPoint::Claim(Owner(), threat, reach) : nullptr;
}

void GunmanCoverFinder::OnDisabled() { CoverPoint::GiveUp(Owner()); }

Routine GunmanBrain::Think() {
  const Ref<GunmanSight> sight = Get<GunmanSight>();
  const Ref<NavAgent> agent = Get<NavAgent>();
  while (true) {
    stance_ = Stance::kWaiting;
    while (!sight->Target()) co_await NextFrame();

    // Nothing suspends the routine between the wait and this line, so the target found there is
    // still set. Cover is chosen anew each round, as the threat may have moved.
    if (const auto cover = Get<GunmanCoverFinder>()->Find(sight->Target()->Position())) {
      stance_ = Stance::kRunning;
      agent->speed = runSpeed;
      agent->SetDestination(cover->Owner().Position());
      while (agent->RemainingDistance() > 0.2f) co_await NextFrame();
      stance_ = Stance::kHiding;
    }
    // Without cover the stance is still kWaiting: he stands for the same time, then fires from
    // where he is.
    co_await Seconds(hideSeconds);
    stance_ = Stance::kFiring;
    co_await Seconds(fireSeconds);
  }
}

void GunmanBrain::OnDisabled() {
  // Enabling starts a new routine, so the old one must end here or two would drive the stance.
  StopRoutine(thinking_);
  stance_ = Stance::kWaiting;
}

void GunmanBrain::Die() {
  SetEnabled(false);
  Get<GunmanSight>()->SetEnabled(false);
  // Its OnDisabled frees his cover point for others.
  Get<GunmanCoverFinder>()->SetEnabled(false);
  Get<GunmanAim>()->SetEnabled(false);
  Get<GunmanGun>()->SetEnabled(false);
  Get<GunmanAnimation>()->SetEnabled(false);
  Get<NavAgent>()->SetEnabled(false);
  if (const Ref<RagdollBody> body = Get<RagdollBody>()) {
    body->SetRagdolled(true);
    body->Throw(Owner().Forward() * -2.0f + kUp);
  }
}

bool GunmanAim::OnTarget() const {
  const Ref<Object> target = Get<GunmanSight>()->Target();
  // False without a target, which is what lets the gun dereference Target after this test.
  return target &&
         AngleBetween(Owner().Forward(), Flat(target->Position() - Owner().Position())) < 15;
}

void GunmanAim::OnFrame() {
  const Ref<Object> target = Get<GunmanSight>()->Target();
  if (target && Get<GunmanBrain>()->CurrentStance() != Stance::kRunning) {
    TurnTowards(Owner(), target->Position());
  }
}

void GunmanGun::OnFrame() {
  if (Get<GunmanBrain>()->CurrentStance() != Stance::kFiring || !Get<GunmanAim>()->OnTarget()) {
    // Pushed ahead until he is up and on target, so the first shot comes a full interval later.
    // Three seconds of firing at 0.7 allow four shots, at about 0.7, 1.4, 2.1 and 2.8.
    readyAt_ = Time::Now() + interval;
    return;
  }
  if (Time::Now() < readyAt_) return;
  readyAt_ = Time::Now() + interval;

  const Vec3 aim = AimPointOf(*Get<GunmanSight>()->Target()) - muzzle->Position();
  Object& shot = bullet->Copy(muzzle->Position(), LookRotation(Scatter(aim, inaccuracy)));
  // Set on the copy, so the template keeps its own damage.
  shot.Get<GunmanBullet>()->damage = damage;
  if (sound) sound->PlayOneShot(sound->clip);
  Get<GunmanAnimation>()->Recoil();
}

void GunmanAnimation::Recoil() {
  if (Enabled()) Get<Animator>()->CrossFade("Shoot", 0.05f);
}

void GunmanAnimation::OnFrame() {
  const Stance stance = Get<GunmanBrain>()->CurrentStance();
  Animator& animator = *Get<Animator>();
  animator.SetBool("Armed", true);
  animator.SetBool("Aiming", stance == Stance::kFiring);
  animator.SetBool("Cover", stance == Stance::kHiding);
}
