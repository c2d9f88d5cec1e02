#pragma once

#include "npc/behaviour/behaviour_motor.h"
#include "platform/scene/object.h"
#include "player/facilities/stay_point.h"
#include "player/movement/k_third_person_input.h"

class Animator;
class CapsuleCollider;
class Dot;
class FullBodyIk;
class kThirdPersonController;
class OperationText;
class PersonManager;
class PlayerManager;
class RigidBody;
class SphereCollider;
class TalkManager;

/// What the player is busy with: the action mode, the control mode, whom they talk to, what is in
/// reach and whom they carry.
class ActionManager : public Component {
 public:
  enum class ActionMode { IDLE, TALKIDLE, TALK, PICKUP, ACTION, STAY };
  /// The names are animator states.
  enum class AnimName { IsKiss, IsTell };

  static constexpr int actionLayer = 4;
  static constexpr int carryLayer = 7;

  ActionMode actionMode = ActionMode::IDLE;
  /// The NPC being talked to.
  Ref<Object> target;
  Ref<OperationText> operationText;
  /// Senses what can be acted on.
  Ref<SphereCollider> triggerCollider;
  /// The interactables in reach, and the one that is selected.
  std::vector<Ref<Object>> itemList;
  Ref<Object> col;
  /// Who is in the arms, over the shoulder and held by the hand.
  Ref<Object> dakko;
  Ref<Object> carry;
  Ref<Object> holdHand;
  /// Asset key of the object that joins two holding hands.
  std::string handsTargetName;
  Ref<Dot> dot;
  StayPoint::AnimName isStayName = StayPoint::AnimName::None;
  Ref<CapsuleCollider> capsuleCollider;
  Ref<RigidBody> rg;
  Ref<kThirdPersonController> kTpc;
  Ref<kThirdPersonInput> kTpi;
  Ref<Animator> animator;
  Ref<PlayerManager> playerManager;
  Ref<TalkManager> talkManager;
  Ref<PersonManager> personManager;
  Ref<FullBodyIk> fullBodyBipedIK;
  /// Talk commands given since the last cool-down.
  int talkInterval = 0;
  bool talkWait = false;
  /// Effect objects; the first is the heart.
  std::vector<Ref<Object>> particle;
  float colliderHeightTmp = 0;
  float colliderRadiusTmp = 0;

  void Init();
  void UpdateActionMode(ActionMode mode);
  /// The one switch of the player's control mode.
  void UpdateInputMode(kThirdPersonInput::InputMode mode);
  /// Begins or ends the kiss or tell pose.
  void StayAction(AnimName animName, bool on);

  // Orders to the NPC in `target`.
  void OrderFollow();
  void OrderTell();
  void OrderAction(BehaviourMotor::AnimName animName);
  /// A farewell, and no harm.
  void OrderKill();
  void TalkEnd();

  void SetItem(Ref<Object> addItem);
  void DeleteItem(Ref<Object> deleteItem);
  /// Selects the nearest candidate.
  void SelectItem();

  /// Shrinks the capsule for a seat or, with `change` false, gives it its size back.
  void ChangeColliderSize(float h, float r, bool change);
  void StartTalkWaltCor();
  Routine TalkWaltCor();

  /// Fades to a state of the action layer; "None" ends a pose.
  void Pose(std::string_view state);
  void CarryPose(std::string_view state);
  /// Shows a line over the player's head.
  void Say(const std::string& japanese, const std::string& english);
  /// Turns the eyes to `face`, which belongs to `object`.
  void LookAt(Ref<Object> object, Ref<Object> face);
  /// Gives the controls and the body back after a fall.
  void StandUp();

 protected:
  /// Begins the cool-down's routine anew if hiding the player has ended it.
  void ResumeTalkWait();

  /// Set when a talk has ended: whoever is still in reach is to be offered again.
  bool lookAround_ = false;

 private:
  void ReleaseControls();
  void ResumeWalking();

  Routine talkWaitRoutine_;
  float talkWaitEnd_ = 0;
};
