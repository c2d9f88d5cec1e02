/*
 * Runs a conversation with the NPC in the handler's target, from opening the menu to the choice
 * made in it. TalkIdle puts both sides into their talking modes and shows the menu; the
 * ActionTalkGet methods then answer its entries, switching HUD pages through ShowPage. TalkAction
 * stands apart from the menu and serves fortune tellers and shops. Dakko hands the NPC over to the
 * handler's dakko, which also blocks a second pick-up.
 */
#include "player/actions/talk_actions.h"

#include "combat/body/ragdoll_manager.h"
#include "foundation/loading/main_object.h"
#include "foundation/records/player_data.h"
#include "foundation/records/setup_data.h"
#include "foundation/text/text_localizer.h"
#include "interface/hud/ui_manager.h"
#include "interface/labels/operation_text.h"
#include "interface/shop/shop_manager.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/population/npc_manager.h"
#include "npc/talk/talk_list.h"
#include "npc/talk/talk_manager.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "player/actions/action_handler.h"
#include "player/actions/carry_handler.h"
#include "player/actions/prompt.h"
#include "player/items/pick_up_handler.h"
#include "player/stats/status_manager.h"

namespace {

using NpcMode = BehaviourMotor::ActionMode;
using NpcAttitude = BehaviourMotor::BehaviourMode;

// Needs a selected target that has an NpcBehaviour; neither is checked here.
NpcBehaviour& PartnerOf(const ActionHandler& player) { return *player.target->Get<NpcBehaviour>(); }

std::string DisplayName(const NpcData& person) {
  // An empty nickname falls back to the local name even with the setting on, so the title is not
  // left blank.
  const bool byNickname = SetupData::setupData.nickname && !person.nickname.empty();
  return byNickname ? person.nickname : person.LocalName();
}

bool LovesPlayer(const NpcData& person) {
  // Looks at the NPC's feelings for the player, not the reverse. Without an entry for the player's
  // id the answer is no.
  const auto feeling = std::ranges::find(person.likeData, PlayerData::id, &LikeData::pid);
  return feeling != person.likeData.end() && (*feeling)->relation == LikeData::Relation::LOVER;
}

enum class TalkPage { kNone, kMenu, kCommands, kStatus };

/// Shows one page of a talk on the HUD, and hides the others.
UIManager& ShowPage(TalkPage page) {
  // Each panel is switched by its own comparison, so at most one is on, and kNone turns off all
  // three. It dereferences the HUD, which therefore has to exist during a talk.
  UIManager& hud = *Manager<UIManager>();
  hud.actionText->Owner().SetActive(page == TalkPage::kMenu);
  hud.talkPanel->SetActive(page == TalkPage::kCommands);
  hud.statusText->Owner().SetActive(page == TalkPage::kStatus);
  return hud;
}

}  // namespace

void ActionTalkIdle::TalkIdle(ActionHandler& actionHandler) {
  actionHandler.UpdateActionMode(ActionManager::ActionMode::TALK);
  NpcBehaviour& npc = PartnerOf(actionHandler);
  const NpcData& person = *npc.npcManager->npcData;
  ShowPage(TalkPage::kMenu).actionText->text =
      fmt::format("#{} {}\n", person.pid, DisplayName(person)) +
      TextLocalizer::textSet("(X)会話 (Y)ついて来て\n(A)抱っこ (B)バイバイ\n(Talk)キャンセル\n",
                             "(X)Talk (Y)Follow Me\n(A)Carry (B)ByeBye\n(Talk)Cancel");
  HidePrompt();
  npc.BehaviourUpdate(NpcMode::TALKIDLE, NpcAttitude::DEFAULT);
  if (LovesPlayer(person)) actionHandler.particle.at(0)->SetActive(true);
}

void ActionTalkIdle::TalkAction(ActionHandler& actionHandler) {
  if (const Ref<Omikuji> teller = actionHandler.target->Get<Omikuji>()) {
    // Exactly 100 is enough. The refusal spells out the amount in its text, so that has to change
    // together with kFortuneFee.
    if (StatusManager::money.Value() < kFortuneFee) {
      return AnnounceNotEnoughMoney(" (100G)", " (100G)");
    }
    actionHandler.operationText->SetText(teller->OmikujiMain());
    StatusManager::Pay(kFortuneFee);
  }
  if (const Ref<ShopManager> shop = actionHandler.target->Get<ShopManager>()) shop->ItemListOpen();
}

void ActionTalkGet::Talk(ActionHandler& actionHandler) {
  NpcBehaviour& npc = PartnerOf(actionHandler);
  actionHandler.Say("むにゃむにゃ", "Mumble Mumble");
  npc.Say("ごにょごにょ", "Mumble Mumble");

  UIManager& hud = ShowPage(TalkPage::kCommands);
  // ShowPage switches only the enclosing panel. Its two children keep their own state, so the talk
  // half is chosen again each time.
  hud.talkPanel->Child("TalkPanel")->SetActive(true);
  hud.talkPanel->Child("PresentPanel")->SetActive(false);
  hud.talkText->text = DisplayName(*npc.npcManager->npcData);
  // Clears the input so that a name typed for one NPC is not offered for the next.
  actionHandler.talkManager->nicknameText->SetValue("");
}

void ActionTalkGet::TalkCome(ActionHandler& actionHandler) {
  actionHandler.Say("付いてきて", "Follow Me");
  actionHandler.OrderFollow();
  ShowPage(TalkPage::kNone);
}

void ActionTalkGet::ByeBye(ActionHandler& actionHandler) {
  actionHandler.OrderKill();
  actionHandler.Say("バイバイ", "ByeBye");
  ShowPage(TalkPage::kNone);
  actionHandler.Pose("IsBye");
}

void ActionTalkGet::NpcStatus(ActionHandler& actionHandler) {
  // The right side of the assignment is evaluated first, so the status text is ready before the
  // page appears.
  ShowPage(TalkPage::kStatus).statusText->text =
      PartnerOf(actionHandler).npcManager->OnStatus(PlayerData::id);
}

void ActionTalkGet::Dakko(ActionHandler& actionHandler) {
  if (actionHandler.dakko) return;
  Object& npc = *actionHandler.target;
  actionHandler.operationText->Owner().SetActive(false);
  PartnerOf(actionHandler).BehaviourUpdate(NpcMode::GETON, NpcAttitude::FOLLOW);
  actionHandler.dakko = npc;
  npc.Get<RagdollManager>()->OnPappet(true);
  // Attaching comes before the CarryHandler call, whose pose is local to the parent. The player's
  // character type is passed because the offsets in the arms depend on the carrier.
  npc.SetParent(actionHandler.Get<PickUpHandler>()->spine);
  npc.Get<CarryHandler>()->Dakko(actionHandler.Get<NetworkPlayer>()->charaType);

  const ItemData::MotionType motion = actionHandler.kTpi->motionSelectedValue.Value();
  // With any other motion type selected, the carrying pose is not requested, though the NPC is
  // still attached.
  if (motion == ItemData::MotionType::DEFAULT || motion == ItemData::MotionType::EMPTY_HANDS) {
    actionHandler.CarryPose("IsDakko");
  }
}
