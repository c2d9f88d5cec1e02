#pragma once

#include <optional>

#include "platform/physics/physics.h"
#include "platform/scene/event.h"

class Animator;
class NavAgent;

/// How an agent fights at close quarters: it plays "Attack", whose event lands the blow.
class AttackState : public Component {
 public:
  float attackDistance = 1.5f;  // metres
  float interval = 1.6f;        // seconds from one blow to the next
};

/// Makes an agent fight with a gun, in bursts of "Shoot" with a dash for cover between them. The
/// agent keeps it enabled while its gun is out.
class CoverShooter : public Component {
 public:
  /// It is turned to where each shot is to go.
  Ref<Object> muzzle;
  float range = 14;
  float interval = 1.1f;  // seconds between shots
  int burst = 3;
  float inaccuracy = 3.5f;  // degrees
  float coverReach = 9;
  /// What the aim ray met last.
  std::optional<RayHit> lastHit;

  void AimAt(const Object& enemy);
  /// Chooses how far off the next shot goes.
  void Waver();

 private:
  Quat error_;
};

/// An agent that patrols, notices, hunts and fights. It sits beside a NavAgent, an Animator and an
/// AttackState. Seeing somebody only makes it alert: whoever listens to its states decides whether
/// it then attacks.
class EnemyAI : public Component {
 public:
  enum class State {
    kNormal,
    kAlert,
    kAttack,
    kGoingToCover,
    kSawAlertTag,
    kReturningToAlert,  // searching where its enemy was last seen
    kSurprised,
    kDistracted,
    kHit,
    kDeath,
  };

  /// The first is its home. With no other it strolls about there.
  std::vector<Vec3> waypoints{Vec3()};
  float strollRadius = 3;
  float walkSpeed = 1.2f;
  float runSpeed = 3.8f;
  /// Whom it watches for, and what alarms it when it finds one lying about.
  std::string enemyTag = "Player";
  std::string alertTag = "Corpse";
  float visionRange = 12;
  float visionAngle = 70;  // degrees to either side
  /// It starts for a moment when it first sees its enemy.
  bool startles = true;
  /// Seconds without sight of its enemy after which it breaks the hunt off.
  float patience = 8;
  /// How far its call for help carries.
  float callRange = 10;
  Ref<Object> enemyToAttack;

  /// Raised by every SetState, whether or not that is a change.
  Event<State> onStateChanged;
  Event<> onDeath;

  State CurrentState() const { return state_; }
  /// Ignores a value that is no state, and everything after death.
  void SetState(State state);
  /// Goes after `enemy`: to a random point near it first if asked, and if asked as if it had just
  /// seen it.
  void SetTarget(Object& enemy, bool randomizePoint, bool attackVisionForFrame);
  /// Staggers, then turns on whoever `attacker` belongs to.
  void Hit(Object& attacker, bool callOthers);
  void Death(bool callOthers, Ref<Object> enemy);
  /// Forgets its enemy and goes back to its round.
  void GiveUp();
  /// Agents within `range` who are not fighting come to look.
  static void MakeNoise(Vec3 place, float range);

  void OnWake() override;
  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;

 private:
  void Enter(State state);
  float StateTime() const { return Time::Now() - stateStart_; }
  bool Fighting() const;
  void Look();
  void LookForBodies();
  void CallOthers();
  void GoTo(Vec3 place, float speed);
  void Halt();
  bool Arrived() const;

  void Patrol();
  void Watch();
  void Investigate();
  void Fight();
  void Chase();
  void Strike();
  void Shoot();
  void TakeCover();

  Ref<NavAgent> agent_;
  Ref<Animator> animator_;
  Ref<AttackState> melee_;
  Ref<CoverShooter> shooter_;

  State state_ = State::kNormal;
  float stateStart_ = 0;
  /// When the pause or the cool-down of the current state is over.
  float readyAt_ = 0;
  float nextLook_ = 0;
  float nextPath_ = 0;
  Ref<Object> watched_;
  bool seesEnemy_ = false;
  float lastSeenAt_ = 0;
  /// Where the enemy was last seen, or what it is going to look at.
  Vec3 placeOfInterest_;
  Ref<Object> lastBody_;
  size_t nextWaypoint_ = 0;
  int shotsLeft_ = 0;
};
