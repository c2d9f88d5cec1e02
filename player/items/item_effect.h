#pragma once

#include "platform/scene/event.h"

/// What using an item does. The item's asset binds these operations to the two lists. A boost
/// outlives the eaten item, so it runs on a copy of `actionInstant`.
class ItemEffect : public Component {
 public:
  static constexpr float kBoostSeconds = 180;
  /// Multiplies the player's melee damage.
  static inline int strongDoubleNum = 1;

  Event<> action;
  /// Raised when the object is destroyed.
  Event<> disableAction;
  Ref<Object> actionInstant;
  float recovery = 0;
  // The training gains without any boost.
  int tmpLegUpValue = 0;
  int tmpStrengthUpValue = 0;
  int tmpVitalityUpValue = 0;
  bool isProteinGold = false;
  bool isSpeedMonster = false;
  bool isStrongDouble = false;

  void EffectAction() { action.Invoke(); }
  void ObjectAction();
  void Recovery();
  void ProteinGold() { StartRoutine(TimeOfProteinGold()); }
  void SpeedMonster() { StartRoutine(TimeOfSpeedMonster()); }
  void StrongDouble() { StartRoutine(TimeOfStrongDouble()); }
  void ProteinGoldDisable();
  void StrongDoubleDisable();

  void OnDestroyed() override;

 private:
  Routine TimeOfProteinGold();
  Routine TimeOfSpeedMonster();
  Routine TimeOfStrongDouble();
  void ApplyGains() const;
  void EndSpeedMonster();

  bool doublesGains_ = false;
  bool doublesDamage_ = false;
};
