#pragma once

#include <memory>
#include <string>

#include "npc/talk/npc_talk.h"
#include "npc/talk/talk_list.h"

class InputField;
class PlayerManager;
class UIManager;

/// Carries out the commands of the talk panel, on the NPC whom the player is talking to.
class TalkManager : public Component {
 public:
  Ref<InputField> nicknameText;

  Ref<Object> player;
  Ref<ActionHandler> actionHandler;
  Ref<PlayerManager> playerManager;
  Ref<NpcBehaviour> nb;
  float talkPoint = 0;  // the amount of the command being carried out

  void Praise();
  void Abuse();
  void Encourage();
  /// Asks the NPC out.
  void Tell();
  void Kiss();
  /// Asks for a loan.
  void Robbed();
  /// Turns the panel to the list of presents.
  void Present();
  void GivePresent();
  void GiveNickname();
  void HoldHand();
  void NpcStatus();
  /// Exchanges contacts.
  void SNS();
  void TalkClose();

 private:
  void GetPlayer();
  bool FindPartner();
  /// The player's feeling for the NPC, and the NPC's for the player.
  LikeData& likeData() const;
  LikeData& likeDataTarget() const;
  void ChangeBothLikes(float amount);
  bool TooNoisy();
  void InitTalk();
  void Exchange(NpcTalk::TalkType type, const TalkList::Phrases& phrases);
  void Lend();
  void PopUp(const std::string& label);
  void EndTalk();
};

class TalkHandler : public TalkManager {};

class TellManager : public Component {
 public:
  Ref<UIManager> mainUI;
};

class TellHandler : public TellManager {};
