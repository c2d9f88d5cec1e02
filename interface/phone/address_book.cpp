/*
 * Builds the phone's contact list and carries out its calls and nicknames. Opening the list copies
 * a cell for each person whose number is known. Such a contact finds its NPC again by pid and
 * orders it to follow directly, while a fixed cell uses an index into the population list and goes
 * through the player's own order.
 */
#include "interface/phone/address_book.h"

#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/records/npc_data.h"
#include "foundation/text/text_localizer.h"
#include "interface/hud/ui_manager.h"
#include "npc/population/person_manager.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "player/actions/action_handler.h"

namespace {

/// A copy, since a call may do anything.
std::vector<Ref<NpcBehaviour>> Townspeople() { return Manager<PersonManager>()->npcBehaviour; }

// An index outside the list gives null, so callers test the result before using it.
Ref<NpcBehaviour> NpcAt(int index) {
  const auto& npcs = Manager<PersonManager>()->npcBehaviour;
  return index >= 0 && index < std::ssize(npcs) ? npcs[index] : nullptr;
}

// Tested from left to right, so a null reference stops at the first condition.
bool Answers(const Ref<NpcBehaviour>& npc) {
  return npc && npc->Owner().Active() && npc->Owner().HasTag("NPC") && npc->Record().sns;
}

void Summon(NpcBehaviour& npc) {
  npc.BehaviourUpdate(BehaviourMotor::ActionMode::IDLE, BehaviourMotor::BehaviourMode::FOLLOW);
}

}  // namespace

void OpenAddress::OnEnabled() {
  for (const Ref<NpcBehaviour>& npc : Townspeople()) {
    if (!npc) continue;
    NpcData& person = npc->Record();
    // The saved record can only add a number: a contact that is already known stays known.
    if (const auto saved = NpcData::Find(person.pid); saved && saved->sns) person.sns = true;
    if (!person.sns) continue;
    PhoneCall& contact = *cell->CopyUnder(*content).Get<PhoneCall>();
    contact.pid = person.pid;
    contact.itemName->text = person.NumberedName();
  }
}

void OpenAddress::OnDisabled() {
  for (Object* contact : content->Children()) Destroy(contact);
}

void PhoneCall::Call() {
  for (const Ref<NpcBehaviour>& npc : Townspeople()) {
    if (!Answers(npc) || npc->Record().pid != pid) continue;
    Manager<UIManager>()->AddMsg(npc->Record().LocalName() +
                                 TextLocalizer::textSet("を呼んだ", " Contacted"));
    // The first match ends the search, so a press summons one person at most. If nobody answers,
    // no message appears.
    return Summon(*npc);
  }
}

void PhoneCall::AllCall() {
  bool anyone = false;
  for (const Ref<NpcBehaviour>& npc : Townspeople()) {
    if (!Answers(npc)) continue;
    Summon(*npc);
    anyone = true;
  }
  Manager<UIManager>()->AddMsg(
      anyone ? TextLocalizer::textSet("全員に連絡をした", "Contacted everyone")
             : TextLocalizer::textSet("連絡先が無かった", "I had no contact"));
}

void ItemCell::Call() {
  const std::string& label = itemName->text;
  std::vector<std::string>& notices = Manager<UIManager>()->msg;
  const Ref<NpcBehaviour> npc = NpcAt(id);
  if (!npc) {
    return notices.push_back(
        TextLocalizer::textSet(label + "に届かなかった", "The voice didn't reach"));
  }
  notices.push_back(label + TextLocalizer::textSet("を呼んだ", " to Call"));
  const auto player = Player<ActionHandler>();
  // OrderFollow takes no argument, so the target has to be set before it.
  player->target = npc->Owner();
  player->OrderFollow();
}

void ChangeNickname::GiveNickname() {
  const Ref<NpcBehaviour> npc = NpcAt(itemCell->id);
  // An empty field keeps the old nickname, and nothing is saved.
  if (!npc || nicknameText->Value().empty()) return;
  npc->Record().nickname = nicknameText->Value();
  MainObject::gameManager->SendUp("OnSave");
}
