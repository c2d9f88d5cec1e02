/*
 * Builds the settings window in two sizes, one for the town and one for the title screen. Both go
 * through TabbedScreen, which makes the side card of tabs and, for each AddTab call, a hidden view
 * that it records in the manager's setupView. The functions between then fill those views with
 * warps, clock controls, options and the player's status. Presses go to handlers on the UIManager,
 * the clock or a component of the button itself, and the lit buttons read the state they stand for
 * instead of being told.
 */
#include "content/screens/settings_screen.h"

#include "content/screens/adverts.h"
#include "content/screens/option_buttons.h"
#include "content/town/town_plan.h"
#include "foundation/clock/time_manager.h"
#include "foundation/map/move_map.h"
#include "foundation/text/text_localizer.h"
#include "interface/adverts/advert_lock.h"
#include "interface/hud/ui_manager.h"
#include "interface/screen/screen_fitting.h"

using namespace theme;

namespace {

constexpr float kTabsWidth = 150;
constexpr float kTitleWidth = 160;
// The sum is 164. A card 264 wide thus has 100 left for its title, while one of 596 could spare
// 432 and gets the full kTitleWidth of 160.
constexpr float kBesideTitle =
    54 + 4 + 92 + 14;              // what a tab's card keeps for the emblem and Close
constexpr float kWarpDrop = 0.3f;  // metres, so that no wheel arrives inside the ground

/// A card of tabs, and beside it a card for each tab.
class TabbedScreen {
 public:
  // The default initialiser of root_ has already made the screen by the time this body runs. The
  // object is only a builder: it may go out of scope when the tabs are in, as the lambdas hold a
  // Ref to a view and not to this.
  TabbedScreen(UIManager& ui, float height) : ui_(ui) {
    root_.SetActive(false);
    ui.setupPanel = root_;
    AddLookPad(root_);  // for the tab that takes the scrim away
    AddScrim(root_, "BGImage");
    // 756 is the side card's 150, a gap of 10 and the widest view's 596.
    frame_ = AddGroup(root_, "Frame", At(kCenter, {0, -2}, {756, height}));
    side_ = AddCard(*frame_, "Side", At(kLeftSide, {}, {kTabsWidth, height}));
    AddHeading(*side_, {"設定", "Settings"}, Icon::kGear);
    tabs_ = AddGrid(*side_, "Tabs", Inside(10, 58, 10, 0), {100, 44});
  }

  Object& Side() { return *side_; }

  // `index` and `select` belong together: the handler is expected to open the view in that slot,
  // as OnMoveUI goes with 0 and OnOptimizeUI with 2 in both screens. The view hangs on the frame's
  // right edge at full height, so a narrower `width` moves its left edge and leaves the right one
  // in place.
  Object& AddTab(size_t index, Words words, Icon icon, void (UIManager::*select)(),
                 float width = 596) {
    const Place place{kBottomRight, kTopRight, kRightSide, {}, {width, 0}};
    Object& view = AddCard(*frame_, words.english + "View", place);
    view.SetActive(false);
    ui_.setupView[index] = view;
    AddHeading(view, words, icon, std::min(kTitleWidth, width - kBesideTitle));
    AddCloseButton(view, At(kTopRight, {14, 7}, {92, 37})).onClick.Bind(ui_, &UIManager::CloseUI);

    Button& tab = AddButton(*tabs_, words.english, words);
    AddIcon(tab, SpriteOf(icon)).color = kAccent;
    tab.onClick.Bind(ui_, select);
    // The tab follows the view's own state, so it is lit correctly however the view came to be
    // opened.
    tab.Owner().Add<LitWhile>().lit = [shown = Ref(view)] { return shown->ActiveSelf(); };
    return view;
  }

 private:
  UIManager& ui_;
  Object& root_ = AddScreen("SetupPanel", Order::kWindow);
  Ref<Object> frame_;
  Ref<Object> side_;
  Ref<Object> tabs_;
};

/// A line of small print with a grid under it.
Object& AddSection(Object& view, Words words, float top, Vec2 cell) {
  AddText(view, "Label", words, TopBand(top, 20, 16), {13, kSoftInk, kLeftSide, true});
  // The label takes 20 units and the grid starts 22 below `top`, with room for one row of cells.
  // The English words become the grid's object name.
  return AddGrid(view, words.english, TopBand(top + 22, cell.y, 14), cell);
}

// The order of `places` must match plan::kWarpSpots, since one index picks both the caption and
// the spot.
void AddWarps(Object& view) {
  const Words places[] = {{"自宅", "Home"},
                          {"大学", "College"},
                          {"商店街", "Shops"},
                          {"公園", "Park"},
                          {"港", "Docks"}};
  // This is the same rectangle as the row of warps below: that section starts at 56, so its grid
  // lies at 56 + 22 = 78 and is 64 high. The note can therefore stand in for the buttons.
  Object& hint = AddPlate(view, "WarpHint", TopBand(78, 64, 14), kWell).Owner();
  AddText(hint, "Text",
          {"ミッションを5個クリアし、アバターを20個アンロックすると使えます。",
           "Clear 5 missions and unlock 20 avatar items to open the warps."},
          Inside(8), {13, kSoftInk});

  Object& grid = AddSection(view, {"ワープ", "Warp"}, 56, {100, 64});
  MapMoveManager& warps = view.Add<MapMoveManager>();
  for (size_t i = 0; i < std::size(places); ++i) {
    Button& button = AddButton(grid, "Warp" + places[i].english, places[i]);
    AddIcon(button, SpriteOf(i == 0 ? Icon::kHome : Icon::kPin)).color = kAccent;
    MoveMap& warp = button.Owner().Add<MoveMap>();
    warp.spawnPoint = Object::Create("WarpPoint" + places[i].english);
    warp.spawnPoint->SetPosition(plan::kWarpSpots[i].position + kUp * kWarpDrop);
    button.onClick.Bind(warp, &MoveMap::OnWarp);
    // Home, the first, stays free of the advert lock. The others are locked under their object
    // names, such as \"WarpCollege\".
    if (i > 0) LockBehindAdvert(button, button.Owner().Name());
    warps.warpPoint.push_back(button.Owner());
  }
  // The first warp speaks for the whole row. It is looked at only when the view is shown, so a
  // change while the tab is open reaches the note at the next showing.
  WhenShown(view).Bind(hint, [first = warps.warpPoint.front()](Object& note) {
    note.SetActive(!first->ActiveSelf());
  });
}

/// Shows the clock's date and day of the week.
class Calendar : public Component {
 public:
  Ref<TimeManager> clock;

  // The week starts on Monday, so a setWeek of 0 gives \"(月)\" in Japanese, and TimeManager::week
  // has to keep the same order. Both lookups use at(), which throws for a day outside the array.
  // The component needs `clock` set and a Text on its own object.
  void OnAfterFrame() override {
    static constexpr std::array kJapaneseWeek{"月", "火", "水", "木", "金", "土", "日"};
    const int day = TimeManager::setWeek;
    Get<Text>()->text =
        fmt::format("{}/{} {}", clock->theDay.month, clock->theDay.day,
                    TextLocalizer::textSet(fmt::format("({})", kJapaneseWeek.at(day)),
                                           TimeManager::week.at(day)));
  }
};

void AddClockControls(Object& view, TimeManager& clock) {
  Object& grid = AddSection(view, {"時間", "Time"}, 162, {74, 60});
  // The English words also name the button objects, and the loop further down finds \"Run\" and
  // \"Stop\" by those names. Changing either word here means changing it there.
  const std::pair<Words, void (TimeManager::*)()> controls[] = {
      {{"+1 時間", "+1 hour"}, &TimeManager::ResetMinute},
      {{"+1 分", "+1 min"}, &TimeManager::ResetSeconds},
      {{"+1 月", "+1 month"}, &TimeManager::ResetMonth},
      {{"+1 日", "+1 day"}, &TimeManager::ResetDay},
      {{"曜日", "Weekday"}, &TimeManager::ResetWeek},
      {{"止める", "Stop"}, &TimeManager::TimeStop},
      {{"進める", "Run"}, &TimeManager::TimePlay}};
  for (const auto& [words, press] : controls) {
    Button& button = AddButton(grid, words.english, words);
    CaptionOf(button).fontSize = 13;
    button.onClick.Bind(clock, press);
  }
  // \"Stop\" is lit while setNow is false and \"Run\" while it is true, so one of the two is lit
  // at any moment.
  for (const bool running : {false, true}) {
    grid.Child(running ? "Run" : "Stop")->Add<LitWhile>().lit = [time = Ref(clock), running] {
      return time->setNow == running;
    };
  }
  const Type reading{15, kInk, kRightSide, true};
  clock.timerTextB = AddText(view, "Clock", "", At(kTopRight, {16, 161}, {84, 20}), reading);
  // The clock reading covers 16 to 100 units from the right edge, so the date starts at 104.
  AddText(view, "Date", "", At(kTopRight, {104, 161}, {110, 20}), reading)
      .Owner()
      .Add<Calendar>()
      .clock = clock;
}

void FillStatusTab(Object& view, UIManager& hud) {
  // The 218 kept free on the right hold the 190 wide button, its inset of 14 and a gap of 14.
  Object& well = AddPlate(view, "Well", Inside(14, 58, 218, 14), kWhite).Owner();
  hud.playerStatusText = AddTextList(well, "Scroll", Inside(14, 8, 6, 8), 14);
  hud.playerStatusText->lineSpacing = 1.45f;
  AddNameField(view).onEndEdit.Bind(hud, &UIManager::WriteStatus);

  Button& pay = AddButton(view, "MoneyReward",
                          {"広告を見て\n10000円もらう", "Watch an advert\nfor 10000 yen"},
                          At(kTopRight, {14, 136}, {190, 56}), Tone::kAccent);
  AddIcon(pay, SpriteOf(Icon::kCoin));
  ReWardHandler& reward = pay.Owner().Add<ReWardHandler>();
  reward.rewardKey = "MoneyReward";
  reward.messageJpn = "広告を最後まで見て、10000円をもらいますか？";
  reward.messageEng = "Watch an advert to its end for 10000 yen?";
  reward.action.Bind(reward, &ReWardHandler::OnRewardMoney);
  reward.action.Bind(hud, &UIManager::WriteStatus);
  // A press only starts the offer through OnAdTry. The payout and the rewriting of the status text
  // both hang on `action`.
  pay.onClick.Bind(reward, &ReWardHandler::OnAdTry);

  Text& version = AddText(view, "Version", "", At(kBottomRight, {16, 8}, {120, 30}),
                          {11, kSoftInk, kRightSide});
  // The small print doubles as a button for ChangeDebugMode, so the text itself has to catch the
  // pointer.
  version.catchesPointer = true;
  version.Owner().Add<Version>();
  version.Owner().Add<Button>().onClick.Bind(version.Owner().Add<DebugMode>(),
                                             &DebugMode::ChangeDebugMode);
}

Object& AddOptionGrid(Object& view) { return AddGrid(view, "Options", Body(), {130, 72}); }

// Keeps slot 2 on the title screen too, where slots 1, 3 and 4 are not filled.
void AddOptimizeTab(TabbedScreen& screen) {
  AddDisplayOptions(AddOptionGrid(
      screen.AddTab(2, {"最適化", "Optimize"}, Icon::kGauge, &UIManager::OnOptimizeUI)));
}

}  // namespace

void BuildTownSettings(UIManager& hud) {
  TabbedScreen screen(hud, 380);

  // The three sections are stacked by their tops: warps fill 56 to 142, the clock 162 to 244, and
  // sky and pace 264 to 356 of the 380 units.
  Object& move = screen.AddTab(0, {"移動", "Move"}, Icon::kPin, &UIManager::OnMoveUI);
  AddWarps(move);
  AddClockControls(move, *hud.Get<TimeManager>());
  AddSkyAndGaitOptions(AddSection(move, {"空と歩き方", "Sky and pace"}, 264, {100, 70}));

  Object& system =
      AddOptionGrid(screen.AddTab(1, {"システム", "System"}, Icon::kGear, &UIManager::OnSystemUI));
  AddSharedOptions(system);
  AddPlayerOptions(system);

  AddOptimizeTab(screen);
  FillStatusTab(screen.AddTab(3, {"ステータス", "Status"}, Icon::kPerson, &UIManager::OnStatusUI),
                hud);
  AddBodyOptions(
      screen.AddTab(4, {"キャラ", "Character"}, Icon::kShirt, &UIManager::OnCharacterSetupUI, 264));

  Button& leave = AddButton(screen.Side(), "Title", {"タイトルへ", "To title"},
                            BottomBand(12, 44, 10), Tone::kAccent);
  AddIcon(leave, SpriteOf(Icon::kHome));
  leave.onClick.Bind(hud, &UIManager::OnReturnTitle);
}

void BuildTitleSettings(UIManager& ui) {
  TabbedScreen screen(ui, 224);
  // The screen always opens on its first tab, so here that is the system's.
  AddSharedOptions(
      AddOptionGrid(screen.AddTab(0, {"システム", "System"}, Icon::kGear, &UIManager::OnMoveUI)));
  AddOptimizeTab(screen);
}
