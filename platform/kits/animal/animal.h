#pragma once

#include <string>
#include <vector>

#include "platform/scene/event.h"

class ClipPlayer;
class RigidBody;

/// A creature that can be ridden. It needs a rigid body, and a clip player with its gaits and with
/// "Idle", "Jump", "Attack", "Hurt" and, if it flies, "Fly".
class Animal : public Component {
 public:
  struct Gait {
    std::string clip;
    float speed;  // metres a second at which the clip's feet hold the ground
  };

  std::vector<Gait> gaits;  // slowest first
  float cruiseSpeed = 4.5f;
  float sprintSpeed = 10;
  float turnRate = 170;  // degrees a second
  float jumpSpeed = 5.5f;
  float flightSpeed = 0;  // 0: it cannot fly
  float climbSpeed = 6;

  Vec3 attackCenter{0, 1, 1.5f};
  float attackRadius = 1.2f;
  float attackDamage = 60;  // sent up from each victim as "Damage"
  Event<> onAttack;

  Ref<Object> saddle;
  float halfWidth = 0.5f;  // of its body: a rider gets off beside that

  // What its rider wants.
  Vec3 heading;  // level, in the world, at most 1 long
  bool sprinting = false;
  bool climbing = false;

  bool CanFly() const { return flightSpeed > 0; }
  bool Flying() const { return flying_; }
  bool Grounded() const { return grounded_; }
  void SetFlying(bool flying);
  void Jump();
  void Attack();
  void Flinch();

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

 private:
  Routine Strike();
  bool Busy() const;
  float WantedSpeed() const;
  float VerticalSpeed() const;
  void ShowGait();

  Ref<RigidBody> body_;
  Ref<ClipPlayer> clips_;
  float speed_ = 0;
  float airborneUntil_ = 0;  // just after taking off, the ground does not count
  float stepUp_ = 0;         // the height of the step in front
  bool grounded_ = true;
  bool flying_ = false;
};

/// The trigger, below an animal, in which it can be mounted.
class MountTrigger : public Component {};
