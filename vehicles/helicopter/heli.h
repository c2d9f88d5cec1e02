#pragma once

#include "platform/scene/object.h"

class RigidBody;

/// A helicopter that climbs, flies after its target, hovers near it for a while, and climbs again.
class Heli : public Component {
 public:
  enum class MoveMode { IDLE, MOVE, ATTACK };

  Ref<Object> player;
  Ref<RigidBody> rg;
  float boundary = 5;   // metres that it hovers above the target or the ground
  float moveDist = 40;  // the chase ends this near
  float height = 40;    // for cruising
  float force = 50;
  float forceUp = 100;
  float BehaviorTime = 15;  // seconds of hovering
  float currentTime = 0;
  MoveMode moveMode = MoveMode::IDLE;

  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  void Hover();
  void LiftBelow(float level);
};
