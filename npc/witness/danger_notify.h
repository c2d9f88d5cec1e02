#pragma once

#include "platform/scene/object.h"

class NpcBehaviour;

/// On the player: makes what the player does known to the NPCs who can see it.
class DangerNotify : public Component {
 public:
  // Incident types.
  static constexpr int kDeath = 0;
  static constexpr int kRobbery = 1;
  static constexpr int kSmell = 2;
  static constexpr int kKiss = 3;
  static constexpr int kViolence = 4;

  /// The victim, who is no witness. Set it before a dispatch, which clears it.
  Ref<Object> exclude;
  /// A witness of this dispatch has gone to call the police.
  bool report = false;

  void NpcDispatch(int dangerType);
  /// Whether `self` faces `target` within `view` degrees.
  static bool Visibility(const Object& target, const Object& self, float view);

  void OnMessage(const Message& message) override;

 private:
  bool Witnesses(const NpcBehaviour& npc) const;
  void React(NpcBehaviour& witness, int dangerType);
  void ReactToDeath(NpcBehaviour& witness);
  void ReactToViolence(NpcBehaviour& witness);
  void SendToReport(NpcBehaviour& witness);
};
