#pragma once

#include "npc/routes/route_list.h"

/// A day's schedule, which NPCs join by name. To run once a day it must end from 00:00 to 06:59.
class TimeTable : public Component {
 public:
  std::string timeTableName;
  std::vector<Ref<NpcBehaviour>> nb;
  std::vector<RouteList> routeList;  // in time order
  int nowRoute = 0;
  bool routeEnd = false;  // waiting for the next day's first entry
  int day = 0;
  int dayTmp = 0;  // the day of the last restart
  float nowTimeTmp = 0;

  /// One step for each new clock value, in minutes since midnight.
  void ManagedHandler(float nowTime);
  /// Sends everyone who is leading their ordinary life on to the current entry.
  void NpcIdle();
  void RouteNumNext();

  // Each gives null when there is no such point.
  std::shared_ptr<RouteBase> NextRoute(int pid) const { return NextRouteNum(pid, nowRoute); }
  std::shared_ptr<RouteBase> NextRouteNum(int pid, int num) const;
  /// Point number `num` of the current entry.
  std::shared_ptr<RouteBase> NextRouteLoop(int num) const;
  /// Any point of entry `num`.
  std::shared_ptr<RouteBase> NextRouteRandomLoop(int num) const;

  /// Null past the last entry.
  const RouteList* Entry(int num) const;
};
