#pragma once

#include <memory>
#include <vector>

#include "platform/scene/object.h"

class NpcBehaviour;
struct RouteBase;

/// The IDLE mode: decides by the behaviour mode what the NPC does next, and keeps it on the ground.
class NpcIdle : public Component {
 public:
  Ref<NpcBehaviour> nb;

  std::shared_ptr<RouteBase> routeBase;  // the route point being walked to
  int routeLoopNum = 0;                  // the next point of a Loop entry
  int passRouteNum = 0;                  // entries already passed beyond the current one

  void ResetRoute();
  /// The nearest of these spots that nobody uses.
  Ref<Object> NearStay(const std::vector<Ref<Collider>>& colliders) const;

  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;

 private:
  Routine Escape();
  Routine FindPlayer();
  Routine Attack();
  Routine Follow();
  Routine Report();
  Routine Hairdresser();
  Routine Move();
  std::shared_ptr<RouteBase> NextLoopPoint();
  std::shared_ptr<RouteBase> NextPassPoint();
  bool HasReached(const RouteBase& point) const;
  std::shared_ptr<RouteBase> OtherRandomPoint() const;

  Routine ReportTmp, FollowTmp, MoveTmp, AttackTmp, EscapeTmp;
};
