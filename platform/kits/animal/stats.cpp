/*
 * Looks stats up by id, and lowers the health down to 0, after which further damage changes
 * nothing and raises no event.
 */
#include "platform/kits/animal/stats.h"

#include <stdexcept>

Stats::Stat& Stats::Find(int id) {
  const auto found = std::ranges::find(stats, id, &Stat::id);
  if (found == stats.end()) throw std::out_of_range(fmt::format("no stat has the id {}", id));
  return *found;
}

void Stats::TakeDamage(float amount) {
  Stat& health = Find(kHealth);
  if (!health.active) return;
  health.value = std::max(0.0f, health.value - amount);
  health.active = health.value > 0;
  onDamage.Invoke();
}
