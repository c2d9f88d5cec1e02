#pragma once

#include "platform/scene/object.h"

class HorseManager : public Component {
 public:
  /// The animal whose mount trigger the player entered last.
  static inline Ref<Object> vehicle;

  void OnWake() override { vehicle = nullptr; }
};
