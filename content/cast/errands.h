#pragma once

#include "npc/routes/route_list.h"

/// Joins route points to the small components that have no listener of their own.
class Errands : public Component {
 public:
  /// The NPC has reached the action spot at this toilet.
  Routine UseToilet(Ref<Object> seat, RouteBase::EventValue value);
  /// The NPC has reached a spot with an NpcItemBuy.
  void Buy(const RouteBase::EventValue& value);
  /// The NPC has sat down at a place with a SushiReceiver.
  void OrderSushi(const RouteBase::EventValue& value);
  void WorkUpAppetite(const RouteBase::EventValue& value);
};
