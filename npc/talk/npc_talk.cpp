/*
 * Runs an NPC's side of two conversations. NpcTalk shows a reply with a gesture and then resumes
 * the NPC by itself. NpcTell decides at the start, spends five seconds thinking and gives its
 * answer in OnDisabled. In both, disabling stops the routine, so a conversation cut short can't
 * resume the NPC a second time later.
 */
#include "npc/talk/npc_talk.h"

#include "foundation/loading/player_manager.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/npc_data.h"
#include "interface/labels/operation_text.h"
#include "npc/behaviour/npc_behaviour.h"
#include "platform/ui/graphic.h"
#include "player/actions/action_handler.h"

namespace {

using Relation = LikeData::Relation;

BehaviourMotor::AnimName GestureFor(NpcTalk::TalkType type) {
  switch (type) {
    case NpcTalk::TalkType::Praise:
      return BehaviourMotor::AnimName::IsTalkB;
    case NpcTalk::TalkType::Abuse:
      return BehaviourMotor::AnimName::IsTalkD;
    case NpcTalk::TalkType::Encourage:
      return BehaviourMotor::AnimName::IsTalkC;
    // Natural talk has no case of its own and takes this gesture.
    default:
      return BehaviourMotor::AnimName::IsTalkA;
  }
}

}  // namespace

Routine NpcTalk::Talk() {
  // The command that began this mode fills in the type and the reply afterwards.
  co_await NextFrame();
  nb->operationText->inputText->text = reply;
  talkName = NameOf(GestureFor(talkType));
  nb->FadeTo(talkName);
  co_await Seconds(1.5f);
  nb->Resume();
}

void NpcTalk::OnFrame() { nb->FaceTarget(); }

void NpcTalk::OnDisabled() {
  nb->FadeToRest();
  StopRoutine(std::exchange(talking_, {}));
}

// This is the NPC's feeling for the player, from the NPC's record; targetLike reads the opposite
// direction from the player's.
LikeData& NpcTell::likeData() const { return nb->Record().LikeFor(targetData->pid); }

LikeData& NpcTell::targetLike() const { return targetData->LikeFor(nb->Record().pid); }

Routine NpcTell::Tell() {
  targetData = nb->target->Get<PlayerManager>()->playerData;
  actionHandler = nb->target->Get<ActionHandler>();
  // Settled before the pause and kept for OnDisabled. Both feelings must be exactly BEST_FRIEND,
  // and a repute of 70 itself is still refused.
  success = targetLike().relation == Relation::BEST_FRIEND &&
            likeData().relation == Relation::BEST_FRIEND && targetData->repute > succesRrepute;
  nb->Say("ん〜。", "Hmm");
  co_await Seconds(5);
  nb->Resume();
}

void NpcTell::OnFrame() { nb->FaceTarget(); }

void NpcTell::OnDisabled() {
  StopRoutine(std::exchange(thinking_, {}));
  // No answer is given when the NPC is being destroyed, or when Tell never got as far as finding
  // the player's handler.
  if (Owner().Doomed() || !actionHandler) return;
  success ? Accept() : Refuse();
  actionHandler->UpdateActionMode(ActionManager::ActionMode::IDLE);
}

void NpcTell::Accept() {
  nb->Say("いいよ！", "OK!");
  likeData().relation = Relation::LOVER;
  targetLike().relation = Relation::LOVER;
  actionHandler->particle.at(0)->SetActive(true);
  // Counted afresh from the player's list rather than incremented, so the mission value always
  // matches the records.
  MissionData::Of(Mission::kLover).value = static_cast<int>(
      std::ranges::count(targetData->likeData, Relation::LOVER, &LikeData::relation));
}

void NpcTell::Refuse() {
  // The first reason that applies is the one spoken: the player's own feeling comes before repute.
  // If neither applies, the player's "ToT" is the whole answer.
  if (targetLike().relation != Relation::BEST_FRIEND) {
    nb->Say("もっと仲良くなったらね", "I wish we could get along better");
  } else if (targetData->repute <= succesRrepute) {
    nb->Say("あなた評判良くないよ", "you don't have a good reputation");
  }
  actionHandler->operationText->SetText("ToT");
}
