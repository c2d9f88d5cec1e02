#pragma once

#include "platform/scene/object.h"

/// Switches its collider on and off with itself. While it is on, it hurts the Stats of whatever it
/// meets, other than its own wielder's.
class AttackTrigger : public Component {
 public:
  Ref<Collider> trigger;
  float damage = 10;

  /// Takes the object's own collider if `trigger` is not set, and makes it a trigger.
  void AcquireTrigger();

  void OnEnabled() override;
  void OnDisabled() override;
  void OnTriggerEnter(Collider& other) override;
};
