#pragma once

#include "platform/scene/object.h"

class ActionHandler;

/// Whether the object is a dish for the belt.
bool IsSushiDish(const Object& object);

/// The counter: where a new dish is set down, and what it then runs under.
class SushiAction : public Component {
 public:
  Ref<Object> sushiMakePosition;
  Ref<Object> sushiParent;
};

/// Sets the dish in the player's hand on the belt.
class ActionSushiMake : public Component {
 public:
  void SushiMake(ActionHandler& actionHandler);
  /// Sends the dish on its way after a second, then destroys `holder`.
  Routine OnSushiNav(Ref<Object> holder, Ref<Object> dish);
};

/// The belt's speed control.
class SushiBeltHandler : public Component {
 public:
  Ref<Object> sushiParent;
  Ref<Object> speedControlPanel;
  float speed = 0;

  void OnChangeSpeed();
};

/// Keeps the dishes switched off while nobody sees the belt.
class SushiViewHandler : public Component {
 public:
  Ref<Object> shushi;

  void OnBecameVisible() override { shushi->SetActive(true); }
  void OnBecameInvisible() override;
};
