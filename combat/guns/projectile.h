#pragma once

#include "platform/scene/object.h"

/// What all projectiles share: they are launched, fly, and burst on contact or at the end of their
/// life. The object needs a rigid body.
class FlyingShot : public Component {
 public:
  /// Holds only while `initialForce` is 0.
  float speed = 10;
  float initialForce = 1000;  // newtons, for one physics step
  float lifetime = 30;        // seconds
  // Templates.
  Ref<Object> explosion;
  Ref<Object> clusterBomb;
  /// The size of the cluster, less one.
  int clusterBombNum = 6;
  float lifeTimer = 0;

  void Explode(Vec3 point);

  void OnStart() override;
  void OnFrame() override;

 protected:
  virtual bool Scatters() const { return true; }
};

class Projectile : public FlyingShot {
 public:
  void Hit(const Contact& contact);

  void OnContactEnter(const Contact& contact) override;
};

enum class ProjectileType { Standard, Seeker, ClusterBomb };
enum class DamageType { Direct, Explosion };

/// A projectile that may home in, scatter, or hurt by its touch.
class ProjectileB : public FlyingShot {
 public:
  ProjectileType projectileType = ProjectileType::Standard;
  DamageType damageType = DamageType::Direct;
  float damage = 100;
  float seekRate = 1;  // per second
  std::string seekTag = "Enemy";
  float targetListUpdateRate = 1;  // seconds
  float targetListUpdateTimer = 0;
  std::vector<Ref<Object>> enemyList;

  void Hit(const Contact& contact);
  void UpdateEnemyList();
  void MultiplyDamage(float factor) { damage *= factor; }
  void MultiplyInitialForce(float factor) { initialForce *= factor; }

  void OnStart() override;
  void OnFrame() override;
  void OnContactEnter(const Contact& contact) override;

 private:
  bool Scatters() const override { return projectileType == ProjectileType::ClusterBomb; }
  /// Turns towards the target that is most nearly ahead.
  void Seek();
};
