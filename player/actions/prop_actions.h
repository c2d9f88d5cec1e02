#pragma once

#include "platform/scene/object.h"

class ActionHandler;
class ClothTicket;

// Listeners for the player's event lists. The prop is the handler's selected candidate.

class ActionLocker : public Component {
 public:
  void Locker(ActionHandler& actionHandler);
};

class ActionBoutique : public Component {
 public:
  /// The price tag of the selected article.
  Ref<ClothTicket> Boutique(ActionHandler& actionHandler);
};

/// Pushes whoever stands at the selected spot over the edge.
class ActionPushDown : public Component {
 public:
  void PushDown(ActionHandler& actionHandler);
};

/// Vaults the selected box.
class ActionTobibako : public Component {
 public:
  void Tobibako(ActionHandler& actionHandler);
};

/// Seats the NPC in the arms at the selected spot.
class ActionNpcPutSet : public Component {
 public:
  void NpcPutSet(ActionHandler& actionHandler);
};

/// Empties the selected till into the player's purse.
class ActionRegisterSteal : public Component {
 public:
  void RegisterSteal(ActionHandler& actionHandler);
};

/// A listener for lists that should do nothing.
class ActionCall : public Component {
 public:
  void Call(ActionHandler&) {}
};

class ActionCallGet : public Component {};
