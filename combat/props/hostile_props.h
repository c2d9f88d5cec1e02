#pragma once

#include "platform/scene/object.h"

class Animator;
class AttackHandler;
class GunmanAim;
class GunmanAnimation;
class GunmanBrain;
class GunmanCoverFinder;
class GunmanGun;
class GunmanSight;
class NavAgent;

/// A plant that turns to any NPC or hit box in its trigger, and bites.
class AngryFlower : public Component {
 public:
  Ref<Animator> animator;
  Ref<Object> target;
  Ref<AttackHandler> attackHandler;

  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void CalmDown();
};

/// Walks up to its target every few seconds. It only ever threatens.
class EnemyFollowPlayer : public Component {
 public:
  Ref<Object> target;
  Ref<NavAgent> agent;
  float myCollisionRadius = 0;
  float targetCollisionRadius = 0;
  float attackDistanceThreshold = 1;
  float nextAttackTime = 0;
  float timeBetweenAttacks = 1;
  float sqrAttackRange = 0;

  void OnStart() override;
  void OnFrame() override;

 private:
  Routine UpdatePath();
};

/// Wakes a dormant gunman.
class DispatchScript : public Component {
 public:
  Ref<GunmanBrain> baseScript;
  Ref<GunmanAim> rotateToAimGunScript;
  Ref<GunmanCoverFinder> coverFinderScript;
  Ref<GunmanGun> gunScript;
  Ref<GunmanAnimation> animationScript;
  Ref<GunmanSight> targetScript;

  void OnDispatch();
};
