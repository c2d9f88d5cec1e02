#pragma once

#include "platform/scene/object.h"

class RiderManager : public Component {
 public:
  /// The motorbike being ridden.
  static inline Ref<Object> vehicle;

  void OnWake() override { vehicle = nullptr; }
};
