#pragma once

#include "platform/scene/object.h"

class NavObstacle;
class NpcBehaviour;

/// Makes walkers go round its NPC while it sits or stands at a point with its own agent switched
/// off, as they go round one that walks, so that nobody passes through somebody at a desk or on a
/// bench.
class KeepRoom : public Component {
 public:
  Ref<NpcBehaviour> nb;
  Ref<NavObstacle> room;

  void OnFrame() override;
  void OnDisabled() override;
};
