#pragma once

#include "platform/scene/event.h"

/// Breaks its object, once, when its hit points run out.
class Destructible : public Component {
 public:
  float totalHitPoints = 100;
  /// Templates that appear where it breaks: debris, a blast.
  std::vector<Ref<Object>> remains;
  /// Seconds for which the broken object stays.
  float lingering = 0;
  Event<> onBroken;

  float CurrentHitPoints() const { return totalHitPoints - lost_; }
  bool Broken() const { return broken_; }
  void LoseHitPoints(float amount);

 private:
  float lost_ = 0;
  bool broken_ = false;
};
