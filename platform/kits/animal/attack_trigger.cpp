/*
 * Deals damage once for each collider that enters the trigger, to the Stats found on its object or
 * above.
 */
#include "platform/kits/animal/attack_trigger.h"

#include "platform/kits/animal/stats.h"
#include "platform/physics/collider.h"

void AttackTrigger::AcquireTrigger() {
  if (!trigger) trigger = Get<Collider>();
  if (trigger) trigger->SetTrigger(true);
}

void AttackTrigger::OnEnabled() {
  if (trigger) trigger->SetEnabled(true);
}

void AttackTrigger::OnDisabled() {
  if (trigger) trigger->SetEnabled(false);
}

void AttackTrigger::OnTriggerEnter(Collider& other) {
  if (!Enabled() || damage <= 0 || other.IsTrigger()) return;
  const Ref<Stats> victim = other.Owner().GetInParents<Stats>();
  // The weapon hangs below its wielder, so Stats above it are the wielder's own and are spared.
  if (victim && !Owner().IsUnder(victim->Owner())) victim->TakeDamage(damage);
}
