#pragma once

#include "platform/scene/object.h"

class AgentController;
class NpcBehaviour;
class ShopManager;

/// The MOVE mode: walks the NPC to its target, and works out what to do there.
class NpcMove : public Component {
 public:
  Ref<NpcBehaviour> nb;
  Ref<AgentController> agentController;

  /// The walker calls this in every frame that the NPC spends at its destination.
  void NextAction();
  /// The walker calls this while its target is gone, as the motorbike's rider is after a ride.
  void LoseTarget();
  void MoveStay();
  /// Puts the NPC on top of the spot, facing its way.
  void ForwardTarget(const Object& spot);
  /// Raises the stay event of the route point that the NPC has reached.
  void StayEvent();

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void StandAt(Object& spot);
  void TakeSalonChair(Object& chair);
  Routine Stay(Ref<Object> spot);
  void OrderFrom(const ShopManager& shop);
  Routine EndHairCut();
};
