#pragma once

#include "platform/scene/event.h"

/// The numbers of a creature or its rider, such as health.
class Stats : public Component {
 public:
  static constexpr int kHealth = 1;

  struct Stat {
    int id = kHealth;
    float value = 100;
    /// A stat that has run out is switched off, and takes no more changes.
    bool active = true;
  };

  std::vector<Stat> stats{Stat()};
  /// The id of the stat that Pinned gives.
  int pinned = kHealth;
  /// After an attack trigger has lowered the health.
  Event<> onDamage;

  /// Throws when there is none with this id.
  Stat& Find(int id);
  Stat& Pinned() { return Find(pinned); }
  void TakeDamage(float amount);
};
