#pragma once

#include "npc/routes/route_list.h"

/// What happens at the points of a college day: listeners for a route point's stay event.
class SchoolEvent : public Component {
 public:
  /// The NPC says the value's line.
  void GateArrival(const RouteBase::EventValue& value);
  /// The NPC plays the root-motion clip that the value names.
  void OnRootClip(const RouteBase::EventValue& value);
  void UniformGym(const RouteBase::EventValue& value);
  void UniformRetrun(const RouteBase::EventValue& value);
};

/// On a desk's stay point: its owner leaves a bag here and takes it back later.
class DeskOption : public Component {
 public:
  Ref<Object> bagT;  // where a bag lies
  Ref<Object> bag;

  void SetBag(const RouteBase::EventValue& value);
  void GetBag(const RouteBase::EventValue& value);
};
