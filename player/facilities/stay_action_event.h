#pragma once

#include "platform/scene/event.h"

class Slider;

/// Fills a bar while the player stays at a facility, and raises `action` once when it is full.
class StayActionEvent : public Component {
 public:
  Event<> action;
  float progress = 0;
  float upValue = 0;  // per frame
  Ref<Slider> slider;

  /// Gives the player the contact of every student.
  void ClassNumberInput();

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Routine FillBar();

  Routine filling_;
};
