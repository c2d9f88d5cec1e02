/*
 * Builds the two panels for dealing with townspeople: the talk card and the phone window. On the
 * talk card each button calls a TalkManager method, and a second page, hidden at first, lists what
 * can be given away. The phone window pairs an address book, whose entries are made from a
 * template button, with a speed dial for one fixed person. DialByPid keeps that dial pointed at
 * the right entry of PersonManager's list, which fills up while the town runs.
 */
#include "content/screens/talk_panel.h"

#include "content/cast/roster.h"
#include "content/editor/part_pictures.h"
#include "content/screens/item_tiles.h"
#include "foundation/loading/main_object.h"
#include "foundation/records/npc_data.h"
#include "interface/hud/ui_manager.h"
#include "interface/items/inventory_cell.h"
#include "interface/phone/address_book.h"
#include "npc/population/person_manager.h"
#include "npc/talk/talk_manager.h"

namespace {

using namespace theme;

constexpr float kEdge = 10;
constexpr float kRow = 40;

struct Command {
  const char* japanese;
  const char* english;
  void (TalkManager::*carryOut)();
};

// The order here is the order in the grid. The English text serves as both caption and object
// name, so it has to stay unique.
constexpr Command kCommands[] = {
    {"ほめる", "Praise", &TalkManager::Praise},
    {"はげます", "Encourage", &TalkManager::Encourage},
    {"悪口を言う", "Abuse", &TalkManager::Abuse},
    {"プレゼント", "Present", &TalkManager::Present},
    {"SNS交換", "Swap SNS", &TalkManager::SNS},
    {"お金を借りる", "Borrow", &TalkManager::Robbed},
    {"手をつなぐ", "Hold Hands", &TalkManager::HoldHand},
    {"告白する", "Ask Out", &TalkManager::Tell},
    {"キス", "Kiss", &TalkManager::Kiss},
    {"ステータス", "Status", &TalkManager::NpcStatus},
};

/// A field and its button, side by side along the bottom of `parent`.
std::pair<InputField&, Button&> AddNicknameRow(Object& parent, float margin) {
  // The field stops 80 units short of the right edge: the button's 74 and a gap of 6.
  constexpr float kButtonWidth = 74;
  Object& row = AddGroup(parent, "Nickname", BottomBand(margin, kRow, margin));
  return {AddInputField(row, "NicknameField", {"ニックネーム", "Nickname"},
                        Inside(0, 0, kButtonWidth + 6, 0)),
          AddButton(row, "GiveNickname", {"つける", "Give"},
                    At(kRightSide, {}, {kButtonWidth, kRow}), Tone::kAccent)};
}

void AddCommands(Object& page, TalkManager& talk) {
  // The bottom 50 units stay free for the nickname row, which stands 10 above the edge and is 40
  // high.
  Object& grid = AddGrid(page, "Commands", Inside(kEdge, 0, kEdge, kRow + kEdge), {100, kRow - 2});
  for (const Command& command : kCommands) {
    AddButton(grid, command.english, {command.japanese, command.english})
        .onClick.Bind(talk, command.carryOut);
  }
  // The pair holds references, so `field` and `give` are the objects in the row and not copies;
  // the const is on the pair alone.
  const auto [field, give] = AddNicknameRow(page, kEdge);
  talk.nicknameText = field;
  give.onClick.Bind(talk, &TalkManager::GiveNickname);
}

void AddPresents(Object& page) {
  AddText(page, "Question", {"何をあげる？", "What will you give?"}, TopBand(0, 22, kEdge + 2),
          {13, kSoftInk, kLeftSide});
  // Only consumables are offered, and a tap on one goes to InventoryCell::OnPresent. The two lines
  // of text are for a player who has none.
  AddOwnedItems(
      page, Inside(kEdge, 26, 4, kEdge),
      {ItemData::ItemCategory::CONSUMABLE,
       &InventoryCell::OnPresent,
       {"あげる物がない\n商店街で買えます", "You have nothing to give.\nTry the shopping street."},
       {104, 74}});
}

void AddContacts(Object& page) {
  AddText(page, "Hint", {"SNSを交換した人を呼び出せます", "Call anyone you have swapped SNS with."},
          TopBand(0, 22), {12, kSoftInk, kLeftSide});
  Object& list = AddGridList(page, "Contacts", Inside(0, 26, 0, kRow + 8), {150, kRow});

  // The button is a pattern for the entries, not an entry. It lies on an inactive shelf, so it
  // stays out of sight, and OpenAddress below gets it as `cell` together with the list to fill.
  Button& button = AddButton(AddTemplateShelf(page), "Contact", "");
  auto& contact = button.Owner().Add<PhoneCall>();
  contact.itemName = CaptionOf(button);
  button.onClick.Bind(contact, &PhoneCall::Call);

  auto& book = list.Add<OpenAddress>();
  book.content = list;
  book.cell = button.Owner();

  Button& everyone = AddButton(page, "AllCall", {"全員を呼ぶ", "Call Everyone"},
                               BottomBand(0, kRow), Tone::kAccent);
  // This PhoneCall stands for nobody in particular, so unlike the template's it gets no itemName.
  everyone.onClick.Bind(everyone.Owner().Add<PhoneCall>(), &PhoneCall::AllCall);
}

/// Points a person cell at somebody by pid. Who comes to town is up to the settings, and they
/// come one by one, so their place in the order of arrival is known only once they are here.
class DialByPid : public Component {
 public:
  int pid = 0;
  Ref<ItemCell> cell;

  // A cell's id is an index into npcBehaviour, not a pid. If the wanted person is third in the
  // list, the id becomes 2; until somebody with that pid is there, it is -1. Empty entries are
  // passed over but still count towards the index. Searching on every frame keeps the id right
  // when the list changes.
  void OnFrame() override {
    const auto& arrived = Manager<PersonManager>()->npcBehaviour;
    const auto found = std::ranges::find_if(
        arrived, [&](const Ref<NpcBehaviour>& npc) { return npc && npc->Record().pid == pid; });
    cell->id = found == arrived.end() ? kNobody : static_cast<int>(found - arrived.begin());
  }

 private:
  static constexpr int kNobody = -1;
};

/// The class representative picks up for anybody.
void AddSpeedDial(Object& page) {
  // front() needs at least one student in the roster.
  const cast::Person& representative = cast::Students().front().person;
  Image& portrait = AddPicture(page, "Portrait", At(kTop, {0, 14}, {72, 72}), nullptr);
  // Being disabled doubles as the mark that the portrait has not been drawn yet.
  portrait.SetEnabled(false);
  // Drawn when first wanted, rather than with the rest of the town.
  WhenShown(page).Bind(portrait, [representative](Image& picture) {
    // The page may be shown many times, and this keeps the drawing to the first. The lambda has
    // its own copy of the person, so it doesn't lean on this function's locals.
    if (picture.Enabled()) return;
    picture.sprite = HeadPicture(cast::CharaTypeOf(representative.model), representative.hairstyle,
                                 Color::Hex(representative.hairColor), representative.eyes);
    picture.SetEnabled(true);
  });
  AddText(page, "Role", {"クラス委員", "Class representative"}, TopBand(88, 20, kEdge),
          {12, kSoftInk});
  auto& cell = page.Add<ItemCell>();
  auto& dial = page.Add<DialByPid>();
  // The portrait and the name come from the front of the roster, but the call goes by this pid, so
  // both must mean the same student.
  dial.pid = cast::kFirstStudent;
  dial.cell = cell;
  cell.itemName = AddText(page, "Name", {representative.name, representative.nameEng},
                          TopBand(108, 26, kEdge), {16, kInk, kCenter, true});
  // The button stands 60 up, which clears the nickname row (10 to 50) by 10.
  AddButton(page, "SpeedDial", {"呼び出す", "Speed Dial"},
            BottomBand(kRow + 2 * kEdge, kRow, kEdge))
      .onClick.Bind(cell, &ItemCell::Call);

  const auto [field, give] = AddNicknameRow(page, kEdge);
  auto& nickname = page.Add<ChangeNickname>();
  nickname.nicknameText = field;
  nickname.itemCell = cell;
  give.onClick.Bind(nickname, &ChangeNickname::GiveNickname);
}

}  // namespace

// The handler sits on the HUD's own object, not on the card, so hiding the card doesn't switch it
// off.
void AddTalkPanel(UIManager& hud) {
  auto& talk = hud.Owner().Add<TalkHandler>();
  // It lies over the stick, which rests during a talk, and leaves both speakers in view.
  Object& card =
      AddCard(AddScreen("Talk", Order::kPanel), "TalkCard", At(kBottomLeft, {10, 10}, {256, 326}));
  card.SetActive(false);
  hud.talkPanel = card;
  hud.talkText = AddText(card, "Name", "", At(kTopLeft, {kEdge + 2, 8}, {136, kRow}),
                         {16, kInk, kLeftSide, true});
  AddCloseButton(card, At(kTopRight, {kEdge, 8}, {92, 37}))
      .onClick.Bind(talk, &TalkManager::TalkClose);

  // Both pages fill the same space under the name and Close, so only one should be active at a
  // time. The commands come first.
  const Place page = Inside(0, 54, 0, 0);
  AddCommands(AddGroup(card, "TalkPanel", page), talk);
  Object& presents = AddGroup(card, "PresentPanel", page);
  presents.SetActive(false);
  AddPresents(presents);
}

void AddPhonePanel(UIManager& hud) {
  constexpr float kDialWidth = 210;
  const Window phone = AddWindow("PhonePanel", {"電話", "Phone"}, Icon::kPhone);
  phone.close.onClick.Bind(hud, &UIManager::CloseUI);
  KeepClearOfTopBar(phone);
  hud.phonePanel = phone.root;

  Object& body = AddGroup(phone.panel, "Body", Body());
  // The address book leaves 222 on the right: the dial's 210 and a gap of 12.
  AddContacts(AddGroup(body, "AddressBook", Inside(0, 0, kDialWidth + 12, 0)));
  const Place right{
      .anchorMin = {1, 0}, .anchorMax = {1, 1}, .pivot = kRightSide, .size = {kDialWidth, 0}};
  AddSpeedDial(AddPlate(body, "SpeedDial", right, kWell).Owner());
}
