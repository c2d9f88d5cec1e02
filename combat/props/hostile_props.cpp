/*
 * Drives three hostile props. The flower's trigger callbacks choose a target and its frame update
 * turns towards it or ends the attack; the follower splits its work between a path routine and a
 * timed range check; the dispatcher enables a gunman's components.
 */
#include "combat/props/hostile_props.h"

#include "combat/melee/attack_handler.h"
#include "platform/animation/animator.h"
#include "platform/kits/gunman/gunman.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"

namespace {

bool IsPrey(const Object& object) { return object.HasTag("NPC") || object.HasTag("HitBox"); }

}  // namespace

void AngryFlower::OnStart() {
  animator = Get<Animator>();
  attackHandler = Get<AttackHandler>();
}

void AngryFlower::OnTriggerEnter(Collider& other) {
  // The animator and the handler are fetched in OnStart, so a contact before that has to be turned
  // away.
  if (!Started() || !IsPrey(other.Owner())) return;
  target = other.Owner();
  attackHandler->isAttack = true;
  animator->SetBool("InAttack", true);
}

void AngryFlower::OnTriggerExit(Collider& other) {
  if (Started() && IsPrey(other.Owner())) CalmDown();
}

void AngryFlower::CalmDown() {
  target = nullptr;
  animator->SetBool("InAttack", false);
  animator->SetBool("InCast", false);
}

void AngryFlower::OnFrame() {
  // A victim that falls is prey no longer, and never leaves the trigger.
  if (!target || !IsPrey(*target)) {
    // CalmDown leaves the attack window open. After OnTriggerExit has cleared the target, the next
    // frame arrives here and closes it.
    CalmDown();
    attackHandler->isAttack = false;
    return;
  }
  const Quat facing = LookRotation(Flat(target->Position() - Owner().Position()));
  Owner().SetRotation(Slerp(Owner().Rotation(), facing, 0.1f * Time::Now()));
}

void EnemyFollowPlayer::OnStart() {
  agent = Get<NavAgent>();
  if (!target) return;
  myCollisionRadius = Get<CapsuleCollider>()->Radius();
  targetCollisionRadius = target->Get<CapsuleCollider>()->Radius();
  const float range = myCollisionRadius + targetCollisionRadius + attackDistanceThreshold;
  // Kept squared so that OnFrame can compare without a square root. Radii of 0.5 each and a
  // threshold of 1 give a range of 2, stored as 4.
  sqrAttackRange = range * range;
  StartRoutine(UpdatePath());
}

Routine EnemyFollowPlayer::UpdatePath() {
  // Half the threshold puts the stopping point inside the attack range: with radii of 0.5 and a
  // threshold of 1 the gap is 1.5, against a range of 2.
  const float gap = myCollisionRadius + targetCollisionRadius + attackDistanceThreshold / 2;
  while (target) {
    const Vec3 direction = Normalized(target->Position() - Owner().Position());
    agent->SetDestination(target->Position() - direction * gap);
    co_await Seconds(3);
  }
}

void EnemyFollowPlayer::OnFrame() {
  if (!target || Time::Now() <= nextAttackTime) return;
  if (LengthSquared(target->Position() - Owner().Position()) >= sqrAttackRange) return;
  nextAttackTime = Time::Now() + timeBetweenAttacks;
  Log::Info("Attack");
}

void DispatchScript::OnDispatch() {
  // This one check stands for all six references, so they have to be assigned together.
  if (!baseScript) return;
  baseScript->SetEnabled(true);
  rotateToAimGunScript->SetEnabled(true);
  coverFinderScript->SetEnabled(true);
  gunScript->SetEnabled(true);
  animationScript->SetEnabled(true);
  targetScript->SetEnabled(true);
}
