#pragma once

#include "platform/scene/object.h"

/// A blast. A frame after it starts it hurts, pushes and shakes what is within its radius.
class Explosion : public Component {
 public:
  /// Also sends "Damage".
  bool shooterAISupport = false;
  float explosionForce = 5;  // newton seconds
  float explosionRadius = 1;
  /// Shakes what it strikes, and the less the higher the violence.
  bool shakeCamera = true;
  float cameraShakeViolence = 0.5f;
  bool causeDamage = true;
  /// At one metre; it is divided by the distance.
  float damage = 10;
  bool playerDamage = false;

  void OnStart() override { StartRoutine(Detonate()); }

 private:
  Routine Detonate();
  std::vector<Ref<Collider>> InReach() const;
  float DistanceTo(const Object& object) const;
  bool Spares(const Object& object) const;
  void Hurt(Object& struck) const;
  void Startle(Object& struck) const;
  void PushBodies() const;
};
