#pragma once

#include "platform/scene/event.h"
#include "player/actions/action_manager.h"

struct AnimatorController;
class ClothTicket;

/// The player's action component: senses interactables, shows their prompts and turns the buttons
/// into actions. Most actions are listeners of its event lists.
class ActionHandler : public ActionManager {
 public:
  using Action = Event<ActionHandler&>;

  Action actionPushDown;
  Action actionStayAction;
  Action actionSushiMake;
  Action actionTobibako;
  Action actionTalkIdle;
  Action actionTalkAction;
  Action actionByeBye;
  Action actionTalk;
  Action actionTalkCome;
  Action actionDakko;
  Action actionNpcPutSet;

  /// Repetitions in the current training set, and what a set costs.
  int uCount = 0;
  int stamina = 10;
  /// Joins the two hands while hands are held.
  Ref<Object> handsTarget;
  std::vector<std::shared_ptr<AnimatorController>> runtimeAnimator;
  std::vector<std::shared_ptr<AnimatorController>> overrideAnimator;

  void OnEnabled() override;
  void OnStart() override { Init(); }
  void OnFrame() override;
  void OnDisabled() override;
  void OnQuit() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnContactEnter(const Contact& contact) override;
  void OnContactExit(const Contact& contact) override;
  void OnMessage(const Message& message) override;

  /// One frame with this candidate selected.
  void TriggerAction(Ref<Object> colobj);
  /// Returns to IDLE after `n` seconds.
  Routine ActionEnd(float n);

  void StayActionEnd();
  /// Puts the player on a spot, facing as it does.
  void ForwardTarget(const Object& spot);
  /// Animation event: one repetition of the named pose.
  void CountTraining(const std::string& animName);
  void Locker();
  Routine Boutique();
  /// Animation event: the end of the push.
  void EndPushdown();

  Routine RagdollCarry();
  Routine HoldHand();
  void ReleaseHand();
  /// Takes the body off the shoulder and lets it fall from `position`.
  void DropCarried(Vec3 position);
  /// Opens the arms, and tells who was in them.
  Ref<Object> ReleaseDakko();
  /// Lets go of `npc` if it is in the arms or held by the hand, as a ride does before seating it.
  void EndHoldOn(Ref<Object> npc);

 private:
  bool Sensing() const { return Enabled() && kTpi; }
  void Offer(Object& candidate);
  void Offer(Object& candidate, const std::string& prompt);
  void Withdraw(Object& candidate);
  /// What trigger entry offers, for an object already in reach.
  void OfferSensed(Object& sensed);
  /// Entry is raised only once, so after a talk whoever stays in reach would get no prompt.
  void OfferWhatIsInReach();
  bool StillInReach(const Collider& other) const;
  void OfferProp(Object& sensed);
  void OfferBody(Object& part);
  void OfferStay(Object& spot);
  void EnterChangingZone(Object& zone);
  void LeaveChangingZone();

  void ReadTalkButtons();
  void TendSoil(Object& soil);
  void NoticeNpc(Object& npc);
  void UseStayObject(Object& spot);
  void UseProp(Object& prop);
  void UseIncinerator(Object& incinerator);

  void LeaveStaySpot();
  void StepOff(const Object& spot);
  void FinishTrainingSet(const std::string& animName);
  void PayFor(const ClothTicket& ticket);

  bool _isQuitting = false;
  /// Where the current stay began: the selection may be gone by the time that it ends.
  Ref<Object> staySpot_;
  /// Where she stood when the stay began.
  Vec3 stoodAt_;
  Ref<Object> pushSpot_;
  /// Whatever has entered reach and not left it, selected or not.
  std::vector<Ref<Collider>> inReach_;

  friend class ActionStayAction;
  friend class ActionPushDown;
};

/// A seat, bed, toilet or any other spot with a StayPoint that the player can use.
bool IsStayObject(const Object& object);
