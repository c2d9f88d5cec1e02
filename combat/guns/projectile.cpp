/*
 * Flies a shot until it hits something or its lifetime runs out, and ends it both ways in Explode.
 * FlyingShot moves it either by one push at the start or by a velocity renewed each frame.
 * ProjectileB adds seeking, with a target list refreshed on a timer, and direct damage on contact.
 */
#include "combat/guns/projectile.h"

#include "platform/physics/physics.h"

void FlyingShot::OnStart() { Get<RigidBody>()->AddForce(Owner().Forward() * initialForce); }

void FlyingShot::OnFrame() {
  lifeTimer += Time::Delta();
  if (lifeTimer >= lifetime) Explode(Owner().Position());
  if (initialForce == 0) Get<RigidBody>()->SetVelocity(Owner().Forward() * speed);
}

void FlyingShot::Explode(Vec3 point) {
  // A contact and the timeout can both arrive, so a shot already due for destruction must not
  // explode twice.
  if (Owner().Doomed()) return;
  if (explosion) explosion->Copy(point, {});
  if (clusterBomb && Scatters()) {
    for (int i = 0; i <= clusterBombNum; ++i) {
      clusterBomb->Copy(Owner().Position(), Owner().Rotation());
    }
  }
  Destroy(Owner());
}

void Projectile::Hit(const Contact& contact) { Explode(contact.point); }

void Projectile::OnContactEnter(const Contact& contact) {
  Hit(contact);
  contact.Other().SendUp("GetPower", 0.0f);
  contact.Other().SendUp("GetPoint", contact.point);
}

void ProjectileB::OnStart() {
  UpdateEnemyList();
  FlyingShot::OnStart();
}

void ProjectileB::OnFrame() {
  FlyingShot::OnFrame();
  if (projectileType == ProjectileType::Seeker) Seek();
}

void ProjectileB::UpdateEnemyList() {
  enemyList = Object::FindAllWithTag(seekTag);
  targetListUpdateTimer = 0;
}

void ProjectileB::Seek() {
  targetListUpdateTimer += Time::Delta();
  if (targetListUpdateTimer >= targetListUpdateRate) UpdateEnemyList();

  Vec3 heading = Owner().Forward();
  float bestScore = -1;
  for (const Ref<Object>& enemy : enemyList) {
    if (!enemy) continue;
    const Vec3 direction = Normalized(enemy->Position() - Owner().Position());
    // The score is the cosine of the angle off the nose, so 30 degrees (0.87) beats 60 (0.5)
    // whatever the distance; with no target the heading stays forward.
    const float score = Dot3(direction, Owner().Forward());
    if (score <= bestScore) continue;
    bestScore = score;
    heading = direction;
  }
  Owner().SetRotation(Lerp(Owner().Rotation(), LookRotation(heading), Time::Delta() * seekRate));
}

void ProjectileB::Hit(const Contact& contact) {
  // Explode dooms the owner, so this test must come before it; it keeps a second contact from
  // dealing damage again.
  if (Owner().Doomed()) return;
  Explode(contact.point);
  if (damageType == DamageType::Direct) contact.Other().SendUp("ChangeHealth", -damage);
}

void ProjectileB::OnContactEnter(const Contact& contact) {
  Hit(contact);
  Object& struck = contact.Other();
  (struck.GetLayer() == Layer::Zarn ? struck.Root() : struck).SendUp("GetPoint", contact.point);
}
