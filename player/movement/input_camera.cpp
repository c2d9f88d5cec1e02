// The part of kThirdPersonInput that turns the follow camera and chooses its focus.

#include "foundation/records/setup_data.h"
#include "player/actions/action_handler.h"
#include "player/camera/k_third_person_camera.h"
#include "player/movement/k_third_person_controller.h"
#include "player/movement/k_third_person_input.h"

using FocusType = FocusList::FocusType;

// Tries again on each call until a camera exists, then keeps it. Until then the other camera
// methods leave early.
void kThirdPersonInput::UpdateCameraStates() {
  if (tpCamera) return;
  tpCamera = kThirdPersonCamera::instance();
  if (tpCamera) tpCamera->SetMainTarget(Owner());
}

void kThirdPersonInput::CameraInput() {
  // Emptied even without a camera, so that input gathered meanwhile does not swing the view in one
  // go later. A pending look of (40, -20) becomes (2, -1).
  const Vec2 look = std::exchange(pendingLook_, {}) * 0.05f;
  if (!tpCamera) return;
  tpCamera->xMouseSensitivity = SetupData::setupData.rotateSpeed;
  // The camera turns first, so that walking direction and strafing below use the new heading.
  tpCamera->RotateCamera(look.x, look.y);
  if (!keepDirection) cc->UpdateTargetDirection(tpCamera->Heading());
  RotateWithCamera(tpCamera->Heading());
}

void kThirdPersonInput::RotateWithCamera(const Object& camera) {
  // Off strafing, the player's facing is independent of the view.
  if (cc->isStrafing && !cc->lockMovement) cc->RotateWithAnotherTransform(camera);
}

void kThirdPersonInput::SelectFocus() {
  // These two modes keep whatever focus is already selected.
  if (inputMode == InputMode::HORSE_RIDE || inputMode == InputMode::GETIN) return;
  focusSelectedValue.SetValue(FocusForState());
}

// The order is the priority: death, then the rifle, then any other weapon. Pose and crouching
// count only with free hands, so crouching with the rifle gives AIM and with a melee weapon
// DEFAULT.
FocusType kThirdPersonInput::FocusForState() const {
  if (inputMode == InputMode::DEAD) return FocusType::DEAD;
  if (HoldsRifle()) return FocusType::AIM;
  if (!HandsAreFree()) return FocusType::DEFAULT;
  switch (actionHandler->isStayName) {
    using enum StayPoint::AnimName;
    case IsSit:
    case IsTyping:
    case IsSitEat:
      return FocusType::SIT;
    case IsSitB:
      return FocusType::SIT_B;
    case IsSleep:
    case IsSleepB:
    case IsSleepC:
    case IsPushUps:
      return FocusType::SLEEP;
    default:
      return cc->isCrouching ? FocusType::CROUCH : FocusType::DEFAULT;
  }
}

void kThirdPersonInput::ChangeFocus() {
  if (!tpCamera) return;
  const FocusType focus = focusSelectedValue.Value();
  // Lying down, she is best seen from above, where a level view from the foot of a bed sees only
  // the covers. Aiming, the view is the line of fire and stays behind her.
  tpCamera->mayCrane = focus == FocusType::SLEEP;
  tpCamera->mayLookPastShoulder = focus != FocusType::AIM && focus != FocusType::SLEEP;
  // Needs a pose as well: somebody merely standing or walking gets the look past the shoulder but
  // no turning aside.
  tpCamera->mayTurnAside =
      tpCamera->mayLookPastShoulder && actionHandler->isStayName != StayPoint::AnimName::None;
  tpCamera->lookDown = focus == FocusType::DEAD;
  // A focus without an entry leaves the three distances as they were. Height and distance grow
  // with the body, so 1.5 at a heightSize of 0.8 gives 1.2; the sideways offset does not.
  for (const FocusList& entry : tpCamera->focusList) {
    if (entry.focusType != focus) continue;
    tpCamera->height = entry.height * heightSize;
    tpCamera->defaultDistance = entry.distance * heightSize;
    tpCamera->rightOffset = entry.rightOffset;
  }
}

void kThirdPersonInput::SetCameraHeight(FocusType type, float value) {
  SetFocusValue(type, &FocusList::height, &kThirdPersonCamera::height, value);
}

void kThirdPersonInput::SetCameraDistance(FocusType type, float value) {
  SetFocusValue(type, &FocusList::distance, &kThirdPersonCamera::defaultDistance, value);
}

void kThirdPersonInput::SetCameraOffset(FocusType type, float value) {
  SetFocusValue(type, &FocusList::rightOffset, &kThirdPersonCamera::rightOffset, value);
}

// Stores the value in the list, where ChangeFocus finds it the next time that focus is chosen. The
// live camera changes at once only if the focus is the current one. A type missing from the list
// changes nothing.
void kThirdPersonInput::SetFocusValue(FocusType type, float FocusList::*entry,
                                      float kThirdPersonCamera::*live, float value) {
  if (!tpCamera) return;
  const auto focus = std::ranges::find(tpCamera->focusList, type, &FocusList::focusType);
  if (focus == tpCamera->focusList.end()) return;
  (*focus).*entry = value;
  if (type == focusSelectedValue.Value()) (*tpCamera).*live = value;
}
