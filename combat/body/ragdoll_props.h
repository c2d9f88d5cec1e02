#pragma once

#include "platform/scene/object.h"

class CharacterJoint;
class RagdollBody;
class RigidBody;

/// Switches a ragdoll in the next physics step.
class RagdollState : public Component {
 public:
  enum class State { ALIVE, DEAD, CORPSE, REVIVAL };

  Ref<RagdollBody> ragdollBody;
  State state = State::ALIVE;

  void OnPhysicsStep() override;
};

/// Clears its object away `t` seconds after it starts.
class DestoryRagdoll : public Component {
 public:
  float t = 60;

  void OnStart() override { Destroy(Owner(), t); }
};

class RagdollBase : public Component {
 public:
  std::vector<Ref<RigidBody>> rg;
  std::vector<Ref<CharacterJoint>> joint;
};

/// Looks the ragdoll template up.
class RagdollObject : public Component {
 public:
  Ref<RagdollBase> ragdollBase;

  void OnStart() override;
};

class Ragdoll : public Component {
 public:
  Ref<Object> doll;

  /// Figures bring their ragdoll with them, so there is nothing to add.
  void AddRagdoll(Ref<Object> /*target*/, const std::string& /*resource*/) {}
};
