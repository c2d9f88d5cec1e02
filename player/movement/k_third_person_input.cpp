/*
 * Reads the touch controls and drives the controller in three phases. OnFrame collects camera
 * drags and runs the motor and the animator, OnPhysicsStep handles air steering, flight and the
 * camera, and OnAfterFrame reads the stick and the buttons that the motor's next update works
 * from. What the hands hold is put aside for a jump, a flight or a crouch and selected again
 * afterwards.
 */
#include "player/movement/k_third_person_input.h"

#include "combat/melee/attack_handler.h"
#include "foundation/records/setup_data.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/engine.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/render/camera.h"
#include "player/actions/action_handler.h"
#include "player/camera/k_third_person_camera.h"
#include "player/movement/k_third_person_controller.h"
#include "vehicles/vehicle_handler.h"

namespace {

constexpr float kStride = 0.5f;  // seconds between footsteps

std::vector<AttackMotion> AttackMotions() {
  using enum ItemData::MotionType;
  return {{DEFAULT, "", "IsKick"},
          {EMPTY_HANDS, "", "IsKick"},
          {ONEHAND_ATK_0, "", "IsOneHandAtk_0"},
          {ONEHAND_ATK_1, "", "IsOneHandAtk_1"},
          {ONEHAND_ATK_2, "", "IsOneHandAtk_2"},
          {TOWHAND_ATK_0, "", "IsTowHandAtk_0"},
          {TOWHAND_ATK_1, "", "IsTowHandAtk_1"},
          {TOWHAND_ATK_2, "", "IsTowHandAtk_2"},
          {TOWHAND_ATK_3, "", "IsTowHandAtk_3"},
          {RIFLE_ATK, "IsRifle", "IsShoot"},
          {DOUBLE_ATK, "", "IsDoubleAtk"}};
}

}  // namespace

void kThirdPersonInput::OnStart() {
  CharacterInit();
  motionSelectedValue.mChanged.Bind(this, &kThirdPersonInput::ChangeMotionType);
  focusSelectedValue.mChanged.Bind(this, &kThirdPersonInput::ChangeFocus);

  using enum FocusList::FocusType;
  const SetupData& setup = SetupData::setupData;
  SetCameraHeight(DEFAULT, setup.cameraHeight);
  SetCameraDistance(DEFAULT, setup.cameraDistance);
  SetCameraHeight(AIM, setup.aimCameraHeight);
  SetCameraDistance(AIM, setup.aimCameraDistance);
  SetCameraOffset(AIM, setup.aimCameraOffset);

  attackMotionList = AttackMotions();
  ChangeMotionType();
}

void kThirdPersonInput::CharacterInit() {
  cc = Get<kThirdPersonController>();
  if (cc) cc->Init();
  UpdateCameraStates();
  actionHandler = Get<ActionHandler>();
  attackHandler = Get<AttackHandler>();
  vehicleHandler = Get<VehicleHandler>();
  audioSource = Get<AudioSource>();
}

void kThirdPersonInput::OnFrame() {
  // Several frames can pass between two physics steps, so drags add up. This comes before the DEAD
  // return because OnPhysicsStep calls CameraInput for a dead player too.
  pendingLook_ +=
      Vec2(TouchControls::Axis(rotateCameraXInput), TouchControls::Axis(rotateCameraYInput));
  if (inputMode == InputMode::DEAD) return;
  // The vault's clip moves the player until its end; whatever cuts the clip short ends it too.
  if (cc->useRootMotion && !cc->animator->InState("IsTobibako", ActionManager::actionLayer)) {
    EndTobibako();
  }
  // Under a lock the ground check and the pace are not refreshed, so the animator is given their
  // last values.
  if (!cc->lockMovement) cc->UpdateMotor();
  cc->UpdateAnimator();
}

void kThirdPersonInput::OnPhysicsStep() {
  if (inputMode == InputMode::DEAD) {
    // A player who dies in flight gets the body's weight back and falls.
    cc->EndFlight();
  } else {
    cc->AirControl();
    FlyInputUp();
  }
  SelectFocus();
  CameraInput();
}

void kThirdPersonInput::OnAfterFrame() {
  if (!cc) return;
  InputHandle();
  UpdateCameraStates();
}

void kThirdPersonInput::OnMessage(const Message& message) {
  message.Route("EndCall", this, &kThirdPersonInput::EndCall);
  message.Route("EndMorasu", this, &kThirdPersonInput::EndMorasu);
  message.Route("EndTobibako", this, &kThirdPersonInput::EndTobibako);
}

void kThirdPersonInput::InputHandle() {
  // Comes before the lock check so that the back button works while movement is locked.
  ExitGameInput();
  if (cc->lockMovement) return;
  // The stick is read first because the footsteps and the sprint, run and walk modes below test
  // IsMoving on it.
  MoveCharacter();
  GroundMotionCheck();
  FootSound();
  Running();
  Swimming();
  Bicycle();
  JumpInput();
  SprintInput();
  RunInput();
  WalkInput();
  CrouchInput();
  AttackInput();
  DushInput();
}

void kThirdPersonInput::ExitGameInput() {
  if (!Input::BackPressed()) return;
  // The first press only shows the cursor; a press while it is visible quits.
  if (Input::cursorVisible) Engine::Quit();
  Input::cursorVisible = true;
}

void kThirdPersonInput::MoveCharacter() {
  cc->input = {TouchControls::Axis(horizontalInput), TouchControls::Axis(verticallInput)};
}

void kThirdPersonInput::SprintInput() {
  if (walkMode != WalkMode::SPRINT) return;
  if (cc->IsMoving()) cc->Walk(false);
  // Set on every call, moving or not, so letting go of the stick ends the sprint.
  cc->Sprint(cc->IsMoving() && !cc->isCrouching);
}

void kThirdPersonInput::RunInput() {
  if (walkMode != WalkMode::RUN || !cc->IsMoving()) return;
  cc->Walk(false);
  cc->Sprint(false);
}

void kThirdPersonInput::WalkInput() {
  if (walkMode != WalkMode::WALK || !cc->IsMoving()) return;
  cc->Sprint(false);
  cc->Walk(!cc->isCrouching && !cc->isSwim);
}

void kThirdPersonInput::JumpInput() {
  if (TouchControls::Pressed("Y") && !cc->isCrouching) cc->Jump();
}

void kThirdPersonInput::CrouchInput() {
  if (!TouchControls::Pressed("A") || inputMode == InputMode::ROAD_BIKE) return;
  if (cc->isSwim || !cc->isGrounded) return;
  // Crouch can leave the flag unset, as it does in flight, and that must not be taken for standing
  // up, which gives the hands their motion back.
  const bool wasCrouching = cc->isCrouching;
  cc->Crouch();
  if (cc->isCrouching) {
    // Crouching with empty hands stores EMPTY_HANDS, which counts as nothing put aside, so
    // standing up then leaves the hands empty.
    motionTypeTmp = motionSelectedValue.Value();
    motionSelectedValue.SetValue(ItemData::MotionType::EMPTY_HANDS);
  } else if (wasCrouching) {
    RestoreMotionType();
  }
}

void kThirdPersonInput::FlyInputUp() {
  if (cc->isCrouching) return;
  if (TouchControls::Held("B")) {
    cc->FlyUp();
  } else {
    // Runs on every step without the button, also on the ground, where FlyDown ends the flight.
    cc->FlyDown();
  }
  if (tpCamera) tpCamera->_camera->nearClip = cc->isFlying ? 0.1f : 0.05f;
}

void kThirdPersonInput::DushInput() {
  if (!cc->isFlyFoward) {
    // Leaving forward flight wipes heat and cooldown, so the next one starts with a full dash.
    dashHeat = 0;
    cc->isDash = coolingDown = false;
    return;
  }
  // Heat counts seconds of dashing and drains at the same rate. With a limit of 10, ten seconds of
  // dashing start a cooldown, and the next dash has to wait about ten more until the heat is back
  // to 0. The clamp to 0 is what lets the equality test below succeed.
  cc->isDash = TouchControls::Held("Y") && dashHeat <= maxDashHeat && !coolingDown;
  dashHeat = std::max(dashHeat + (cc->isDash ? Time::Delta() : -Time::Delta()), 0.0f);
  if (dashHeat >= maxDashHeat) coolingDown = true;
  if (dashHeat == 0) coolingDown = false;
}

void kThirdPersonInput::GroundMotionCheck() {
  const bool handsBusy = cc->isSwim || cc->isVehicle;
  // isGroundFlag remembers the last change that was handled, so the hands are emptied once at
  // takeoff and refilled once at landing. Walking off a ledge is neither a jump nor a flight and
  // leaves them as they are.
  if (cc->isGrounded && !isGroundFlag) {
    isGroundFlag = true;
    if (!handsBusy) RestoreMotionType();
  } else if (!cc->isGrounded && isGroundFlag && (cc->isJumping || cc->isFlying)) {
    isGroundFlag = false;
    if (!handsBusy) StowMotionType();
  }
}

void kThirdPersonInput::StowMotionType() {
  // Storing empty hands would overwrite a motion that was put aside earlier.
  if (motionSelectedValue.Value() == ItemData::MotionType::EMPTY_HANDS) return;
  motionTypeTmp = motionSelectedValue.Value();
  motionSelectedValue.SetValue(ItemData::MotionType::EMPTY_HANDS);
}

void kThirdPersonInput::RestoreMotionType() {
  // A talk that ends in a crouch has given it back already, and standing up must not undo that.
  if (!HasStowedMotionType()) return;
  motionSelectedValue.SetValue(motionTypeTmp);
  motionTypeTmp = ItemData::MotionType::EMPTY_HANDS;
}

bool kThirdPersonInput::IsOnFoot() const {
  return inputMode != InputMode::GETIN && cc->isGrounded && !cc->isCrouching && !cc->isFlying &&
         !cc->isSwim && !cc->isVehicle;
}

void kThirdPersonInput::FootSound() {
  if (!IsOnFoot() || !cc->IsMoving()) return;
  // The countdown runs only while the player walks on foot; a stop pauses it and does not reset
  // it.
  stepSpan -= Time::Delta();
  if (stepSpan > 0) return;
  stepSpan = kStride;
  // With a pitchRange of 0.1 the steps play at a pitch between 0.9 and 1.1.
  audioSource->pitch = 1 + Random::Between(-pitchRange, pitchRange);
  if (!walkSE.empty()) audioSource->PlayOneShot(walkSE[Random::Index(walkSE.size())]);
}

void kThirdPersonInput::EndCall() {
  actionHandler->Pose("None");
  actionHandler->UpdateActionMode(ActionManager::ActionMode::IDLE);
}

void kThirdPersonInput::EndMorasu() { cc->animator->SetBool("IsMorasu", false); }

void kThirdPersonInput::EndTobibako() {
  actionHandler->Pose("None");
  actionHandler->rg->SetKinematic(false);
  // Clearing this also stops OnFrame from ending the vault again on the next frame.
  cc->useRootMotion = false;
  tpCamera->updateMode = kThirdPersonCamera::UpdateMode::FIX_UPDATE;
}
