/*
 * Turns orders such as jump, crouch and fly into the flags, counters and forces that the motor
 * works from. Flight ties its flags to the body's gravity: FlyUp takes the weight away and
 * EndFlight gives it back.
 */
#include "player/movement/k_third_person_controller.h"

#include "platform/animation/animator.h"
#include "platform/input/input.h"

namespace {

constexpr float kFlightAcceleration = 10;

}  // namespace

void kThirdPersonController::OnStart() { Input::cursorVisible = false; }

void kThirdPersonController::Strafe() {
  if (locomotionType != LocomotionType::OnlyFree) isStrafing = !isStrafing;
}

void kThirdPersonController::Jump() {
  if (!isGrounded || isJumping) return;
  isJumping = true;
  jumpCounter = jumpTimer;
  if (Length(_rigidbody->Velocity()) < 1) {
    animator->CrossFade("Jump", 0.1f);
  } else {
    animator->CrossFade("JumpMove", 0.2f);
  }
}

void kThirdPersonController::Crouch() {
  // Standing up works wherever there is ground, but crouching down is refused in flight or in
  // water.
  if (isGrounded) isCrouching = !isCrouching && !isFlying && !isSwim;
}

void kThirdPersonController::FlyUp() {
  _rigidbody->useGravity = false;
  _rigidbody->AddForce(Owner().Up() * kFlightAcceleration, ForceMode::kAcceleration);
  isFlying = isFlyUp = true;
  isFlyDown = isFlyFoward = false;
}

void kThirdPersonController::FlyDown() {
  if (isGrounded) return EndFlight();
  if (!isFlying) return;
  // The first call after a climb finds isFlyDown unset and pushes down; from the next call on, a
  // tilted stick turns the descent into forward flight, without a push.
  isFlyFoward = isFlyDown && IsMoving();
  if (isFlyFoward) return;
  _rigidbody->AddForce(Owner().Up() * -kFlightAcceleration, ForceMode::kAcceleration);
  isFlyDown = true;
  isFlyUp = false;
}

void kThirdPersonController::EndFlight() {
  // FlyDown comes here on every grounded call, so gravity is touched only if there was a flight to
  // end.
  if (isFlying) _rigidbody->useGravity = true;
  isFlying = isFlyUp = isFlyDown = isFlyFoward = false;
}

void kThirdPersonController::RotateWithAnotherTransform(const Object& reference) {
  TurnTowards(reference.EulerAngles().y, strafeRotationSpeed * Time::kPhysicsStep);
  targetRotation = Owner().Rotation();
}
