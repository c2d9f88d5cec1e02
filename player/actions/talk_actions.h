#pragma once

#include "platform/scene/object.h"

class ActionHandler;

/// What the buttons do while an NPC is selected.
class ActionTalkIdle : public Component {
 public:
  static constexpr int kFortuneFee = 100;

  /// Opens the talk menu.
  void TalkIdle(ActionHandler& actionHandler);
  /// Draws the NPC's fortune and opens its shop, if it has either.
  void TalkAction(ActionHandler& actionHandler);
};

/// The entries of the talk menu.
class ActionTalkGet : public Component {
 public:
  void Talk(ActionHandler& actionHandler);
  void TalkCome(ActionHandler& actionHandler);
  void ByeBye(ActionHandler& actionHandler);
  void NpcStatus(ActionHandler& actionHandler);
  /// Takes the NPC into the arms.
  void Dakko(ActionHandler& actionHandler);
};
