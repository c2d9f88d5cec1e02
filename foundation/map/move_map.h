#pragma once

#include <vector>

#include "platform/scene/object.h"

/// Offers its warp points to a player who has earned them.
class MapMoveManager : public Component {
 public:
  std::vector<Ref<Object>> warpPoint;

  void OnEnabled() override;
};

/// A warp point: it moves the player, or whatever they ride, to its place.
class MoveMap : public Component {
 public:
  Ref<Object> spawnPoint;
  Ref<Object> vehicle;

  void OnWarp();
};
