#pragma once

#include <string>
#include <string_view>

#include "platform/core/enum_names.h"
#include "platform/scene/object.h"

class Animator;
class AttackHandler;
class BoxCollider;
class Dot;
class FullBodyIk;
class Item;
class NavAgent;
class NpcAction;
class NpcAttack;
class NpcIdle;
class NpcManager;
class NpcMove;
class NpcTalk;
class NpcTell;
class OperationText;
class RigidBody;
class SphereCollider;
class TimeTable;
class kThirdPersonController;
struct NpcData;

/// What an NPC is doing, and the one switch through which everything steers it. The switch keeps at
/// most one mode component enabled; a mode does its work from being enabled until being disabled.
class BehaviourMotor : public Component {
 public:
  enum class ActionMode {
    IDLE,      // deciding what to do next
    MOVE,      // walking to `target`
    TALK,      // answering a talk command
    STAY,      // seated, or using a point
    TELL,      // answering the request to go out
    ACTION,    // playing an animation toward `target`
    GETON,     // carried, hand in hand, or a passenger
    TALKIDLE,  // waiting while the talk menu is open
    ATTACK,
    DIE,
    DOWN,  // knocked down or ducking
    POSE,
  };
  enum class BehaviourMode { DEFAULT, ESCAPE, ATTACK, FOLLOW, REPORT };
  /// Each name is an animator state or parameter.
  enum class AnimName {
    IsTalkA,
    IsTalkB,
    IsTalkC,
    IsTalkD,
    IsKiss,
    IsAttack,
    IsDucking,
    IsSwim,
    IsPassenger,
    IsPhone,
    IsTell,
    IsDieBackwards,
  };

  // Animator layers.
  static constexpr int actionLayer = 1;
  static constexpr int poseLayer = 5;

  // Found on the object when it wakes.
  Ref<NpcIdle> npcIdle;
  Ref<NpcTalk> npcTalk;
  Ref<NpcMove> npcMove;
  Ref<NpcAction> npcAction;
  Ref<NpcAttack> npcAttack;
  Ref<NpcManager> npcManager;
  Ref<NpcTell> npcTell;
  Ref<AttackHandler> attackHandler;
  Ref<NavAgent> agent;
  Ref<Animator> animator;
  Ref<RigidBody> rg;

  // Set by the model.
  Ref<FullBodyIk> fullBodyBipedIK;
  Ref<Dot> dot;
  Ref<SphereCollider> triggerCollider;  // the talking range
  Ref<BoxCollider> attackCollider;
  Ref<OperationText> operationText;
  Ref<Object> head;
  Ref<Object> handR;
  Ref<Object> spine;
  float attackDistanceThreshold = 1;
  float targetCollisionRadius = 0.5f;

  ActionMode actionMode = ActionMode::IDLE;
  BehaviourMode behaviourMode = BehaviourMode::DEFAULT;
  Ref<Object> target;  // what the NPC walks to, faces, follows or attacks
  float speed = 0;     // of the next walk
  float myCollisionRadius = 0;
  float sqrAttackRange = 0;  // a follower walks while farther away than this
  Ref<TimeTable> timeTable;
  bool isGround = false;
  bool holdHand = false;
  Ref<kThirdPersonController> kTpc;  // the player's, while the hand is held

  void Init();

  /// Ends the current mode and starts `mode`; asking for the current one starts it afresh.
  void BehaviourUpdate(ActionMode mode, BehaviourMode bMode);
  /// Starts `mode` without ending the current one.
  void UpdateAction(ActionMode mode);
  /// Back to ordinary life: (IDLE, DEFAULT).
  void Resume() { BehaviourUpdate(ActionMode::IDLE, BehaviourMode::DEFAULT); }

  /// Takes the item in hand or on the shoulder. With that place taken, it destroys the item.
  bool ItemPickUp(Ref<Object> item);
  /// Attaches the item; `inHand` also records it as carried.
  bool StartEquip(Ref<Object> item, bool inHand);
  /// The caller empties the slot.
  void DropItem(Ref<Object> item);

  // Animation events.
  void EndBackwards();
  void EndTobibako();

  /// Shows the line of the system's language above the NPC.
  void Say(std::string jpn, std::string eng);
  /// Cross-fades the action layer.
  void FadeTo(std::string_view state);
  void FadeToRest() { FadeTo("None"); }
  /// Turns toward `target` about the vertical axis, if there is a target.
  void FaceTarget();
  float SqrDistanceToTarget() const;
  NpcData& Record() const;

  void OnMessage(const Message& message) override;

 private:
  void GiveWay(bool giveWay);
  void Attach(Item& item, Object& bone);
  static void Immobilise(Item& item);
};
