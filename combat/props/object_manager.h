#pragma once

#include "platform/scene/event.h"

class Destructible;

/// The hit points of a prop, a vehicle or a breakable weapon.
class ObjectManager : public Component {
 public:
  float hp = 0;
  /// Does the visible breaking. Without one the object just goes.
  Ref<Destructible> destructible;
  /// Raised by each hit that finds or leaves it broken.
  Event<> destructAction;

  /// After the damage receiver has lowered `hp` by `damage`.
  void DestructDamage(float damage);
  /// Wears a weapon down by one blow.
  void Durability();
  void PoliceCarKill();
  /// Takes a wreck's boarding prompt off the HUD.
  void VehicleDestroy();

 private:
  bool counted_ = false;
};
