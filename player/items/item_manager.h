#pragma once

#include "platform/scene/object.h"

class InstanceHandle;

/// Lays out extra items for a player who has got far enough. Entry n of each list belongs together.
class ItemManager : public Component {
 public:
  /// Asset keys.
  std::vector<std::string> itemNames;
  std::vector<Vec3> pos;
  std::vector<Vec3> rot;
  std::vector<Vec3> colliderSize;
  std::vector<Vec3> colliderCenter;
  int missionsNeeded = 5;

  void OnStart() override { StartRoutine(PlaceAll()); }

 private:
  Routine PlaceAll();
  void Place(const InstanceHandle& handle, size_t n);
};
