#pragma once

#include "platform/scene/object.h"

/// A trigger that takes police cars off the road.
class DestroyObject : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};
