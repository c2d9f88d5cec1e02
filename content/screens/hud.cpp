/*
 * Builds the screens of play and stores their parts in UIManager. BuildHud goes from the touch pad
 * and the main panel to the windows that lie over them, and later steps read panels stored by
 * earlier ones. Two small components keep the layers apart: StandIn switches the play canvases off
 * under a covering screen, and ClearOfGauges lifts the news line over gauges. MenuButton and
 * KeepMessagesAbove need the finished HUD, while the write-failure line does without one.
 */
#include "content/screens/hud.h"

#include "content/screens/adverts.h"
#include "content/screens/loading_screen.h"
#include "content/screens/save_window.h"
#include "content/screens/settings_screen.h"
#include "content/screens/touch_pad.h"
#include "foundation/clock/time_manager.h"
#include "foundation/debug/fps_measure.h"
#include "foundation/loading/scene_change.h"
#include "interface/adverts/monetization.h"
#include "interface/hud/ui_manager.h"
#include "interface/hud/write_failure_notice.h"
#include "interface/screen/screen_fitting.h"
#include "interface/screen/screenshots.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/ui/world_canvases.h"

using namespace theme;

namespace {

// Used both by TickerPlace and as the rest height of ClearOfGauges, so that the line returns to
// where it was placed once no gauges show.
constexpr float kTickerFoot = 12;

/// Under the status card, clear of the stick.
const Place kLeftColumn = At(kTopLeft, {22, 98}, {230, 185});

/// Takes the place of other canvases for as long as its object is shown.
class StandIn : public Component {
 public:
  std::vector<Ref<Canvas>> hidden;

  void OnAfterFrame() override { Show(false); }  // again and again: another may have just left
  void OnDisabled() override { Show(true); }

 private:
  void Show(bool shown) {
    for (const Ref<Canvas>& canvas : hidden) canvas->SetEnabled(shown);
  }
};

// The main panel lies inside its canvas, so the search goes up through its parents, while the
// control panel carries its own. Both panels must be set in the UIManager before this is called.
std::vector<Ref<Canvas>> PlayCanvases(const UIManager& hud) {
  return {hud.mainPanel->GetInParents<Canvas>(), hud.controlPanel->Get<Canvas>()};
}

/// Keeps a text at the foot of the screen clear of whatever gauges are showing there.
class ClearOfGauges : public Component {
 public:
  struct Gauges {
    Ref<Object> screen;
    float top;
  };
  std::vector<Gauges> gauges;
  float rest = 0;  // above the bottom edge, with nothing under it
  float gap = 8;

  void OnAfterFrame() override {
    // The highest showing gauge decides. With a rest of 12 and a gap of 8, a gauge of height 60
    // puts the text at max(12, 68) = 68; once it is hidden the text drops back to 12. Worked out
    // anew each frame, so nobody has to report a change.
    float bottom = rest;
    for (const auto& [screen, top] : gauges) {
      if (screen && screen->Active()) bottom = std::max(bottom, top + gap);
    }
    Get<Widget>()->position.y = bottom;
  }
};

// Turns off the text alone. Its object stays active, so other components on it, such as
// ClearOfGauges or WriteFailureNotice, can go on working while nothing is shown. Whoever shows the
// text has to enable the component.
Text& Hidden(Text& text) {
  text.SetEnabled(false);
  return text;
}

/// The line of news at the foot of the screen, hidden until there is news. It is read over any
/// window.
Text& AddTicker(const Place& place) {
  Object& ticker = AddScreen("Messages", Order::kGameOver);
  Text& message = AddNotice(ticker, "Message", "", place, 14, kBottom);
  message.plateColor = kAccent.Shaded(0.92f).WithAlpha(0.95f);
  message.bold = true;
  return Hidden(message);
}

// Turns off the whole object, unlike Hidden, so showing such a text means activating its owner.
Text& SwitchedOff(Text& text) {
  text.Owner().SetActive(false);
  return text;
}

// The icon comes first because its name is made from `name`, which is moved away for the text. The
// text starts 21 units in, past the 16 of the icon and a gap of 5.
Text& AddReading(Object& card, std::string name, Vec2 corner, Icon icon, Color color, Words words) {
  AddPicture(card, name + "Icon", At(kTopLeft, corner, {16, 16}), SpriteOf(icon), color);
  const Place place = At(kTopLeft, corner + Vec2(21, -1), {74, 18});
  Text& text = AddText(card, std::move(name), words, place, {13, kWhite, kLeftSide, true});
  text.wraps = false;
  return text;
}

void AddStatusCard(UIManager& hud, Object& screen) {
  Object& card = AddPlate(screen, "Status", At(kTopLeft, {10, 8}, {212, 76}), kGlass, 14).Owner();
  card.Add<KeepsBubblesOut>();
  AddPicture(card, "Heart", At(kTopLeft, {9, 8}, {18, 18}), SpriteOf(Icon::kHeart), kAccent);
  hud.lifeGage = AddGauge(card, "Life", At(kTopLeft, {31, 10}, {171, 14}), Color::Hex(0x7BE0A3));
  hud.lifeGage->SetValue(1);

  constexpr Color kPoliceBlue = Color::Hex(0xA8D0FF);
  hud.moneyText = AddReading(card, "Money", {10, 31}, Icon::kCoin, kGold, "");
  // The clock sits on the same object as the UIManager and must have been added before the HUD is
  // built.
  hud.Get<TimeManager>()->timerText =
      AddReading(card, "Clock", {112, 31}, Icon::kClock, kWhite, "");
  hud.policeText = AddReading(card, "Police", {10, 53}, Icon::kShield, kPoliceBlue, "0/0");
  hud.policeCarText = AddReading(card, "PoliceCars", {112, 53}, Icon::kCar, kPoliceBlue, "0");

  hud.Owner().Add<FpsMeasure>().fpsText =
      AddNotice(screen, "Fps", "", At(kTopLeft, {242, 14}, {70, 18}), 12, kLeftSide);
}

void AddMenu(UIManager& hud, Object& screen) {
  // Six cells of 60 with five gaps of 4 take 380 of the 392 units, so the buttons stay in one row.
  // A seventh would need 444 and therefore a wider place.
  Object& menu = AddGrid(screen, "Menu", At(kTopRight, {10, 8}, {6 * 66 - 4, 48}), {60, 48});
  menu.Get<GridLayout>()->spacing = {4, 4};
  menu.Add<KeepsBubblesOut>();
  // The English caption doubles as the object's name, by which MenuButton finds the button;
  // changing it means changing those lookups too.
  const auto add = [&](const Words& words, Icon icon) -> Button& {
    Button& button = AddButton(menu, words.english, words, {}, Tone::kGlass);
    AddIcon(button, SpriteOf(icon), true);
    CaptionOf(button).fontSize = 11;
    return button;
  };
  add({"設定", "Settings"}, Icon::kGear).onClick.Bind(hud, &UIManager::OnSetupUI);
  add({"アイテム", "Items"}, Icon::kBag).onClick.Bind(hud, &UIManager::OnConsumableUI);
  Button& missions = add({"ミッション", "Missions"}, Icon::kFlag);
  missions.onClick.Bind(hud, &UIManager::OnMissionUI);
  add({"電話", "Phone"}, Icon::kPhone).onClick.Bind(hud, &UIManager::OnPhoneUI);
  // No click is bound here; the button can be fetched later through MenuButton.
  add({"ポーズ", "Pose"}, Icon::kPose);
  BuildSaveWindow(add({"セーブ", "Save"}, Icon::kSave));

  Text& badge = AddNotice(missions.Owner(), "Count", "", At(kTopRight, {2, 1}, {20, 16}), 12);
  badge.plateColor = kAccent;
  badge.platePadding = {5, 1};
  badge.bold = true;
  hud.missionCount = badge;
}

void AddTexts(UIManager& hud, Object& screen) {
  Text& prompt = AddNotice(screen, "Navigation", "", At(kBottom, {0, 78}, {380, 60}), 15, kBottom);
  prompt.color = kInk;
  prompt.plateColor = kPaper;
  prompt.bold = true;
  hud.navigation = Hidden(prompt);

  // This text, the next one and the ride helps share kLeftColumn, so two of them shown at once
  // would lie on top of each other.
  hud.actionText = SwitchedOff(AddNotice(screen, "ActionText", "", kLeftColumn, 15, kTopLeft));
  hud.statusText = SwitchedOff(AddNotice(screen, "StatusText", "", kLeftColumn, 14, kTopLeft));
  hud.horseManual = AddRideHelp(hud, "HorseManual", "");
  hud.speedMeter = Hidden(
      AddNotice(screen, "Speed", "", At(kBottomRight, {205, 80}, {130, 60}), 22, kBottomRight));
  hud.ammo =
      Hidden(AddNotice(screen, "Ammo", "", At(kBottomRight, {90, 262}, {130, 36}), 16, kRightSide));

  hud.crossHair = AddGroup(screen, "CrossHair", At(kCenter, {}, {64, 64}));
  hud.crossHair->SetActive(false);

  Text& message = AddTicker(TickerPlace());
  message.Owner().Add<ClearOfGauges>().rest = kTickerFoot;
  hud.message = message;
}

void AddMissionWindow(UIManager& hud) {
  const Window window =
      AddWindow("MissionPanel", {"ミッション", "Missions"}, Icon::kFlag, {520, 336});
  window.close.onClick.Bind(hud, &UIManager::CloseUI);
  KeepClearOfTopBar(window);
  Object& well = AddPlate(window.panel, "Well", Body(), kWhite).Owner();
  hud.missionList = AddTextList(well, "Scroll", Inside(14, 6, 6, 6), 15);
  hud.missionList->lineSpacing = 1.7f;
  hud.missionList->marker = "[○]";
  hud.missionList->markedColor = Color::Hex(0x1FA571);
  hud.missionPanel = window.root;
}

/// The two choices are the touch buttons "A" and "B" once more, in the middle of the screen.
void AddGameOverScreen(UIManager& hud) {
  Object& screen = AddScreen("GameOverPanel", Order::kPanel);
  screen.SetActive(false);
  Image& dusk = AddGroup(screen, "Dusk").Add<Image>();
  dusk.color = kInk.WithAlpha(0.5f);
  dusk.catchesPointer = true;  // but not the keys, which answer it
  screen.Add<StandIn>().hidden = PlayCanvases(hud);
  AddText(screen, "Title", {"ゲームオーバー", "GAME OVER"}, At(kCenter, {0, 118}, {520, 70}),
          {46, kWhite, kCenter, true})
      .outline = kAccent;

  const auto choice = [&](const char* name, const char* key, Words words, float x, Tone tone) {
    Button& button = AddButton(screen, name, words, At(kCenter, {x, 36}, {260, 50}), tone);
    CaptionOf(button).fontSize = 16;
    // The same "A" or "B" names the object and the touch button it stands for; `key` goes to the
    // key cap alone.
    button.Owner().Add<TouchButton>().button = name;
    AddKeyCap(button.Owner(), key);
  };
  // Centred at -138 and 138 with a width of 260, the two buttons leave 16 units between them.
  choice("A", "C", {"(A) 広告を見てコンティニュー", "(A) Watch an advert and go on"}, -138,
         Tone::kAccent);
  choice("B", "Shift", {"(B) タイトルへ戻る", "(B) Back to the title"}, 138, Tone::kPlain);
  hud.gameoverPanel = screen;
}

}  // namespace

// The order matters: the game manager needs its TimeManager beforehand, mainPanel has to be stored
// before the status card, menu and texts are added, and PlayCanvases reads both play panels for
// the game-over screen.
UIManager& BuildHud(Object& gameManager) {
  UIManager& hud = gameManager.Add<UIManager>();
  gameManager.Add<TakeScreenshot>();
  AddSceneChange(gameManager, kTitleScene,
                 {"タイトルに戻りますか？\nセーブしていない内容は失われます。",
                  "Return to the title?\nWhat you have not saved will be lost."});
  BuildAdsManager().uIManager = hud;
  BuildTouchPad(hud);

  Object& screen = AddGroup(AddScreen("Hud", Order::kHud), "SafeArea");
  screen.Add<SafeAreaAdjuster>();
  hud.mainPanel = screen;
  AddStatusCard(hud, screen);
  AddMenu(hud, screen);
  AddTexts(hud, screen);

  AddMissionWindow(hud);
  AddGameOverScreen(hud);
  BuildTownSettings(hud);
  // Has to follow BuildTownSettings, since setupPanel is used at once.
  hud.setupPanel->Add<StandIn>().hidden = PlayCanvases(hud);
  return hud;
}

// The name must match a caption exactly, as in "Save", because the results of the lookups are used
// without a check for null.
Button& MenuButton(const UIManager& hud, std::string_view name) {
  return *hud.mainPanel->Child("Menu")->Child(name)->Get<Button>();
}

Text& AddRideHelp(UIManager& hud, std::string name, Words words) {
  return Hidden(AddNotice(*hud.mainPanel, std::move(name), words, kLeftColumn, 13, kTopLeft));
}

Place TickerPlace() { return At(kBottom, {0, kTickerFoot}, {470, 40}); }

// Has no ClearOfGauges, so this line stays at the place it is given.
void AddWriteFailureLine(const Place& place) { AddTicker(place).Owner().Add<WriteFailureNotice>(); }

// Works on the component that AddTexts put on the news line, so the HUD must exist. Entries are
// added and not taken out again; one whose screen is hidden or gone is passed over when the height
// is worked out.
void KeepMessagesAbove(UIManager& hud, Object& gauges, float top) {
  hud.message->Get<ClearOfGauges>()->gauges.push_back({gauges, top});
}
