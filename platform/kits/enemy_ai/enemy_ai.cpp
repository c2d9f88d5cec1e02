/*
 * Runs an agent's state machine. Each frame it looks about if a look is due, then acts according
 * to its state. A change goes through SetState, where Enter resets path, gun and animator flags
 * before the listeners are told. Sight, noise, hits and calls for help write placeOfInterest_,
 * which the states turn or walk to. Enabled agents share one list, through which noise, calls and
 * the search for bodies find them. Nothing leads out of kDeath.
 */
#include "platform/kits/enemy_ai/enemy_ai.h"

#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/kits/enemy_ai/tactics.h"
#include "platform/kits/ragdoll/ragdoll_body.h"
#include "platform/navigation/nav_agent.h"

namespace {

// All in seconds.
constexpr float kLookInterval = 0.25f;
constexpr float kSurprise = 0.8f;
constexpr float kStagger = 0.45f;
constexpr float kWatchAfterLosing = 3;
constexpr float kLookAround = 2.5f;
constexpr float kLongestSearch = 15;
constexpr float kFirstBlowDelay = 0.5f;

std::vector<EnemyAI*> agents;

}  // namespace

void EnemyAI::OnWake() {
  agent_ = Get<NavAgent>();
  animator_ = Get<Animator>();
  melee_ = Get<AttackState>();
  shooter_ = Get<CoverShooter>();
  // The gun starts put away; Enter switches it on only for the fighting states.
  if (shooter_) shooter_->SetEnabled(false);
  // Whoever made it has yet to tell it where its home is.
  readyAt_ = Time::Now() + 1;
}

void EnemyAI::OnEnabled() { agents.push_back(this); }
void EnemyAI::OnDisabled() { std::erase(agents, this); }

void EnemyAI::SetState(State state) {
  const bool defined = IndexOf(state) >= 0 && IndexOf(state) < kEnumCount<State>;
  if (!defined || state_ == State::kDeath) return;
  if (state != state_) Enter(state);
  // Raised after Enter, so a listener sees the new state and may itself set another.
  onStateChanged.Invoke(state);
}

void EnemyAI::Enter(State state) {
  const bool wasFighting = Fighting();
  state_ = state;
  stateStart_ = Time::Now();
  // Moves among attack, cover and stagger keep the running cool-down and the time of last sight.
  // After a blow at 10 seconds with an interval of 1.6, a hit at 10.2 staggers it until about
  // 10.65, yet the next blow still waits for 11.6.
  if (!wasFighting || !Fighting()) {
    readyAt_ = Time::Now() + kFirstBlowDelay;
    lastSeenAt_ = Time::Now();
  }
  // With no enemy on record, the next sighting counts as news and can startle it again.
  if (state == State::kNormal) enemyToAttack = nullptr;
  if (!Fighting()) CoverPoint::GiveUp(Owner());
  // Besides stopping, this zeroes nextPath_, so the new state may ask for a path at once. A
  // destination must therefore be set after the change of state, not before.
  Halt();

  const bool gunOut = shooter_ && Fighting();
  if (shooter_) shooter_->SetEnabled(gunOut);
  animator_->SetBool("Armed", gunOut);
  animator_->SetBool("Alert", Fighting() || state == State::kSurprised);
  animator_->SetBool("Aiming", false);
  animator_->SetBool("Cover", false);
}

bool EnemyAI::Fighting() const {
  return state_ == State::kAttack || state_ == State::kGoingToCover || state_ == State::kHit;
}

void EnemyAI::SetTarget(Object& enemy, bool randomizePoint, bool attackVisionForFrame) {
  if (state_ == State::kDeath) return;
  enemyToAttack = enemy;
  placeOfInterest_ = enemy.Position();
  if (randomizePoint) placeOfInterest_ += Flat(Random::InsideSphere()) * strollRadius;
  // Holds only until the next Look. Until then, false makes Chase head for placeOfInterest_,
  // unless patience is infinite.
  seesEnemy_ = attackVisionForFrame;
  lastSeenAt_ = Time::Now();
  SetState(State::kAttack);
}

void EnemyAI::Hit(Object& attacker, bool callOthers) {
  if (state_ == State::kDeath) return;
  // Its enemy may be behind the wheel.
  enemyToAttack = watched_ && watched_->IsUnder(attacker.Root()) ? *watched_ : attacker.Root();
  placeOfInterest_ = enemyToAttack->Position();
  lastSeenAt_ = Time::Now();
  SetState(State::kHit);
  // A second hit during the stagger is no change of state and skips Enter, so the clock is
  // restarted here.
  stateStart_ = Time::Now();
  animator_->CrossFade("Hit", 0.05f);
  if (callOthers) CallOthers();
}

void EnemyAI::Death(bool callOthers, Ref<Object> enemy) {
  if (state_ == State::kDeath) return;
  enemyToAttack = enemy;
  // The enemy may be null, and CallOthers dereferences enemyToAttack.
  if (callOthers && enemy) CallOthers();
  SetState(State::kDeath);
  agent_->SetEnabled(false);
  if (const Ref<RagdollBody> body = Get<RagdollBody>()) {
    body->SetRagdolled(true);
    body->Throw(Owner().Forward() * -2.0f + kUp);
  } else {
    animator_->CrossFade("Death", 0.1f);
  }
  onDeath.Invoke();
}

void EnemyAI::GiveUp() { SetState(State::kNormal); }

void EnemyAI::CallOthers() {
  // Walks a copy, because listeners to the state event may enable or disable agents and so alter
  // the list.
  for (EnemyAI* other : std::vector(agents)) {
    const bool near = Distance(other->Owner().Position(), Owner().Position()) < callRange;
    if (near && !other->Fighting()) other->SetTarget(*enemyToAttack, true, false);
  }
}

void EnemyAI::MakeNoise(Vec3 place, float range) {
  for (EnemyAI* agent : std::vector(agents)) {
    // One that is fighting or has its enemy in view is not drawn away by a noise.
    if (agent->Fighting() || agent->seesEnemy_) continue;
    if (Distance(agent->Owner().Position(), place) > range) continue;
    agent->placeOfInterest_ = place;
    agent->SetState(State::kDistracted);
  }
}

void EnemyAI::OnFrame() {
  if (state_ == State::kDeath) return;
  // Comes before the switch, so a state changed by what it sees is acted on in the same frame.
  if (Time::Now() >= nextLook_) Look();

  switch (state_) {
    case State::kNormal:
      return Patrol();
    case State::kAlert:
      return Watch();
    case State::kAttack:
      return Fight();
    case State::kGoingToCover:
      return TakeCover();
    case State::kSawAlertTag:
    case State::kReturningToAlert:
    case State::kDistracted:
      return Investigate();
    case State::kSurprised:
      TurnTowards(Owner(), placeOfInterest_);
      if (StateTime() > kSurprise) SetState(State::kAlert);
      return;
    case State::kHit:
      if (StateTime() > kStagger) SetState(State::kAttack);
      return;
    case State::kDeath:
      return;
  }
}

void EnemyAI::Look() {
  nextLook_ = Time::Now() + kLookInterval;
  if (!watched_) watched_ = Object::FindWithTag(enemyTag);
  const Ref<Object> enemy = enemyToAttack ? enemyToAttack : watched_;

  // Once it knows of its enemy it keeps track of it all round, and further off.
  const bool aware = enemyToAttack || state_ == State::kDistracted;
  // An aware agent with a visionRange of 12 sees to 24 metres, and a half angle of 180 leaves out
  // no direction.
  seesEnemy_ = enemy && CanSee(Owner(), *enemy, aware ? visionRange * 2 : visionRange,
                               aware ? 180 : visionAngle);
  if (!seesEnemy_) {
    if (state_ == State::kNormal) LookForBodies();
    return;
  }
  lastSeenAt_ = Time::Now();
  placeOfInterest_ = enemy->Position();
  // Without this, each sighting would pull a fighting agent back to kAlert or cut its surprise
  // short.
  if (Fighting() || state_ == State::kSurprised) return;

  const bool news = !enemyToAttack;
  enemyToAttack = enemy;
  // While it is alert with the enemy in view, this raises kAlert again at each look, so listeners
  // get repeated chances to order an attack.
  SetState(news && startles ? State::kSurprised : State::kAlert);
}

void EnemyAI::LookForBodies() {
  for (const EnemyAI* other : agents) {
    Object& body = other->Owner();
    // Death leaves the component enabled, so the fallen stay in the list. Remembering the last
    // body keeps it from raising the alarm at every look.
    if (!body.HasTag(alertTag) || lastBody_ == body) continue;
    if (!CanSee(Owner(), body, visionRange, visionAngle)) continue;
    lastBody_ = body;
    placeOfInterest_ = body.Position();
    return SetState(State::kSawAlertTag);
  }
}

void EnemyAI::GoTo(Vec3 place, float speed) {
  agent_->speed = speed;
  agent_->SetDestination(place);
}

void EnemyAI::Halt() {
  agent_->ResetPath();
  nextPath_ = 0;
}

bool EnemyAI::Arrived() const {
  // While a path is pending, the remaining distance does not yet describe it.
  return !agent_->PathPending() && agent_->RemainingDistance() < 0.3f;
}

void EnemyAI::Patrol() {
  if (!Arrived()) {
    // Pushed ahead for as long as it walks, so the pause starts on arrival. The serial number
    // varies its length: a remainder of 3 gives 5 seconds, which keeps agents from moving in step.
    readyAt_ = Time::Now() + 2 + static_cast<float>(Serial() % 5);
    return;
  }
  if (Time::Now() < readyAt_) return;

  Vec3 goal = waypoints.at(nextWaypoint_++ % waypoints.size());
  if (waypoints.size() == 1) goal += Flat(Random::InsideSphere()) * strollRadius;
  GoTo(goal, walkSpeed);
  // If the new goal is so near that it counts as reached at once, this leaves a second before the
  // next is chosen.
  readyAt_ = Time::Now() + 1;
}

void EnemyAI::Watch() {
  if (enemyToAttack) TurnTowards(Owner(), placeOfInterest_, 180);
  const bool outOfRange = Distance(placeOfInterest_, Owner().Position()) > visionRange * 1.2f;
  // With a visionRange of 12 it lets an enemy go beyond 14.4 metres, or after 3 seconds unseen.
  // Without an enemy only the time counts.
  if (Time::Now() - lastSeenAt_ > kWatchAfterLosing || (enemyToAttack && outOfRange)) GiveUp();
}

void EnemyAI::Investigate() {
  if (Time::Now() >= nextPath_) {
    GoTo(placeOfInterest_, state_ == State::kDistracted ? runSpeed : walkSpeed * 1.5f);
    // One path is enough for each visit to the state; Halt, called from Enter, lifts the block.
    nextPath_ = kInfinity;
  }
  if (!Arrived() && StateTime() < kLongestSearch) {
    // Renewed on the way, so the look round begins on arrival or after 15 seconds. It then turns
    // for 2.5 seconds at 90 degrees a second, 225 in all, before giving up.
    readyAt_ = Time::Now() + kLookAround;
  } else if (Time::Now() < readyAt_) {
    Owner().Rotate({0, 90 * Time::Delta(), 0});
  } else {
    GiveUp();
  }
}
