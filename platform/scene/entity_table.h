#pragma once

#include <vector>

#include "platform/scene/ref.h"

size_t LiveEntityCount();

/// Which entity of a copy stands for which of the original. Every handle is settled before any
/// component is copied, so a Ref can be pointed at a component that does not exist yet.
class CopyPlan {
 public:
  CopyPlan() = default;
  CopyPlan(const CopyPlan&) = delete;
  ~CopyPlan();

  void Pair(const Entity& original, Handle copy);
  /// Sets a handle aside for the entity that will be copy-constructed from this one.
  void Expect(const Entity& original);
  /// From now until the plan ends, copied Refs follow it.
  void Begin() { detail::copying = true; }

 private:
  std::vector<uint32_t> originals_;
};
