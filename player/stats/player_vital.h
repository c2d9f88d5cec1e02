#pragma once

#include "platform/scene/object.h"

class ActionHandler;
class PlayerManager;

/// The player's hunger and need for a toilet, as two endless routines for whoever starts them.
class PlayerVital : public Component {
 public:
  Ref<PlayerManager> playerManager;
  Ref<ActionHandler> actionHandler;

  /// Hunger, beginning after `t` seconds.
  Routine VhCheck(float t);
  /// The need for a toilet, beginning after `t` seconds.
  Routine VtCheck(float t);

  void OnStart() override;
};
