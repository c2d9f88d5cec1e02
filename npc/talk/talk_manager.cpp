/*
 * Carries out what the player chooses in the talk panel. Nearly every command begins with
 * FindPartner, which sets `player`, `actionHandler`, `playerManager` and `nb`; the helpers rely on
 * those without checking. Praise, abuse and encouragement then put the NPC in its TALK mode with
 * InitTalk, change feelings and hand phrase and reply over in Exchange. EndTalk frees only the
 * player; the NPC is released by Resume, either here or from its own mode.
 */
#include "npc/talk/talk_manager.h"

#include "foundation/loading/main_object.h"
#include "foundation/loading/player_manager.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/npc_data.h"
#include "foundation/text/text_localizer.h"
#include "foundation/util/collections.h"
#include "foundation/util/saturating.h"
#include "interface/hud/ui_manager.h"
#include "interface/labels/operation_text.h"
#include "interface/labels/up_move_text.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/population/npc_manager.h"
#include "npc/witness/danger_notify.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/navigation/nav_agent.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "player/actions/action_handler.h"
#include "player/stats/status_manager.h"

namespace {

using ActionMode = BehaviourMotor::ActionMode;
using BehaviourMode = BehaviourMotor::BehaviourMode;
using Relation = LikeData::Relation;

constexpr int kMostFlatteryInARow = 5;
constexpr float kFearedRepute = -100;  // below it, anybody pays up

void Notify(const std::string& jpn, const std::string& eng) {
  Manager<UIManager>()->AddMsg(TextLocalizer::textSet(jpn, eng));
}

// The relation is worked out anew from the changed like, so the two don't drift apart.
void ChangeLike(LikeData& feeling, float amount) {
  Raise(feeling.like, amount);
  feeling.relation = LikeData::RelationChange(feeling.like);
}

}  // namespace

void TalkManager::Praise() {
  // TooNoisy comes before InitTalk, so an NPC that has had enough isn't put into the TALK mode.
  if (!FindPartner() || TooNoisy()) return;
  InitTalk();
  ++actionHandler->talkInterval;
  talkPoint = 5;
  ChangeBothLikes(talkPoint);
  PopUp("+Like ");
  Exchange(NpcTalk::TalkType::Praise, TalkList::praise);
}

// Unlike praise, abuse neither checks nor raises `talkInterval`, and it costs the player repute as
// well as both likes.
void TalkManager::Abuse() {
  if (!FindPartner()) return;
  InitTalk();
  talkPoint = 5;
  ChangeBothLikes(-talkPoint);
  StatusManager::repute.Add(-talkPoint);
  PopUp("-Like ");
  Exchange(NpcTalk::TalkType::Abuse, TalkList::abuse);
}

void TalkManager::Encourage() {
  if (!FindPartner() || TooNoisy()) return;
  InitTalk();
  ++actionHandler->talkInterval;
  talkPoint = 8;
  // Only the NPC's feeling grows here; the player's own for the NPC stays as it was.
  ChangeLike(likeDataTarget(), talkPoint);
  StatusManager::repute.Add(talkPoint);
  PopUp("+Like ");
  Exchange(NpcTalk::TalkType::Encourage, TalkList::encourage);
}

void TalkManager::Tell() {
  if (!FindPartner()) return;
  if (likeDataTarget().relation == Relation::LOVER) {
    return actionHandler->Say("すでに恋人だよ", "Have already become lovers");
  }
  // The answer isn't given here: NpcTell weighs both feelings and the player's repute.
  actionHandler->OrderTell();
  actionHandler->StayAction(ActionManager::AnimName::IsTell, true);
  actionHandler->Say("付き合ってください", "Will you go out with me?");
  Manager<UIManager>()->talkPanel->SetActive(false);
}

void TalkManager::Kiss() {
  if (!FindPartner()) return;
  player->SetForward(Flat(nb->Owner().Position() - player->Position()));
  if (likeDataTarget().relation != Relation::LOVER) {
    nb->Resume();
    nb->Say("バカじゃないの？", "you are stupid?");
    return Notify("恋人同士でないとできない", "Can only be done with lovers");
  }
  actionHandler->OrderAction(BehaviourMotor::AnimName::IsKiss);
  actionHandler->StayAction(ActionManager::AnimName::IsKiss, true);
  nb->agent->avoidance = NavAgent::Avoidance::kNone;
  actionHandler->Say("キスしよ。", "Kiss me");
  actionHandler->particle.at(0)->SetActive(true);
  Manager<UIManager>()->talkPanel->SetActive(false);
  nb->Say("うん", "OK");

  const auto onlookers = player->Get<DangerNotify>();
  // Set before the dispatch, so the partner isn't counted among the onlookers who react to the
  // kiss.
  onlookers->exclude = nb->Owner();
  onlookers->NpcDispatch(DangerNotify::kKiss);
  MissionData::Accomplish(Mission::kKiss);
}

// The outcome rests on two questions, whether there is money and whether the NPC is willing.
// Closer than FRIEND, or a repute below -100, makes it willing; at exactly -100 it isn't. An
// unwilling TEACHER with money attacks.
void TalkManager::Robbed() {
  if (!FindPartner()) return;
  talkPoint = 5;
  const bool willing = likeDataTarget().relation > Relation::FRIEND ||
                       playerManager->playerData->repute < kFearedRepute;
  // Read before Lend, which can empty the purse, because the tests further down mean the money
  // there was when the player asked.
  const bool hasMoney = nb->Record().money != 0;
  actionHandler->Say("お金貸して", "Lend Money");
  if (!hasMoney) {
    nb->Say("もうないよ", "No Money");
  } else if (willing) {
    Lend();
  } else {
    nb->Say("舐めてんの？", "Fuck!");
  }
  const bool provoked = hasMoney && !willing && nb->Record().npcType == NpcData::NpcType::TEACHER;
  if (provoked) nb->BehaviourUpdate(ActionMode::IDLE, BehaviourMode::ATTACK);
  // Asking is what counts, whether or not the answer is yes.
  if (hasMoney) {
    MissionData::Accomplish(Mission::kBorrowMoney);
    StatusManager::repute.Add(-talkPoint);
  }

  player->Get<DangerNotify>()->NpcDispatch(DangerNotify::kRobbery);
  PopUp("-Repute ");
  EndTalk();
  // A provoked NPC isn't resumed, so that its order to attack stands.
  if (!provoked) nb->Resume();
}

void TalkManager::Lend() {
  int& purse = nb->Record().money;
  // A purse of 300 gives bounds of 1 and 301. The saturating sum keeps the upper one from
  // overflowing at the largest int. Robbed calls this only when the purse isn't 0.
  const int amount = Random::Between(1, SaturatingAdd(purse, 1));
  nb->Say("いいよ", "OK");
  purse = SaturatingSubtract(purse, amount);
  actionHandler->Say(fmt::format("{}G貰った", amount), fmt::format("{}G Get", amount));
  StatusManager::money.Add(amount);
}

// Only swaps the panels; the gift itself is made in GivePresent.
void TalkManager::Present() {
  const Object& panel = *Manager<UIManager>()->talkPanel;
  panel.Child("TalkPanel")->SetActive(false);
  panel.Child("PresentPanel")->SetActive(true);
}

void TalkManager::GivePresent() {
  if (!FindPartner()) return;
  actionHandler->Say("これあげる", "Give this to you");
  nb->Say("ありがとう！", "Thank you!");
  talkPoint = 10;
  ChangeBothLikes(talkPoint);
  StatusManager::repute.Add(talkPoint);
  PopUp("+Like ");
  EndTalk();
  nb->Resume();
  MissionData::Accomplish(Mission::kPresent);
}

void TalkManager::GiveNickname() {
  // The text is tested first, so an empty name ends the command before a partner is looked up.
  if (nicknameText->Value().empty() || !FindPartner()) return;
  nb->Owner().SetForward(Flat(player->Position() - nb->Owner().Position()));
  if (likeDataTarget().relation == Relation::OTHERS) {
    nb->Say("馴れ馴れしく呼ばないで", "Don't call me familiar");
    return Notify("友達でないとできない", "You can only do it with your friends");
  }
  nb->Record().nickname = nicknameText->Value();
  nb->Say("ありがとう！", "Thank you");
  Notify("ニックネームをつけた", "I gave a nickname");
}

void TalkManager::HoldHand() {
  if (!FindPartner()) return;
  // Relies on the order of the Relation values: anything from FRIEND upwards will do.
  if (likeDataTarget().relation < Relation::FRIEND) {
    nb->Resume();
    nb->Say("触らないで！", "Do not touch!");
    return Notify("友達以上でないとできない", "I can't do it unless I'm more than a friend");
  }
  StartRoutine(actionHandler->HoldHand());
  MissionData::Accomplish(Mission::kHoldHands);
}

void TalkManager::NpcStatus() {
  if (!FindPartner()) return;
  const auto hud = Manager<UIManager>();
  hud->talkPanel->SetActive(false);
  hud->actionText->Owner().SetActive(false);
  hud->statusText->Owner().SetActive(true);
  hud->statusText->text = nb->npcManager->OnStatus(playerManager->playerData->pid);
}

void TalkManager::SNS() {
  if (!FindPartner()) return;
  NpcData& partner = nb->Record();
  // Returns before EndTalk, so the conversation stays open, whereas a refusal and a new exchange
  // both close it.
  if (partner.sns) return Notify("既に交換している", "Have already exchanged");
  if (likeDataTarget().relation == Relation::OTHERS) {
    nb->Say("もう少し仲良くなったらね", "I'm sorry");
    actionHandler->Say("断られた ToT", "Refused ToT");
  } else {
    partner.sns = true;
    actionHandler->Say("ありがとう!", "Thank you!");
    nb->Say("よろしくね！", "Thank you!");
    Notify(partner.name + "とSNS交換をした！", "I exchanged SNS with " + partner.nameEng);
    MissionData::Accomplish(Mission::kExchangeSns);
  }
  EndTalk();
  nb->Resume();
}

void TalkManager::TalkClose() {
  // EndTalk needs `actionHandler`, and the panel may be closed before any command has looked it
  // up.
  GetPlayer();
  EndTalk();
}

void TalkManager::GetPlayer() {
  // The lookup is kept between commands and repeated only when the player reference has become
  // empty.
  if (player) return;
  player = Object::FindWithTag("Player");
  actionHandler = player->Get<ActionHandler>();
  playerManager = player->Get<PlayerManager>();
}

bool TalkManager::FindPartner() {
  GetPlayer();
  // `nb` ends up null when the player has no target or the target isn't an NPC, and the commands
  // then do nothing.
  nb = actionHandler->target ? actionHandler->target->Get<NpcBehaviour>() : nullptr;
  return static_cast<bool>(nb);
}

// The player's feeling for the NPC, with likeDataTarget as the opposite. NpcTell uses the names
// the other way round: there likeData is the NPC's feeling.
LikeData& TalkManager::likeData() const {
  return playerManager->playerData->LikeFor(nb->Record().pid);
}

LikeData& TalkManager::likeDataTarget() const {
  return nb->Record().LikeFor(playerManager->playerData->pid);
}

void TalkManager::ChangeBothLikes(float amount) {
  ChangeLike(likeData(), amount);
  ChangeLike(likeDataTarget(), amount);
}

bool TalkManager::TooNoisy() {
  // Callers raise the counter after this test: at 5 the talk goes ahead and makes it 6, and at 6
  // it is refused.
  if (actionHandler->talkInterval <= kMostFlatteryInARow) return false;
  nb->Say("うるさい", "noisy");
  actionHandler->StartTalkWaltCor();
  EndTalk();
  return true;
}

void TalkManager::InitTalk() {
  // NpcTalk turns to face `target` every frame, so it is set before the mode begins.
  nb->target = player;
  nb->BehaviourUpdate(ActionMode::TALK, BehaviourMode::DEFAULT);
}

void TalkManager::Exchange(NpcTalk::TalkType type, const TalkList::Phrases& phrases) {
  const auto [phrase, reply] = DictionaryExt::RandomAt(phrases);
  actionHandler->operationText->SetText(phrase);
  // Has to happen in the same frame as InitTalk, since NpcTalk waits just one frame before it
  // reads both fields.
  nb->npcTalk->talkType = type;
  nb->npcTalk->reply = reply;
  EndTalk();
  MissionData::Accomplish(Mission::kTalk);
}

void TalkManager::PopUp(const std::string& label) {
  // `talkPoint` must be set beforehand. It stays positive even for a loss, as the sign is part of
  // the label.
  UpMoveText::SpawnAt(player->Position()).msg.push_back(label + FloatText(talkPoint));
}

void TalkManager::EndTalk() { actionHandler->UpdateActionMode(ActionManager::ActionMode::IDLE); }
