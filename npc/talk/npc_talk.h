#pragma once

#include <memory>
#include <string>

#include "platform/scene/object.h"

class ActionHandler;
class NpcBehaviour;
struct LikeData;
struct NpcData;

/// The TALK mode: the NPC answers praise, abuse or encouragement.
class NpcTalk : public Component {
 public:
  enum class TalkType { Natural, Praise, Abuse, Encourage };

  Ref<NpcBehaviour> nb;
  TalkType talkType = TalkType::Natural;
  std::string reply;
  std::string talkName;  // the animator state of this exchange

  void OnEnabled() override { talking_ = StartRoutine(Talk()); }
  void OnFrame() override;
  void OnDisabled() override;

 private:
  Routine Talk();

  Routine talking_;
};

/// The TELL mode: the NPC thinks over the request to go out. It answers when the mode ends, however
/// that comes about.
class NpcTell : public Component {
 public:
  /// The player's repute must be above this.
  static constexpr int succesRrepute = 70;

  Ref<NpcBehaviour> nb;
  bool success = false;
  Ref<ActionHandler> actionHandler;
  std::shared_ptr<NpcData> targetData;

  void OnEnabled() override { thinking_ = StartRoutine(Tell()); }
  void OnFrame() override;
  void OnDisabled() override;

 private:
  Routine Tell();
  /// The NPC's feeling for the player, and the player's for the NPC.
  LikeData& likeData() const;
  LikeData& targetLike() const;
  void Accept();
  void Refuse();

  Routine thinking_;
};
