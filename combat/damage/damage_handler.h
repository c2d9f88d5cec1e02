#pragma once

#include "platform/scene/object.h"

class EnemyHealth;
class Hit;
class MeleeWeapon;
class NpcBehaviour;
class ObjectManager;
class Stats;

/// The one way in which anything takes damage: the player, an NPC, a prop, a vehicle or an enemy.
/// Hits come as trigger contacts of weapons and cars, and as messages.
class DamageHandler : public Component {
 public:
  // Found at start. Each of the first three marks a kind of receiver.
  Ref<NpcBehaviour> npcBehaviour;
  Ref<ObjectManager> objectManager;
  Ref<EnemyHealth> enemyHealth;
  Ref<Hit> hit;
  Ref<Object> killer;
  /// Where the hit landed; zero stands for a metre above the object.
  Vec3 point;
  float knockPower = 0;
  Ref<Object> effectContainer;
  Ref<Stats> stats;
  /// What delivered the hit that is being applied; null unless it came by contact.
  Ref<Collider> col;
  bool critical = false;
  /// A report is holding further ones back, and the end of that hold is pending.
  bool isNotify = false;
  bool isCheckNotify = false;

  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnMessage(const Message& message) override;

  void Damage(float damage) { ApplyDamage(damage); }
  void ApplyDamage(float damage);
  void AimDamage(float power, Vec3 at, float damage);
  /// Damage without effects: a blast shows those through DamageBlood.
  void ExplosionDamage(float damage);
  void DamageBlood(bool playerDamage);
  /// A negative amount is damage. The player ignores this and the next.
  void ChangeHealth(float amount);
  void GunExplosion(float amount);
  void BomExplosion(float amount) { ExplosionDamage(amount); }
  void GetPoint(Vec3 at) { point = at; }
  void GetPower(float power) { knockPower = power; }
  void GetKiller(Ref<Object> attacker) { killer = attacker; }
  void GunHitSound();
  void MeleeHitSound();
  /// Mirrors the player's hit points into the riding stats, and back.
  void AnimalConvertDamage(float hp);
  void AnimalHitDamage();

  /// Shows and sounds a hit that left `hp`.
  void HitTrigger(float hp);
  void EffectPool(Vec3 position, const std::string& key);

  void DeathHandler(float hp);
  void PlayerDie(float hp);
  void PlayerDown();
  void NpcDie(float hp);
  void DownAction();
  void KnockBack(Object& corpse, float power);
  void CarCrush(Collider& car);
  Routine DeathNotify(int type);
  Routine CheckNotify();

 private:
  bool IsPlayer() const { return Owner().HasTag("Player"); }
  bool IsOtherReceiver() const;
  void NoteContact(Collider& source);
  void TakePlayerBlow(Collider& weapon);
  Routine GiveWay(Vec3 striker);
  void TakeNpcBlow(Collider& weapon);
  void TakeCarHit(Collider& car);
  void TakePoliceCarHit(Collider& car);
  void Subtract(float damage, bool withEffects);
  void HurtNpc(float damage, bool withEffects);

  Ref<MeleeWeapon> Weapon() const;
  bool IsThing() const;
  void ShowHit();
  void ShowDeath();

  void FellPlayer();
  Routine PlayerDownUp();
  void DropBelongings();

  bool npcDied_ = false;
  float rammedUntil_ = 0;
  Routine gettingUp_;
};

/// A hit box that passes hits on to a receiver elsewhere.
class DamageBox : public Component {
 public:
  Ref<DamageHandler> damageHandler;
  Ref<Hit> hit;

  void Damage(float damage);
  void GunHitSound();

  void OnMessage(const Message& message) override;
};
