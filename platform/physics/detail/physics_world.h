#pragma once

#include "platform/physics/detail/simulation.h"
#include "platform/physics/detail/touches.h"
#include "platform/physics/detail/wheels.h"

/// Everything that physics keeps between steps.
struct PhysicsWorld {
  ColliderIndex index;
  Simulation simulation{index};
  Touches touches{index};
  Wheels wheels;

  static PhysicsWorld& Get() {
    if (!current) current = new PhysicsWorld;
    return *current;
  }
  /// The index, once it has caught up with the objects.
  static ColliderIndex& Synced() {
    ColliderIndex& index = Get().index;
    index.Sync();
    return index;
  }

  static inline PhysicsWorld* current = nullptr;
};
