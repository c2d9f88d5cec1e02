#pragma once

#include "npc/routes/route_list.h"

/// Joins route points to the small components that have no listener of their own.
class Errands : public Component {
 public:
  /// The NPC has sat down on a toilet.
  Routine UseToilet(RouteBase::EventValue value);
  /// The NPC has reached a spot with an NpcItemBuy.
  void Buy(const RouteBase::EventValue& value);
  /// The NPC has sat down at a place with a SushiReceiver.
  void OrderSushi(const RouteBase::EventValue& value);
  void WorkUpAppetite(const RouteBase::EventValue& value);
};
