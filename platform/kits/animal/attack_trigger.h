#pragma once

#include "platform/scene/object.h"

/// While enabled, hurts the Stats of whatever its collider meets, other than its own wielder's.
class AttackTrigger : public Component {
 public:
  Ref<Collider> trigger;
  float damage = 10;

  /// Takes the object's own collider if `trigger` is not set, and makes it a trigger.
  void AcquireTrigger();

  void OnTriggerEnter(Collider& other) override;
};
