/*
 * Applies a blast one frame after it starts. Detonate gathers the colliders in reach, reduces them
 * to one entry per victim, then sends damage, startles the victims and last pushes rigid bodies.
 * Distance weakens both the damage and the camera shake, and Spares keeps the player layer out of
 * the startle and push steps when `playerDamage` is off.
 */
#include "combat/explosions/explosion.h"

#include "combat/damage/damage_handler.h"
#include "combat/explosions/vibration.h"
#include "platform/physics/physics.h"

namespace {

constexpr LayerMask kDamageLayers = {Layer::Player,  Layer::Roof,   Layer::NPC,
                                     Layer::Object,  Layer::Enemy,  Layer::HitBox,
                                     Layer::Ragdoll, Layer::Animal, Layer::Zarn};
constexpr float kLeastDistance = 0.1f;

/// True only the first time that it is asked about `item`.
template <class T>
bool FirstOf(std::vector<Ref<T>>& seen, Ref<T> item) {
  if (std::ranges::count(seen, item) > 0) return false;
  seen.push_back(item);
  return true;
}

}  // namespace

std::vector<Ref<Collider>> Explosion::InReach() const {
  return Physics::OverlapSphere(Owner().Position(), explosionRadius, kDamageLayers);
}

float Explosion::DistanceTo(const Object& object) const {
  // The floor keeps the divisions by distance finite at the centre and caps damage at ten times
  // its value: 10 gives 100 there, and 5 at two metres.
  return std::max(kLeastDistance, Distance(Owner().Position(), object.Position()));
}

bool Explosion::Spares(const Object& object) const {
  return !playerDamage && object.Root().GetLayer() == Layer::Player;
}

Routine Explosion::Detonate() {
  co_await NextFrame();
  // A car or a fallen body has many colliders, and is struck through the nearest.
  std::vector<Ref<Object>> victims;
  std::vector<Ref<Object>> struck;
  for (const Ref<Collider>& collider : InReach()) {
    const Ref<DamageHandler> receiver = collider->Owner().GetInParents<DamageHandler>();
    // Colliders under one DamageHandler share a victim; `struck` keeps the first of them found,
    // and damage is measured from it.
    if (FirstOf<Object>(victims, receiver ? receiver->Owner() : collider->Owner())) {
      struck.push_back(collider->Owner());
    }
  }
  if (causeDamage) {
    for (const Ref<Object>& object : struck) Hurt(*object);
  }
  for (const Ref<Object>& object : victims) {
    if (!Spares(*object)) Startle(*object);
  }
  PushBodies();
}

void Explosion::Hurt(Object& struck) const {
  const float amount = damage / DistanceTo(struck);
  struck.SendUp(playerDamage ? "BomExplosion" : "GunExplosion", amount);
  if (shooterAISupport) struck.SendUp("Damage", amount);
}

void Explosion::Startle(Object& struck) const {
  if (struck.Get<DamageHandler>()) struck.SendUp("DamageBlood", playerDamage);
  if (const Ref<Vibration> shaker = shakeCamera ? struck.GetInChildren<Vibration>() : nullptr) {
    // With a violence of 0.5, v is 1 at two metres and 0.5 at four; it bounds both offset and
    // rotation on each axis.
    const float v = 1 / (DistanceTo(struck) * cameraShakeViolence);
    shaker->StartShakingRandom(-v, v, -v, v);
  }
}

void Explosion::PushBodies() const {
  // It looks again, for the limbs of those who have only just fallen.
  std::vector<Ref<RigidBody>> pushed;
  for (const Ref<Collider>& collider : InReach()) {
    const Ref<RigidBody> body = collider->Body();
    // Several colliders can share a body, so FirstOf keeps the impulse from being applied once per
    // collider.
    if (!body || body->IsKinematic() || Spares(collider->Owner()) || !FirstOf(pushed, body)) {
      continue;
    }
    body->AddExplosionForce(explosionForce, Owner().Position(), explosionRadius, 1,
                            ForceMode::kImpulse);
  }
}
