/*
 * Turns animation messages into an agent's melee blows, shots and IK changes. A blow is tested for
 * range when it lands; a shot takes its target from the last aim hit of CoverShooter, points the
 * aim IK at it, spawns a bullet and shows a brief tracer. The holding and aiming IK are switched
 * separately as the gun is drawn, aimed and put away.
 */
#include "combat/enemies/enemy_attacks.h"

#include "foundation/loading/player_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/enemy_ai/enemy_ai.h"
#include "platform/kits/gunman/gunman_bullet.h"
#include "platform/kits/ik/aim_ik.h"
#include "platform/kits/ik/full_body_ik.h"
#include "platform/render/line_renderer.h"

void EnemyAttackDamage::OnStart() {
  enemyAI = Get<EnemyAI>();
  attackState = Get<AttackState>();
}

void EnemyAttackDamage::OnMessage(const Message& message) {
  message.Route("OnDamage", this, &EnemyAttackDamage::OnDamage);
}

// The distance is measured when the blow lands, so a target that has stepped back to exactly
// `attackDistance` or beyond is missed.
void EnemyAttackDamage::OnDamage() {
  const Ref<Object> enemy = enemyAI->enemyToAttack;
  if (!enemy || Distance(Owner().Position(), enemy->Position()) >= attackState->attackDistance) {
    return;
  }
  Object& victim = enemy->Root();
  victim.SendUp("MeleeHitSound");
  victim.SendUp("GetPoint", Vec3());
  victim.SendUp("Damage", damage);
}

void EnemyShoot::OnStart() {
  coverShooter = Get<CoverShooter>();
  aimIK = Get<AimIk>();
  lr = Get<LineRenderer>();
  lr->SetEnabled(false);
  lr->startWidth = 0.05f;
  lr->endWidth = 0.03f;
}

void EnemyShoot::OnMessage(const Message& message) {
  message.Route("ShootTarget", this, &EnemyShoot::ShootTarget);
}

void EnemyShoot::ShootTarget() {
  lr->SetMaterial(shootMaterial);
  gunShot->PlayOneShot(gunShot->clip);

  float dealt = damage;
  float length = coverShooter->range;
  if (const auto& aim = coverShooter->lastHit; aim && aim->collider) {
    Object& struck = aim->Other();
    length = aim->distance;
    // This comes before the player branch because it sets `head`, which that branch reads for the
    // hit point.
    AimAt(struck);
    if (struck.HasTag("Player")) {
      aimIK->target->SendUp("GetPoint", head->Position());
      // Armour divides the damage and counts as at least 1, so it cannot raise it: 20 against
      // armour 4 deals 5, and against 0.5 still 20.
      dealt /= std::max(1.0f, struck.Get<PlayerManager>()->playerData->gunArmor);
    }
  }
  bullet->Copy(gun->Position(), gun->Rotation()).Get<GunmanBullet>()->damage = dealt;
  StartRoutine(ShowLine(length));
}

void EnemyShoot::AimAt(Object& struck) {
  // Scenery is aimed at directly, a player or an enemy at the head bone.
  if (!struck.HasTag("Player") && !struck.HasTag("Enemy")) {
    aimIK->target = struck;
  } else if (aimIK->target != struck) {
    aimIK->target = head = struck.Get<Animator>()->BoneObject(Bone::Head);
  }
  aimIK->SetEnabled(true);
}

Routine EnemyShoot::ShowLine(float length) {
  lr->points = {gun->Position(), gun->Position() + gun->Forward() * length};
  lr->SetEnabled(true);
  co_await Seconds(0.1f);
  lr->SetEnabled(false);
}

void IKControl::OnStart() { animator = Get<Animator>(); }

void IKControl::OnAnimatorIk() {
  // Every pass begins with the weights at 0, so there is nothing to undo.
  if (Enabled() && animator && isIKActive && leftHandObj) {
    animator->SetIkGoal(Limb::kLeftHand, *leftHandObj);
  }
}

void EnemyAIShooterEvent::HoldGun(bool held) {
  if (ikControl) ikControl->SetEnabled(held);
  if (bipedIK) bipedIK->SetEnabled(held);
}

void EnemyAIShooterEvent::EquipeGun() {
  HoldGun(true);
  aimIK->SetEnabled(false);
}

void EnemyAIShooterEvent::AimGun() {
  HoldGun(true);
  if (aimIK->target) aimIK->SetEnabled(true);
}

void EnemyAIShooterEvent::RemoveGun() {
  HoldGun(false);
  aimIK->SetEnabled(false);
}

void EnemyAIShooterEvent::OnFrame() {
  if (!coverShooter->Enabled()) return;
  // Running overrides aiming on each frame, and the aim IK comes back once that state ends if it
  // still has a target.
  if (animator->InState("Pistol Run")) {
    aimIK->SetEnabled(false);
  } else if (aimIK->target) {
    aimIK->SetEnabled(true);
  }
}

void EnemyAIShooterEvent::OnMessage(const Message& message) {
  message.Route("EquipeGun", this, &EnemyAIShooterEvent::EquipeGun);
  message.Route("AimGun", this, &EnemyAIShooterEvent::AimGun);
  message.Route("RemoveGun", this, &EnemyAIShooterEvent::RemoveGun);
}
