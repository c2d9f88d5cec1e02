#pragma once

#include "platform/scene/object.h"

class Animator;
class CharacterController;
class NavAgent;

/// Follows a target with a character controller, corner by corner. The agent only plans.
class NavController : public Component {
 public:
  Ref<Object> target;
  float walkSpeed = 2;
  float angularSpeed = 200;        // degrees a second, while walking
  float turnAngle = 45;            // farther off course than this, it turns on the spot
  float turnAngularSpeed = 1000;   // degrees a second, on the spot
  float speedDownDistance = 0.5f;  // this near the end, being off course slows it
  float stopDistance = 0.01f;
  float interval = 0.5f;  // seconds between plans

  Ref<NavAgent> agent;
  Ref<Animator> anim;
  Ref<CharacterController> chrController;
  Vec3 destination;
  Vec3 move;  // of this frame

  void SetDestination(Vec3 pos);
  Vec3 LastCorner() const;
  bool IsReached() const;
  bool IsGrounded() const { return _isGrounded; }

  void OnWake() override;
  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;

 private:
  Routine UpdatePath();
  void SettleGrounded();
  Vec3 AimPoint(float step) const;
  void Steer(float step);

  bool _isGrounded = false;
  bool lastGrounded_ = false;
  int framesUnchanged_ = 0;
  Vec3 targetpositionTmp;  // at the last plan
  Routine UpdatePathTmp;
};
