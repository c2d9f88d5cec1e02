#pragma once

#include <memory>
#include <optional>

#include "platform/physics/physics.h"

class Animator;

/// The player's body on the move: ground, steps and slopes, speed, jumping and steering in the air.
class kThirdPersonMotor : public Component {
 public:
  enum class LocomotionType { FreeWithStrafe, OnlyStrafe, OnlyFree };

  LayerMask groundLayer = Layer::Default;
  float groundMinDistance = 0.2f;  // the height at which the ground is lost, when slow
  float groundMaxDistance = 0.5f;  // and when fast
  LocomotionType locomotionType = LocomotionType::FreeWithStrafe;
  bool lockMovement = false;
  float freeRotationSpeed = 10;  // per second
  float strafeRotationSpeed = 10;
  bool jumpAirControl = true;
  float jumpTimer = 0.3f;  // seconds of push
  float jumpCounter = 0;
  float jumpForward = 3;  // metres per second
  float jumpHeight = 4;   // metres per second
  /// While set, the animation alone moves and turns the player.
  bool useRootMotion = false;
  float freeWalkSpeed = 2.5f;
  float freeRunningSpeed = 3;
  float freeSprintSpeed = 4;
  float strafeWalkSpeed = 2.5f;
  float strafeRunningSpeed = 3;
  float strafeSprintSpeed = 4;
  float stepOffsetEnd = 0.45f;
  float stepOffsetStart = 0.05f;
  float stepSmooth = 4;
  float slopeLimit = 45;
  float extraGravity = -10;

  float groundDistance = 0;
  std::optional<RayHit> groundHit;
  bool isGrounded = false;
  bool isCrouching = false;
  bool isStrafing = false;
  bool isWalk = false;
  bool isSprinting = false;
  bool isSliding = false;
  bool isFlying = false;
  bool isFlyUp = false;
  bool isFlyDown = false;
  bool isFlyFoward = false;
  bool isSwim = false;
  bool isVehicle = false;  // on the bicycle
  bool isDash = false;
  bool isJumping = false;
  Vec3 targetDirection;
  Quat targetRotation;
  Quat freeRotation;
  bool keepDirection = false;

  Ref<Animator> animator;
  Ref<RigidBody> _rigidbody;
  Ref<CapsuleCollider> _capsuleCollider;
  std::shared_ptr<PhysicsMaterial> maxFrictionPhysics;
  std::shared_ptr<PhysicsMaterial> frictionPhysics;
  std::shared_ptr<PhysicsMaterial> slippyPhysics;
  float colliderHeight = 0;  // when standing
  float colliderRadius = 0;
  Vec3 colliderCenter;

  Vec2 input;           // sideways, forward
  float speed = 0;      // of the animation: 1 runs, 1.5 sprints
  float direction = 0;  // the same, sideways
  float verticalVelocity = 0;

  void Init();
  virtual void UpdateMotor();
  void AirControl();
  virtual void RotateToTarget(const Object& target);
  /// Turns the stick's tilt into a direction as seen from `reference`.
  virtual void UpdateTargetDirection(Ref<Object> reference = nullptr);
  void RemoveComponents();

  /// Whether the stick is tilted enough to count.
  bool IsMoving() const { return Length(input) > kStickDeadZone; }
  static constexpr float kStickDeadZone = 0.1f;

 protected:
  virtual void FreeMovement();
  virtual void ControlCapsuleHeight();
  void ControlSpeed(float velocity);
  /// Stops a player who loses the controls in mid-stride.
  void Halt();
  void TurnTowards(float yaw, float share);

 private:
  void CheckGround();
  void MeasureGroundDistance();
  void ChooseFriction();
  bool StepOffset();
  void KeepToGround();
  void Sliding(bool onStep);
  void ControlJumpBehaviour();
  void ControlLocomotion();
  void StrafeMovement();
  bool WallAhead() const;
  float BodyRadius() const;
  Vec3 Heading() const;
  void SetVerticalVelocity(float velocity);
  void SetHorizontalVelocity(Vec3 velocity);
};
