#pragma once

#include "npc/behaviour/npc_behaviour.h"

class ActionHandler;

/// The ACTION mode: the NPC plays an animation toward the player for five seconds.
class NpcAction : public Component {
 public:
  Ref<NpcBehaviour> nb;
  BehaviourMotor::AnimName animName = BehaviourMotor::AnimName::IsTalkA;
  float near = 0.16f;  // squared metres: a kiss closes in to this
  Ref<ActionHandler> actionHandler;

  void OnEnabled() override { acting_ = StartRoutine(Act()); }
  void OnFrame() override;
  void OnDisabled() override;

 private:
  Routine Act();

  Routine acting_;
};

/// The ATTACK mode: the NPC strikes for as long as the player is within reach.
class NpcAttack : public Component {
 public:
  Ref<NpcBehaviour> nb;
  float near = 1;  // squared metres

  void OnEnabled() override { SetStriking(true); }
  void OnFrame() override;
  void OnDisabled() override { SetStriking(false); }

 private:
  void SetStriking(bool striking);
};
