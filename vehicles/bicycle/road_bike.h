#pragma once

#include "platform/scene/object.h"

/// Turns a wheel or a crank about its own X axis.
class WheelPlay : public Component {
 public:
  bool isPlay = false;

  void OnFrame() override {
    constexpr float kDegreesPerSecond = 300;
    if (isPlay) Owner().Rotate({kDegreesPerSecond * Time::Delta(), 0, 0});
  }
};

/// The bicycle: where hands and feet go, and what turns.
class RoadBike : public Component {
 public:
  /// Where its origin is while it is ridden, in metres.
  static constexpr float kAheadOfRider = 0.286f;

  Ref<Object> pedalL;
  Ref<Object> pedalR;
  Ref<Object> handleL;
  Ref<Object> handleR;
  Ref<WheelPlay> taiyaF;
  Ref<WheelPlay> taiyaR;
  Ref<WheelPlay> crank;

  void SetPedalling(bool on) { taiyaF->isPlay = taiyaR->isPlay = crank->isPlay = on; }
};
