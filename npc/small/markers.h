#pragma once

#include "npc/routes/route_list.h"

// Components without behaviour, for scenes and templates to carry.

class NpcPatrol : public Component {};

class NpcPose : public Component {};

class CrisisHandler : public Component {};

class NpcSubPatrol : public Component {
 public:
  std::vector<SubRouteListBase> subRoutes;
  int route = 0;
  int routeNum = 0;
  float endTime = 0;
};

class PlayParticles : public Component {
 public:
  float limitTime = 0;
  float currentTime = 0;
};
