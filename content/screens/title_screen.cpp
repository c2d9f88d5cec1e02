/*
 * Builds the title screen's tree of objects and binds its buttons to the components that do the
 * work. BuildTitleScreen lays the decoration straight on the screen and the controls in a safe
 * area. It passes the Continue button on to the slot choice, so that button has to be built first.
 * The slot selection and the slot panels share this button and one label for the chosen slot.
 */
#include "content/screens/title_screen.h"

#include "content/screens/adverts.h"
#include "content/screens/links.h"
#include "content/screens/loading_screen.h"
#include "content/screens/save_window.h"
#include "content/screens/settings_screen.h"
#include "content/screens/title_art.h"
#include "foundation/loading/loading_chain.h"
#include "foundation/loading/scene_change.h"
#include "foundation/text/ui_text_localizer.h"
#include "interface/adverts/title_buttons.h"
#include "interface/hud/ui_manager.h"
#include "interface/screen/screen_fitting.h"
#include "interface/slots/slot_panels.h"
#include "platform/core/random.h"

using namespace theme;

namespace {

/// Drifts down across the screen, again and again.
class FallingPetal : public Component {
 public:
  Vec2 start;       // as shares of the screen
  float speed = 0;  // screens per second

  // Keeps no state between frames: position and angle follow from the clock, so a long frame only
  // makes the petal skip ahead.
  void OnFrame() override {
    const float fallen = Time::Now() * speed;
    const float sway = std::sin(fallen * 14 + start.x * 40);
    Widget& widget = *Get<Widget>();
    // A span of 1.1 less 0.05 runs from -0.05 to 1.05, so a petal jumps back only while outside
    // the screen. With start.y at 0.5 and 0.6 fallen, -0.1 wraps to 1.0 and the petal is at 0.95,
    // near the top.
    widget.anchorMin = widget.anchorMax =
        Vec2(Wrap(start.x + fallen * 0.4f + sway * 0.015f, 1.1f), Wrap(start.y - fallen, 1.1f)) -
        0.05f;
    Get<Image>()->angle = fallen * 500 + start.y * 360 + sway * 30;
  }
};

void AddPetals(Object& screen) {
  const auto sprite = Petal();
  RandomSource random(3);
  for (int i = 0; i < 22; ++i) {
    const float size = random.Between(8.0f, 16.0f);
    const Color color = Lerp(kWhite, kAccent, random.Between(0.2f, 0.45f));
    Image& image = AddPicture(screen, "Petal", At(kCenter, {}, Vec2(size)), sprite, color);
    FallingPetal& petal = image.Owner().Add<FallingPetal>();
    petal.start = {random.Between(0.0f, 1.1f), random.Between(0.0f, 1.1f)};
    // Larger petals fall faster, as if nearer: size 8 gives 0.056 screens a second, and size 16
    // gives 0.112, about ten seconds for a full round.
    petal.speed = size * 0.007f;
  }
}

Button& AddMenuButton(Object& parent, const Words& words, Icon icon, Tone tone = Tone::kPlain) {
  Button& button = AddButton(parent, words.english, words, {}, tone);
  AddIcon(button, SpriteOf(icon)).color = tone == Tone::kAccent ? kWhite : kAccent;
  Text& caption = CaptionOf(button);
  caption.fontSize = tone == Tone::kAccent ? 19 : 15;
  caption.Owner().Add<UiTextLocalizer>().englishText = words.english;
  return button;
}

// The press goes to a KorvoAds on a separate gate object. `press` picks which of its handlers
// runs, which is what tells a new game from a continued one.
Button& AddStartButton(Object& row, const Words& words, Icon icon, const Words& question,
                       void (KorvoAds::*press)()) {
  Button& button = AddMenuButton(row, words, icon, Tone::kAccent);
  // The gate must keep polling its question, so it cannot sit on a button that may be hidden.
  Object& gate = Object::Create(words.english + " Gate");
  AddSceneChange(gate, kLoadingScene);
  KorvoAds& advert = gate.Add<KorvoAds>();
  advert.messageJpn = question.japanese;
  advert.messageEng = question.english;
  button.onClick.Bind(advert, press);
  return button;
}

void AddSlotChoice(Object& menu, Button& load) {
  Button& open = AddMenuButton(menu, {"スロット", "Slots"}, Icon::kSlots);
  open.Owner().SetName("SelectDataManager");
  SelectDataManager& selection = open.Owner().Add<SelectDataManager>();
  selection.loadButton = load.Owner();
  // Hangs from 19 to 3 units below the button's lower edge. The slot panels are given this same
  // label, and its text decides which slot is lit.
  selection.selectSlotNum = AddNotice(open.Owner(), "Chosen", "", BottomBand(-19, 16), 11);
  selection.selectSlotNum->platePadding = {9, 1};

  const Window window =
      AddWindow("SlotWindow", {"スロット", "Slots"}, Icon::kSlots, kSlotWindowSize);
  DataWindow& slots = open.Owner().Add<DataWindow>();
  slots.selectPanel = window.root;
  open.onClick.Bind(slots, &DataWindow::OpenSelectPanel);
  window.close.onClick.Bind(slots, &DataWindow::CloseSelectPanel);

  for (int slot = 0; slot < GameDataManager::kSlotCount; ++slot) {
    Button& button = AddSlotButton(window.panel, "DataSlot", slot);
    DataSlot& panel = button.Owner().Add<DataSlot>();
    panel.slot = slot;
    panel.saveData = CaptionOf(button);
    panel.selectSlotNum = selection.selectSlotNum;
    panel.loadButton = load.Owner();
    button.onClick.Bind(panel, &DataSlot::SelectSlot);
    // Compares only the end of the label with the slot number, so slot numbers must stay single
    // digits: with 11 chosen, slot 1 would light up too. An empty label lights none.
    button.Owner().Add<LitWhile>().lit = [label = selection.selectSlotNum, slot] {
      return label->text.ends_with(std::to_string(slot));
    };
  }
  AddText(window.panel, "Hint",
          {"つづきから遊ぶスロットを選んでください", "Choose the game that Continue picks up."},
          BottomBand(10, 24), {13, kSoftInk});
}

void AddAboutWindow(Button& open) {
  const Window window =
      AddWindow("About", {"あそびかた", "How to play"}, Icon::kBlossom, {560, 370});
  // The keys are the ones on the buttons' key caps.
  const std::pair<Words, Words> controls[] = {
      {{"移動", "Move"}, {"スティック / W A S D / 矢印キー", "Stick, W A S D or the arrow keys"}},
      {{"見回す", "Look"}, {"画面をドラッグ", "Drag anywhere"}},
      {{"調べる・話す", "Act, talk"}, "Action (E), Talk (T)"},
      {{"ジャンプ", "Jump"}, "Y (Space)"},
      {{"攻撃", "Attack"},
       {"X (F)　設定の「キック」をありにしたとき", "X (F), once Kick is ON in the settings"}},
      {{"しゃがむ・飛ぶ", "Crouch, fly"}, "A (C), B (Shift)"},
      {{"持ちもの替え", "Change weapon"}, {"こぶしのボタン R1 (Q)", "The fist button, R1 (Q)"}},
      {{"もどる", "Back"}, "Esc"}};
  // Eight rows at a step of 30 start at 62 and end at 299. The links row takes 314 to 356 of the
  // window's 370, so a ninth row, from 302 to 329, would run into it.
  float top = 62;
  for (const auto& [what, how] : controls) {
    Object& row = AddPlate(window.panel, "Row", TopBand(top, 27, 14), kWell, 9).Owner();
    AddText(row, "What", what, Inside(12, 0, 280, 0), {14, kAccent.Shaded(0.85f), kLeftSide, true});
    AddText(row, "How", how, Inside(180, 0, 8, 0), {.align = kLeftSide});
    top += 30;
  }

  // One component serves three buttons: it holds both the page and the window, so opening, closing
  // and the home page are all bound to it.
  OpenUrl& link = open.Owner().Add<OpenUrl>();
  link.url = links::kHomePage;
  link.subwindow = window.root;
  open.onClick.Bind(link, &OpenUrl::OnSubWindow);
  window.close.onClick.Bind(link, &OpenUrl::OnSubWindowClose);

  Object& row = AddRow(window.panel, "Links", 14, {170, 42});
  AddMenuButton(row, {"ホームページ", "Home page"}, Icon::kLink)
      .onClick.Bind(link, &OpenUrl::OnButton);
  Button& review = AddMenuButton(row, {"レビュー", "Review"}, Icon::kStar);
  review.onClick.Bind(review.Owner().Add<ReviewManager>(), &ReviewManager::Request);
}

}  // namespace

void BuildTitleScreen(Object& manager) {
  BuildAdsManager();
  Object& screen = AddScreen("TitleScreen", Order::kHud);
  screen.Add<CanvasScaler>().match = 0.5f;
  screen.Add<AspectSetting>();
  // The sprite is only 2 by 64 pixels, so it must give up its proportions to fill the band. Being
  // white, it takes on the ink tint and darkens the ground behind the menu.
  AddPicture(screen, "Haze", BottomBand(0, 190), Haze(), kInk.WithAlpha(0.45f)).keepsAspect = false;
  AddPetals(screen);
  AddPicture(screen, "Logo", At({0.5f, 0.72f}, {}, {440, 174}), Logo());

  Object& safe = AddGroup(screen, "SafeArea");
  safe.Add<SafeAreaAdjuster>();
  Object& start = AddRow(safe, "Start", 96, {190, 54});
  AddStartButton(
      start, {"はじめから", "New Game"}, Icon::kPlay,
      {"広告のあと、新しいゲームをはじめますか？", "Start a new game after a short advert?"},
      &KorvoAds::OnAdTry);
  Button& load = AddStartButton(
      start, {"つづきから", "Continue"}, Icon::kFlag,
      {"広告のあと、つづきから遊びますか？", "Continue your game after a short advert?"},
      &KorvoAds::OnAdTryContinue);
  // Hides the button alone: its gate is an object of its own and stays active.
  load.Owner().SetActive(false);

  // The row ends at 86, ten units under the start row at 96, and the 42 below it leave room for
  // the slot notice.
  Object& menu = AddRow(safe, "Menu", 42, {123, 44});
  AddSlotChoice(menu, load);
  Button& avatar = AddMenuButton(menu, {"アバター", "Avatar"}, Icon::kShirt);
  avatar.onClick.Bind(AddSceneChange(avatar.Owner(), kAvatarScene), &SceneChange::OnButton);
  // Has to be added before the settings and their button, which both take it.
  UIManager& ui = manager.Add<UIManager>();
  BuildTitleSettings(ui);
  AddMenuButton(menu, {"設定", "Settings"}, Icon::kGear).onClick.Bind(ui, &UIManager::OnSetupUI);

  Button& about = AddButton(safe, "About", {"あそびかた", "How to play"},
                            At(kBottomRight, {10, 10}, {124, 40}), Tone::kGlass);
  AddIcon(about, SpriteOf(Icon::kBlossom));
  AddAboutWindow(about);
  AddText(safe, "Version", "", At(kBottomLeft, {12, 8}, {130, 20}), {12, kWhite, kLeftSide})
      .Owner()
      .Add<Version>();
}
