/*
 * Carries out the fight itself. Each frame, distance and sight decide between a blow, a shot and a
 * chase, and a spent burst leads to cover and back to the attack. Blows, shots and the stay in
 * cover share readyAt_ as their clock, while nextPath_ limits how often the route is renewed.
 */
#include "platform/animation/animator.h"
#include "platform/kits/enemy_ai/enemy_ai.h"
#include "platform/kits/enemy_ai/tactics.h"
#include "platform/navigation/nav_agent.h"

namespace {

// All in seconds.
constexpr float kRepathInterval = 0.4f;
constexpr float kTimeToAim = 0.7f;
constexpr float kTimeInCover = 1.5f;
constexpr float kLongestDash = 6;

}  // namespace

void CoverShooter::AimAt(const Object& enemy) {
  const Ray aim{muzzle->Position(), AimPointOf(enemy) - muzzle->Position()};
  const QueryFilter solids({Layer::Default, Layer::Player, Layer::Object, Layer::Zarn});
  // When the ray meets nothing, the former hit is kept.
  if (const auto hit = Physics::Raycast(aim, range * 2, solids)) lastHit = hit;
  // The error is applied in the aim's own space and stays the same until the next Waver, so the
  // muzzle follows the enemy with a steady offset instead of trembling each frame.
  muzzle->SetRotation(LookRotation(aim.direction) * error_);
}

void CoverShooter::Waver() { error_ = LookRotation(Scatter(kForward, inaccuracy)); }

void EnemyAI::Fight() {
  // One that never gives up goes after whoever takes the place of an enemy that has vanished.
  if (!enemyToAttack && patience == kInfinity) {
    enemyToAttack = Object::FindWithTag(enemyTag);
    return;
  }
  if (!enemyToAttack || Time::Now() - lastSeenAt_ > patience) {
    return SetState(State::kReturningToAlert);
  }
  // During a blow it turns at 120 degrees a second instead of 540, so a quick enemy can step out
  // of its line.
  if (animator_->InState("Attack")) return TurnTowards(Owner(), enemyToAttack->Position(), 120);

  const float distance = Distance(enemyToAttack->Position(), Owner().Position());
  // It walks well into reach, and stays until its enemy is out of it.
  const float slack = Arrived() ? 0.95f : 0.7f;
  // A reach of 1.5 metres means 1.05 while it walks up and 1.425 once it stands; a gun range of 14
  // gives 9.8 and 13.3.
  if (distance < melee_->attackDistance * slack) {
    Strike();
  } else if (shooter_ && seesEnemy_ && distance < shooter_->range * slack) {
    Shoot();
  } else {
    Chase();
  }
}

void EnemyAI::Chase() {
  animator_->SetBool("Aiming", false);
  if (Time::Now() < nextPath_) return;
  nextPath_ = Time::Now() + kRepathInterval;
  // One that never gives up needs no sight to find its way.
  const bool knowsWhere = seesEnemy_ || patience == kInfinity;
  GoTo(knowsWhere ? enemyToAttack->Position() : placeOfInterest_, runSpeed);
}

void EnemyAI::Strike() {
  Halt();
  animator_->SetBool("Aiming", false);
  TurnTowards(Owner(), enemyToAttack->Position());
  if (Time::Now() < readyAt_ || IsDown(*enemyToAttack)) return;
  readyAt_ = Time::Now() + melee_->interval;
  animator_->CrossFade("Attack", 0.1f);
}

void EnemyAI::Shoot() {
  Halt();
  // The animator's flag doubles as the memory that the gun is already raised. Strike, Chase and
  // Enter lower it, so each return to shooting costs the aiming time again and starts a full
  // burst.
  if (!animator_->GetBool("Aiming")) {
    animator_->SetBool("Aiming", true);
    // The maximum keeps a cool-down that is longer than the time to aim.
    readyAt_ = std::max(readyAt_, Time::Now() + kTimeToAim);
    shotsLeft_ = shooter_->burst;
  }
  TurnTowards(Owner(), enemyToAttack->Position());
  shooter_->AimAt(*enemyToAttack);
  if (Time::Now() < readyAt_ || IsDown(*enemyToAttack)) return;

  readyAt_ = Time::Now() + shooter_->interval;
  // With a burst of 3, three passes fire. The fourth, an interval later, refills the count and
  // looks for cover; if there is none, shooting resumes after another interval.
  if (shotsLeft_-- > 0) {
    shooter_->Waver();
    animator_->CrossFade("Shoot", 0.05f);
    return;
  }
  shotsLeft_ = shooter_->burst;
  if (const auto cover =
          CoverPoint::Claim(Owner(), enemyToAttack->Position(), shooter_->coverReach)) {
    // Must precede GoTo, since Enter halts the agent and would drop the path.
    SetState(State::kGoingToCover);
    GoTo(cover->Owner().Position(), runSpeed);
  }
}

void EnemyAI::TakeCover() {
  // After 6 seconds it crouches wherever it has got to; the time in cover counts from the last
  // frame of the dash.
  if (!Arrived() && StateTime() < kLongestDash) {
    readyAt_ = Time::Now() + kTimeInCover;
    return;
  }
  animator_->SetBool("Cover", true);
  TurnTowards(Owner(), placeOfInterest_);
  if (Time::Now() >= readyAt_) SetState(State::kAttack);
}
