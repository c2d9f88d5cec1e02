#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/event.h"

class NpcBehaviour;

/// A point of a route.
struct RouteBase {
  struct EventValue {
    Ref<NpcBehaviour> nb;  // the NPC who arrived
    std::string str;
    std::string strEng;
    int num = 0;
    bool foo = false;
  };
  using RouteStayEvent = Event<const EventValue&>;

  int pid = 0;  // whose point this is, in the Stay and Pass modes
  Ref<Object> target;
  float walkSpeed = 2;
  RouteStayEvent routeStayEvent;  // raised when an NPC arrives here
  EventValue eventValue;
};

/// An entry of a time table. As with the game clock, a "Minute" field holds the hour and a
/// "Seconds" field the minute.
struct RouteList {
  enum class MoveMode {
    Stay,        // everyone walks to their own point
    Pass,        // to their own point, and on to theirs in the following entries
    Loop,        // all points in order, over and over
    randomPass,  // any point, then on as in Pass
    randomLoop,  // one random point after another
  };

  std::string placeName;
  int startMinute = 0;
  int startSeconds = 0;
  int endMinute = 0;
  int endSeconds = 0;
  bool breakTime = false;
  MoveMode moveMode = MoveMode::Stay;
  std::vector<std::shared_ptr<RouteBase>> routeBase;

  // In minutes since midnight.
  int Start() const { return startMinute * 60 + startSeconds; }
  int End() const { return endMinute * 60 + endSeconds; }
};

struct SubRouteBase {
  Ref<Object> target;
};

struct SubRouteList {
  std::vector<SubRouteBase> subRouteBase;
};

/// A side route of an NpcSubPatrol.
struct SubRouteListBase {
  bool loop = false;
  std::string rootName;
  std::vector<SubRouteList> subRouteList;
};
