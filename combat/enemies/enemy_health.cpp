/*
 * Starts an agent at full health and handles its death once, taking an officer off the shared
 * police count if he was on it.
 */
#include "combat/enemies/enemy_health.h"

#include "combat/enemies/enemy_ai_state.h"
#include "combat/marks/blood.h"
#include "npc/spawners/police_manager.h"

void EnemyHealth::OnWake() {
  alive = true;
  currentHealth = maxHealth;
}

bool EnemyHealth::IsCountedOfficer() const {
  if (Owner().HasTag("SpawnPolice")) return true;
  // One who walks a beat is counted only while in pursuit.
  const Ref<EnemyAIStateEvent> duty = Get<EnemyAIStateEvent>();
  return Owner().HasTag("Police") && (!duty || duty->inTarget);
}

void EnemyHealth::HealthCheck(float hp) {
  // Clearing `alive` below makes later calls return here, so a body that is hit again is not
  // subtracted or killed twice.
  if (hp > 0 || !alive) return;
  if (IsCountedOfficer() && PoliceManager::spawn.Value() > 0) PoliceManager::spawn.Add(-1);
  alive = false;
  Get<EnemyAI>()->Death(false, nullptr);
  for (const Ref<BloodPlane>& plane : bloodPlanes) plane->SetEnabled(true);
}
