/*
 * Passes the motor's flags and pace to the animator, and in return lets each animator move decide
 * what drives the body: the clip's root motion, a halt while movement is locked, or a ground speed
 * chosen from the gait. In the air with neither of the first two in force it sets nothing, which
 * leaves the steering to AirControl.
 */
#include "player/movement/k_third_person_animator.h"

#include "platform/animation/animator.h"

void kThirdPersonAnimator::UpdateAnimator() {
  constexpr float kDamping = 0.1f;  // seconds
  if (!animator || !animator->Enabled()) return;
  animator->SetBool("IsStrafing", isStrafing);
  animator->SetBool("IsGrounded", isGrounded);
  animator->SetBool("IsCrouching", isCrouching);
  animator->SetBool("IsFlyUp", isFlyUp);
  animator->SetBool("IsFlyDown", isFlyDown);
  animator->SetBool("IsFlyFoward", isFlyFoward);
  animator->SetBool("IsSwim", isSwim);
  animator->SetBool("IsVehicle", isVehicle);
  animator->SetFloat("GroundDistance", groundDistance);
  if (!isGrounded) animator->SetFloat("VerticalVelocity", verticalVelocity);
  if (isStrafing) animator->SetFloat("InputHorizontal", direction, kDamping);
  animator->SetFloat("InputVertical", speed, kDamping);
}

void kThirdPersonAnimator::OnAnimatorMove() {
  if (!animator) return;  // until Init
  if (useRootMotion) {
    Owner().SetPose(animator->RootPosition(), animator->RootRotation());
  } else if (lockMovement) {
    Halt();
  } else if (isGrounded) {
    ControlSpeed(GaitSpeed());
  }
}

float kThirdPersonAnimator::GaitSpeed() const {
  if (!isStrafing) {
    return speed <= 0.5f ? freeWalkSpeed : (speed <= 1 ? freeRunningSpeed : freeSprintSpeed);
  }
  // Forward 0.6 with sideways 0.6 is clamped to 1 and gives strafeRunningSpeed; a sprint makes it
  // 1.5 and gives strafeSprintSpeed.
  const float pace = Clamp01(std::abs(speed) + std::abs(direction)) * (isSprinting ? 1.5f : 1);
  return pace <= 0.5f ? strafeWalkSpeed : (pace <= 1 ? strafeRunningSpeed : strafeSprintSpeed);
}
