#pragma once

#include <memory>
#include <vector>

#include "platform/scene/object.h"

struct Material;

/// Switches the town's lights, and hides what is only there to build it.
class MapManager : public Component {
 public:
  Ref<Object> cullingObj;
  std::vector<Ref<Object>> dummyOnNavmesh;  // they only shape the navigation mesh
  std::vector<std::shared_ptr<Material>> neonMaterial;
  std::vector<Ref<Object>> neonObject;

  void OnStart() override;
  void EnableNeon() { SwitchNeon(true); }
  void DisableNeon() { SwitchNeon(false); }

 private:
  void SwitchNeon(bool on);
};
