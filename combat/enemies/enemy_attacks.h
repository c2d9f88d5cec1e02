#pragma once

#include "platform/scene/object.h"

class AimIk;
class Animator;
class AttackState;
class AudioSource;
class CoverShooter;
class EnemyAI;
class FullBodyIk;
class LineRenderer;
struct Material;

/// Lands an agent's blow on the animation event "OnDamage".
class EnemyAttackDamage : public Component {
 public:
  float damage = 0;
  Ref<EnemyAI> enemyAI;
  Ref<AttackState> attackState;

  void OnDamage();

  void OnStart() override;
  void OnMessage(const Message& message) override;
};

/// Fires an agent's gun on the animation event "ShootTarget".
class EnemyShoot : public Component {
 public:
  Ref<LineRenderer> lr;
  Ref<CoverShooter> coverShooter;
  Ref<AimIk> aimIK;
  /// The template, with a GunmanBullet.
  Ref<Object> bullet;
  /// Before armour.
  float damage = 0;
  /// The muzzle.
  Ref<Object> gun;
  std::shared_ptr<Material> shootMaterial;
  Ref<AudioSource> gunShot;
  /// Of whoever was last aimed at.
  Ref<Object> head;

  void ShootTarget();

  void OnStart() override;
  void OnMessage(const Message& message) override;

 private:
  void AimAt(Object& struck);
  Routine ShowLine(float length);
};

/// Keeps the left hand on the gun.
class IKControl : public Component {
 public:
  Ref<Object> leftHandObj;
  Ref<Animator> animator;
  bool isIKActive = true;

  void OnStart() override;
  void OnAnimatorIk() override;
};

/// Switches an agent's IK as its animations draw, aim and holster the gun.
class EnemyAIShooterEvent : public Component {
 public:
  Ref<CoverShooter> coverShooter;
  Ref<Animator> animator;
  Ref<AimIk> aimIK;
  // These two may be absent.
  Ref<IKControl> ikControl;
  Ref<FullBodyIk> bipedIK;

  void EquipeGun();
  void AimGun();
  void RemoveGun();

  void OnFrame() override;
  void OnMessage(const Message& message) override;

 private:
  void HoldGun(bool held);
};
