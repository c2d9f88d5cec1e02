#pragma once

#include "foundation/util/observable.h"
#include "npc/behaviour/behaviour_motor.h"

class BecameVisible;
class BloodPlane;
class CapsuleCollider;
class NpcBehaviour;
class RagdollBody;

/// The states of an NPC's body: knocked down, dead, ducking, getting up, or moved by somebody else.
class RagdollManager : public Component {
 public:
  enum class State { ALIVE, DEAD, RAGDOLL, REVIVAL, DOWN, DUCKING };

  Ref<CapsuleCollider> capsuleCollider;
  Ref<NpcBehaviour> npcBehaviour;
  Ref<BecameVisible> becameVisible;
  std::vector<Ref<BloodPlane>> bloodPlanes;
  Ref<RagdollBody> ragdollBody;
  /// The last state that was acted on.
  State state = State::ALIVE;
  /// Others set DEAD, DOWN or DUCKING.
  Selectable<State> ragdollstate{State::ALIVE};
  /// What the NPC does after ducking: it attacks if this says so, and flees otherwise.
  BehaviourMotor::BehaviourMode behaviourModeTmp{};

  /// A puppet has no colliders, does not walk and does not fall: whoever holds it moves it. Ending
  /// it leaves the navigation agent off and the body still, until the NPC next finds its footing,
  /// and a body that lies limp as it was: a corpse is set down still a corpse.
  void OnPappet(bool isPappet);
  /// Off for a body that is lifted, on for one that is put down.
  void ActivateRagdoll(bool flag);
  void ChangeState();
  bool Lying() const;

  void OnStart() override;
  void OnMessage(const Message& message) override;

 private:
  void Fall(bool dead);
  void Recover(Routine recovery);
  Routine WaitDownUp();
  Routine DownUp();
  Routine DuckingUp();
  bool Alive() const;
  void SetLying(bool lying);

  Routine recovery_;
};
