/*
 * Takes damage from trigger contacts and routed messages and brings it to Subtract, which charges
 * each kind of receiver found on the object: player, NPC, prop or enemy. A car that runs down an
 * NPC is the exception: it fells the body without touching its hit points. The contact paths first
 * store col, point and knockPower, because the death and effect code reads those members rather
 * than parameters. Subtract then passes the remaining hit points to DeathHandler and, unless the
 * damage came from a blast, to HitTrigger. ApplyDamage forgets the contact at the end.
 */
#include "combat/damage/damage_handler.h"

#include "combat/body/ragdoll_manager.h"
#include "combat/enemies/enemy_health.h"
#include "combat/melee/melee_weapon.h"
#include "combat/props/object_manager.h"
#include "foundation/loading/main_object.h"
#include "foundation/sound/sound.h"
#include "foundation/util/probability_calclator.h"
#include "foundation/util/saturating.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/population/npc_manager.h"
#include "npc/spawners/police_manager.h"
#include "npc/witness/danger_notify.h"
#include "platform/kits/animal/stats.h"
#include "platform/kits/car/car_controller.h"
#include "platform/kits/enemy_ai/enemy_ai.h"
#include "platform/physics/physics.h"
#include "player/items/item_effect.h"
#include "player/stats/status_manager.h"
#include "vehicles/car/car_manager.h"

namespace {

// Speeds of a car, in km/h.
constexpr float kHurtingSpeed = 5;
constexpr float kFellingSpeed = 30;
constexpr float kRunOverDamage = 999999;

// A body struck from nearer than this, in metres, is shoved back to it, where a kicking foot meets
// the front of the body rather than passing through it.
constexpr float kStrikingDistance = 1.25f;
constexpr float kGivingWay = 0.12f;  // seconds

/// Neither seated, carried, posed nor fallen.
bool OnOwnFeet(const NpcBehaviour& npc) {
  using enum BehaviourMotor::ActionMode;
  const BehaviourMotor::ActionMode mode = npc.actionMode;
  return mode != STAY && mode != GETON && mode != POSE && mode != DIE &&
         !npc.Get<RagdollManager>()->Lying();
}

}  // namespace

void DamageHandler::OnStart() {
  hit = Get<Hit>();
  effectContainer = Object::Find("EffectContainer");
  npcBehaviour = Get<NpcBehaviour>();
  objectManager = Get<ObjectManager>();
  stats = Get<Stats>();
  enemyHealth = Get<EnemyHealth>();
}

// GetPoint and GetPower only store a value for the next hit, so a sender has to send them before
// the message that does the damage.
void DamageHandler::OnMessage(const Message& message) {
  message.Route("Damage", this, &DamageHandler::Damage);
  message.Route("ApplyDamage", this, &DamageHandler::ApplyDamage);
  message.Route("ChangeHealth", this, &DamageHandler::ChangeHealth);
  message.Route("GunExplosion", this, &DamageHandler::GunExplosion);
  message.Route("BomExplosion", this, &DamageHandler::BomExplosion);
  message.Route("DamageBlood", this, &DamageHandler::DamageBlood);
  message.Route("HitTrigger", this, &DamageHandler::HitTrigger);
  message.Route("GetPoint", this, &DamageHandler::GetPoint);
  message.Route("GetPower", this, &DamageHandler::GetPower);
  message.Route("GetKiller", this, &DamageHandler::GetKiller);
  message.Route("GunHitSound", this, &DamageHandler::GunHitSound);
  message.Route("MeleeHitSound", this, &DamageHandler::MeleeHitSound);
  message.Route("PlayerDie", this, &DamageHandler::PlayerDie);
}

void DamageHandler::OnTriggerEnter(Collider& other) {
  const Object& source = other.Owner();
  const Layer layer = source.GetLayer();
  if (source.HasTag("MeleeWeapon")) {
    if (layer == Layer::Weapon) TakePlayerBlow(other);
    if (layer == Layer::NPCWeapon && IsPlayer()) TakeNpcBlow(other);
  } else if (layer == Layer::Zarn) {
    if (source.HasTag("Object")) TakeCarHit(other);
    if (source.HasTag("PoliceCar") && Owner().GetLayer() == Layer::Player) TakePoliceCarHit(other);
  }
}

void DamageHandler::TakePlayerBlow(Collider& weapon) {
  const Layer own = Owner().GetLayer();
  const bool breakable = objectManager && (own == Layer::Object || own == Layer::Zarn);
  const Ref<MeleeWeapon> melee = weapon.Get<MeleeWeapon>();
  // A prop or vehicle counts only if it has an ObjectManager; bodies on the NPC and Enemy layers
  // need none. A weapon that isn't live touches without hurting.
  if ((own != Layer::NPC && own != Layer::Enemy && !breakable) || !melee || !melee->Live()) return;

  NoteContact(weapon);
  // Tested before the damage, which may itself change the mode or fell the body.
  if (npcBehaviour && OnOwnFeet(*npcBehaviour)) {
    StartRoutine(GiveWay(weapon.Owner().Root().Position()));
  }
  // Has to be set before ApplyDamage, since a fatal blow spends it in NpcDie to throw the corpse.
  knockPower = melee->power;
  // The flag stays up only while ApplyDamage runs, so that ShowDeath can add the critical effect.
  // With strongDoubleNum at 1, a critical blow of 10 deals 20.
  critical = ProbabilityCalclator::DetectFromPercent(melee->critical);
  const float boost = static_cast<float>((critical ? 2 : 1) * ItemEffect::strongDoubleNum);
  ApplyDamage(SaturatingMultiply(melee->damage, boost));
  critical = false;
}

// Slides the body straight away from the striker until they are kStrikingDistance apart. From a
// gap of 0.75 m the shove is 0.5 m, of which 0.25 m is done after 0.06 s.
Routine DamageHandler::GiveWay(Vec3 striker) {
  const Vec3 start = Owner().Position();
  const Vec3 away = Flat(start - striker);
  const float gap = Length(away);
  if (gap >= kStrikingDistance) co_return;
  // With striker and body almost on one spot there is no usable direction, and dividing by the gap
  // could divide by zero, so the body backs away from where it faces.
  const Vec3 heading = gap > 0.01f ? away / gap : -Flat(Owner().Forward());
  // Never into a wall: the body keeps its own radius off whatever is behind it.
  float shove = kStrikingDistance - gap;
  const Ray back{start + kUp * 0.6f, heading};
  // A wall met after 0.3 m cuts the shove to 0.25 m; one nearer than 0.05 m leaves no shove at
  // all.
  if (const auto wall = Physics::SphereCast(back, 0.2f, shove, QueryFilter(Layer::Default))) {
    shove = std::max(0.0f, wall->distance - 0.05f);
  }
  const Ref<RagdollManager> body = Get<RagdollManager>();
  for (float spent = 0; spent < kGivingWay;) {
    co_await NextFrame();
    spent += Time::Delta();
    // Once the body has gone limp, setting its position from here would fight the ragdoll.
    if (body->Lying()) co_return;
    // Worked out from the start position instead of added up per frame, so the clamp ends the
    // slide at exactly the full shove whatever the frame rate.
    Owner().SetPosition(start + heading * (shove * std::min(1.0f, spent / kGivingWay)));
  }
}

void DamageHandler::TakeNpcBlow(Collider& weapon) {
  const Ref<MeleeWeapon> melee = weapon.Get<MeleeWeapon>();
  const Ref<NpcBehaviour> wielder = weapon.Owner().Root().Get<NpcBehaviour>();
  // Only the wielder's chosen target is hurt, so a swing meant for somebody else does nothing to a
  // player who touches the weapon.
  if (!melee || !wielder || wielder->target != Owner() || !melee->Live()) return;
  NoteContact(weapon);
  ApplyDamage(melee->damage);
}

void DamageHandler::NoteContact(Collider& source) {
  col = source;
  point = source.ClosestPointOnBounds(Owner().Position());
}

// An NPC is knocked down without losing hit points, while an enemy takes kRunOverDamage. Anything
// on another layer leaves before the throw and the police call.
void DamageHandler::TakeCarHit(Collider& car) {
  const Ref<CarManager> manager = car.Get<CarManager>();
  const Ref<CarController> engine = manager ? manager->carController : nullptr;
  if (!engine || !engine->Enabled() || engine->Speed() <= kHurtingSpeed) return;

  col = car;
  if (Owner().GetLayer() == Layer::NPC) {
    // Somebody who is only ducking has that mode too, and is run down like anyone else.
    const Ref<RagdollManager> body = Get<RagdollManager>();
    // A body already on the ground isn't felled, thrown or reported to the police a second time.
    if (body->Lying()) return;
    body->ragdollstate.SetValue(RagdollManager::State::DOWN);
  } else if (Owner().GetLayer() == Layer::Enemy) {
    ApplyDamage(kRunOverDamage);
  } else {
    return;
  }
  CarCrush(car);
  if (const Ref<PoliceManager> police = Manager<PoliceManager>()) police->SpawnPoliceNums();
}

void DamageHandler::TakePoliceCarHit(Collider& car) {
  const Ref<CarController> engine = car.Get<CarController>();
  const Ref<MeleeWeapon> bumper = car.Get<MeleeWeapon>();
  // The player and the car each have several colliders, which meet one after another.
  if (!engine || !bumper || engine->Speed() <= kHurtingSpeed || Time::Now() < rammedUntil_) return;
  // A ram at second 10 makes further contacts count for nothing until second 11, so several
  // colliders cost the player one hit.
  rammedUntil_ = Time::Now() + 1;

  // The speed is read before the damage is dealt. At 20 km/h the player is only hurt; above 30 he
  // is also felled and thrown.
  const bool felled = engine->Speed() > kFellingSpeed;
  col = car;
  ApplyDamage(bumper->damage);
  if (!felled) return;
  // If the damage has just killed the player, the body is a ragdoll already and PlayerDown returns
  // without starting a way back up.
  PlayerDown();
  CarCrush(car);
}

// Wear is charged only to a live weapon that arrived by contact. The contact is cleared last
// because Subtract still needs it for effects; if it were kept, a later shot would show this
// weapon's effects.
void DamageHandler::ApplyDamage(float damage) {
  const Ref<MeleeWeapon> weapon = Weapon();
  if (weapon && weapon->Live()) {
    if (const Ref<ObjectManager> wear = weapon->Get<ObjectManager>()) wear->Durability();
  }
  Subtract(damage, true);
  col = nullptr;
}

void DamageHandler::ExplosionDamage(float damage) { Subtract(damage, false); }

// The branches don't exclude each other: an object with several of these components has each of
// them charged.
void DamageHandler::Subtract(float damage, bool withEffects) {
  // A player at zero is skipped, so death isn't handled again for later hits. The value is read
  // afresh after DeathHandler, because PlayerDie resets a negative one to 0.
  if (IsPlayer() && StatusManager::hp.Value() > 0) {
    StatusManager::hp.Subtract(damage);
    DeathHandler(StatusManager::hp.Value());
    if (withEffects) HitTrigger(StatusManager::hp.Value());
    AnimalConvertDamage(StatusManager::hp.Value());
  }
  if (npcBehaviour) HurtNpc(damage, withEffects);
  if (objectManager) {
    objectManager->hp = SaturatingSubtract(objectManager->hp, damage);
    if (withEffects) HitTrigger(objectManager->hp);
    objectManager->DestructDamage(damage);
  }
  if (enemyHealth) {
    // The enemy is told who struck it only when there was a contact; a shot leaves col null.
    if (withEffects && col) Get<EnemyAI>()->Hit(col->Owner(), true);
    enemyHealth->currentHealth = SaturatingSubtract(enemyHealth->currentHealth, damage);
    DeathHandler(enemyHealth->currentHealth);
    if (withEffects) HitTrigger(enemyHealth->currentHealth);
  }
}

void DamageHandler::HurtNpc(float damage, bool withEffects) {
  // A reference into the NPC's record, so the 0 that NpcDie writes there is what HitTrigger sees:
  // 5 less 20 gives -15, then 0.
  float& hp = npcBehaviour->npcManager->npcData->hp;
  hp = SaturatingSubtract(hp, damage);
  DeathHandler(hp);
  if (withEffects) HitTrigger(hp);
  // A death has made its own report.
  if (npcDied_) return;
  // DeathNotify goes first because it raises isNotify, which CheckNotify looks at after its own
  // one-frame wait.
  StartRoutine(DeathNotify(DangerNotify::kViolence));
  StartRoutine(CheckNotify());
}

// Plays the gunshot sound itself, since ShowHit makes no sound without a contact. Point and power
// must be in place before ApplyDamage uses them.
void DamageHandler::AimDamage(float power, Vec3 at, float damage) {
  GunHitSound();
  point = at;
  knockPower = power;
  ApplyDamage(damage);
}

// Shows a hit without taking hit points, judging by what is left now. The flag gates only the
// player; the other receivers show it regardless.
void DamageHandler::DamageBlood(bool playerDamage) {
  if (IsPlayer() && playerDamage) HitTrigger(StatusManager::hp.Value());
  if (npcBehaviour) HitTrigger(npcBehaviour->npcManager->npcData->hp);
  if (objectManager) HitTrigger(objectManager->hp);
  if (enemyHealth) HitTrigger(enemyHealth->currentHealth);
}

bool DamageHandler::IsOtherReceiver() const { return npcBehaviour || objectManager || enemyHealth; }

void DamageHandler::ChangeHealth(float amount) {
  // The sign is turned round: a change of -20 arrives as 20 damage.
  if (IsOtherReceiver()) ApplyDamage(-amount);
}

void DamageHandler::GunExplosion(float amount) {
  if (IsOtherReceiver()) ExplosionDamage(amount);
}

void DamageHandler::GunHitSound() {
  if (hit) Sound::PlaySe(hit->gunHitSound, 1);
}

void DamageHandler::MeleeHitSound() {
  if (hit) Sound::PlaySe(hit->meleeHitSound, 1);
}

void DamageHandler::AnimalConvertDamage(float hp) {
  if (stats) stats->Find(Stats::kHealth).value = hp;
}

// The opposite direction to AnimalConvertDamage: the riding stats overwrite the player's hit
// points, and a value of 0 goes on to the death handling.
void DamageHandler::AnimalHitDamage() {
  if (!Enabled()) return;
  const float hp = stats->Find(Stats::kHealth).value;
  StatusManager::hp.SetValue(hp);
  if (hp == 0) DeathHandler(0);
}

// The damage goes to the linked receiver, but GunHitSound below uses this box's own Hit, so a box
// can sound different from the body it belongs to.
void DamageBox::Damage(float damage) { damageHandler->ApplyDamage(damage); }

void DamageBox::GunHitSound() {
  if (hit) Sound::PlaySe(hit->gunHitSound, 1);
}

void DamageBox::OnMessage(const Message& message) {
  message.Route("Damage", this, &DamageBox::Damage);
  message.Route("GunHitSound", this, &DamageBox::GunHitSound);
}
