#pragma once

#include "npc/behaviour/behaviour_motor.h"

/// The component that every NPC carries: the behaviour switch, and the senses of its body.
class NpcBehaviour : public BehaviourMotor {
 public:
  void RelaySightEnter(Collider& other);
  void RelaySightExit(Collider& other);

  void OnWake() override { Init(); }
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  bool IsPlayer(const Collider& other) const;
  bool IsClerk() const;
  void LookAt(Object& player);
  void GreetCustomer(Object& player);
  void ChangeClothesIn(Object& zone);
};

/// An NPC's range of sight, on a trigger object of its own. It only turns the eyes.
class SearchTrigger : public Component {
 public:
  Ref<NpcBehaviour> npcBehaviour;

  void OnTriggerEnter(Collider& other) override { npcBehaviour->RelaySightEnter(other); }
  void OnTriggerExit(Collider& other) override { npcBehaviour->RelaySightExit(other); }
};
