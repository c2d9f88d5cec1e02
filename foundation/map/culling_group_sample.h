#pragma once

#include <vector>

#include "platform/kits/culling/culling_group.h"

/// Shows each of its targets only while the main camera sees it from close by.
class CullingGroupSample : public Component {
 public:
  Ref<CullingGroup> group;
  std::vector<Sphere> bounds;
  std::vector<Ref<Object>> targets;

  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;

  void OnChange(CullingGroup::Change ev);
};
