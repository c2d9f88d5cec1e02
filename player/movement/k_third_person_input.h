#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/records/item_data.h"
#include "foundation/util/observable.h"
#include "platform/scene/object.h"
#include "player/camera/focus_list.h"

class ActionHandler;
class AttackHandler;
class AudioSource;
class VehicleHandler;
class kThirdPersonCamera;
class kThirdPersonController;
struct AudioClip;

/// The animator flags that go with what the hands hold; an empty name is none.
struct AttackMotion {
  ItemData::MotionType motionType = ItemData::MotionType::DEFAULT;
  std::string idleName;
  std::string attackName;
};

/// Turns the touch controls into the player's movement, attacks and camera.
class kThirdPersonInput : public Component {
 public:
  enum class InputMode { NORMAL, VEHICLE, ROAD_BIKE, DEAD, HORSE_MOUNT, HORSE_RIDE, GETIN };
  enum class WalkMode { SPRINT, RUN, WALK };

  std::string horizontalInput = "Horizontal";
  std::string verticallInput = "Vertical";
  std::string rotateCameraXInput = "Mouse X";
  std::string rotateCameraYInput = "Mouse Y";
  Ref<kThirdPersonCamera> tpCamera;
  bool keepDirection = false;
  Ref<kThirdPersonController> cc;
  Ref<ActionHandler> actionHandler;
  Ref<AttackHandler> attackHandler;
  Ref<VehicleHandler> vehicleHandler;

  Ref<AudioSource> audioSource;
  std::vector<std::shared_ptr<AudioClip>> walkSE;
  float pitchRange = 0.1f;
  float stepSpan = 0.5f;  // seconds to the next footstep

  InputMode inputMode = InputMode::NORMAL;
  WalkMode walkMode = WalkMode::SPRINT;
  float dashHeat = 0;  // seconds
  float maxDashHeat = 10;
  bool coolingDown = false;
  bool isGroundFlag = true;

  // Training: the seconds that earn a rise, the seconds so far, and the stamina that it costs.
  float vitalityUpLimit = 0;
  float runCount = 0;
  float runStamina = 20;
  float legUpLimit = 0;
  float bicycleCount = 0;
  float bicycleStamina = 10;
  float strengthUpLimit = 0;
  float swimCount = 0;
  float swimStamina = 10;

  float heightSize = 1;
  Selectable<ItemData::MotionType> motionSelectedValue{ItemData::MotionType::DEFAULT};
  Selectable<FocusList::FocusType> focusSelectedValue{FocusList::FocusType::DEFAULT};
  /// What the hands go back to; EMPTY_HANDS when nothing is put aside.
  ItemData::MotionType motionTypeTmp = ItemData::MotionType::DEFAULT;
  std::vector<AttackMotion> attackMotionList;
  AttackMotion nowAttackMotion;

  /// Empties the hands and remembers what they held; empty hands remember nothing.
  void StowMotionType();
  /// Selects what was remembered, if anything, and forgets it.
  void RestoreMotionType();
  bool HasStowedMotionType() const { return motionTypeTmp != ItemData::MotionType::EMPTY_HANDS; }

  virtual void CharacterInit();
  void ChangeMotionType();
  void ChangeFocus();
  void SetCameraHeight(FocusList::FocusType type, float value);
  void SetCameraDistance(FocusList::FocusType type, float value);
  void SetCameraOffset(FocusList::FocusType type, float value);

  // Animation events.
  virtual void EndCall();
  virtual void EndMorasu();
  virtual void EndTobibako();

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnAfterFrame() override;
  void OnAnimatorIk() override;
  void OnMessage(const Message& message) override;

 private:
  void InputHandle();
  void MoveCharacter();
  void SprintInput();
  void RunInput();
  void WalkInput();
  void DushInput();
  void JumpInput();
  void CrouchInput();
  void FlyInputUp();
  void ExitGameInput();
  void GroundMotionCheck();
  void FootSound();
  bool IsOnFoot() const;

  bool HandsAreFree() const;
  bool HoldsRifle() const;
  void AttackInput();
  void SearchTarget();

  void CameraInput();
  void UpdateCameraStates();
  void RotateWithCamera(const Object& camera);
  void SelectFocus();
  FocusList::FocusType FocusForState() const;
  void SetFocusValue(FocusList::FocusType type, float FocusList::*entry,
                     float kThirdPersonCamera::*live, float value);

  void Running();
  void Swimming();
  void Bicycle();

  Vec2 pendingLook_;  // drags are measured by the frame and spent by the physics step
};
