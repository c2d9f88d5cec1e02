/*
 * Drives the user interface with posted finger, key, wheel and text events and checks what widgets
 * and touch controls make of them. Events wait in Input until a frame runs: Send gives each its
 * own frame, while tests that post directly put several into one frame on purpose. Buttons made by
 * Counting add to the fixture's click count, and those made by Control are read back by name
 * through TouchControls.
 */
#include "platform/ui/ui.h"

#include <gtest/gtest.h>

#include "content/screens/theme.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/render/screen.h"
#include "platform/ui/text_layout.h"
#include "tests/support/stage.h"

using namespace theme;

namespace {

using Touch = FingerEvent::Kind;

/// A window of the canvas's own size, so that pixels are units.
class Canvases : public testing::Test, public Stage {
 protected:
  Canvases() { Screen::Resize(800, 450); }

  void Send(Touch kind, Vec2 pixel, int finger = 0) {
    Input::Post(FingerEvent{kind, pixel, finger});
    Frames();
  }
  void Tap(Vec2 pixel) {
    Send(Touch::kDown, pixel);
    Send(Touch::kUp, pixel);
  }
  Button& Counting(Object& parent, Place place) {
    Button& button = AddButton(parent, "Button", "", place);
    // The button is passed as the owner of the binding as well as the argument, and all buttons of
    // a test add to the same count.
    button.onClick.Bind(button, [this](Button&) { ++clicks; });
    return button;
  }
  TouchButton& Control(const char* name, Vec2 corner) {
    Image& image = AddPlate(screen, name, At(kBottomLeft, corner, {50, 50}), kWhite);
    // The plate has to catch the pointer for the TouchButton on it to receive fingers. The name
    // given here is also the one to ask TouchControls for.
    image.catchesPointer = true;
    TouchButton& button = image.Owner().Add<TouchButton>();
    button.button = name;
    return button;
  }

  Object& screen = AddScreen("Screen", Order::kHud);
  int clicks = 0;
};

TEST_F(Canvases, WidgetsKeepToTheirAnchorsInAnyWindow) {
  const Object& corner = AddGroup(screen, "Corner", At(kTopRight, {10, 20}, {100, 50}));
  // The scale is the smaller of width / 800 and height / 450. At 1600 by 1200 that is 2, not 2.67,
  // so the margins of 10 and 20 become 20 and 40 pixels, which gives (1580, 1160).
  const std::pair<Vec2, Vec2> cases[] = {
      {{800, 450}, {790, 430}}, {{1600, 1200}, {1580, 1160}}, {{2000, 900}, {1980, 860}}};
  for (const auto& [window, topRight] : cases) {
    Screen::Resize(window.x, window.y);
    EXPECT_EQ(Ui::PixelAreaOf(corner).max, topRight) << window.x;
  }
}

TEST_F(Canvases, AClickNeedsTheFingerToLiftOnAnUncoveredButton) {
  Counting(screen, At(kBottomLeft, {}, {100, 100}));
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);

  Send(Touch::kDown, {50, 50});
  // Lifting beside the button cancels the click. The tap after that is on the button again, but
  // the scrim of the higher screen takes it, so the count stays at 1.
  Send(Touch::kUp, {300, 50});
  AddScrim(AddScreen("Above", Order::kAlert));
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
}

// Whoever drags across the save slots to turn the view must not save over one of them.
TEST_F(Canvases, AFingerThatWandersOffAndBackIsADragAndClicksNothing) {
  Counting(screen, At(kBottomLeft, {}, {100, 100}));
  Send(Touch::kDown, {50, 50});
  // A shift of under 4 pixels is the tremble of a finger and still clicks.
  Send(Touch::kMove, {53, 52});
  Send(Touch::kUp, {53, 52});
  EXPECT_EQ(clicks, 1);

  Send(Touch::kDown, {10, 50});
  // 80 pixels is a drag although the finger never leaves the button.
  Send(Touch::kMove, {90, 50});
  Send(Touch::kUp, {90, 50});
  Send(Touch::kDown, {50, 50});
  Send(Touch::kMove, {300, 50});
  // Back on the very pixel where it started: the way travelled counts, not the distance between
  // touch and lift.
  Send(Touch::kMove, {50, 50});
  Send(Touch::kUp, {50, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Canvases, TapsQuickerThanAFrameAreEachHeldForOne) {
  Control("Y", {});
  // All six events arrive before a single frame has run. Each press still has to be seen once, two
  // for "Y" and one for the E key, which acts as "Action", and nothing may stay held afterwards.
  for (int tap = 0; tap < 2; ++tap) {
    Input::Post(FingerEvent{Touch::kDown, {20, 20}});
    Input::Post(FingerEvent{Touch::kUp, {20, 20}});
  }
  Input::Post(KeyEvent{Key::kE, true});
  Input::Post(KeyEvent{Key::kE, false});
  int presses = 0;
  for (int frame = 0; frame < 10; ++frame) {
    Frames();
    presses += TouchControls::Pressed("Y") + TouchControls::Pressed("Action");
  }
  EXPECT_EQ(presses, 3);
  EXPECT_FALSE(TouchControls::Held("Y"));
}

TEST_F(Canvases, StickLookAndButtonWorkAtOnceAndLetGoWhenHidden) {
  AddLookPad(screen);
  Image& base = AddPlate(screen, "Stick", At(kBottomLeft, {}, {120, 120}), kWhite);
  base.catchesPointer = true;
  TouchStick& stick = base.Owner().Add<TouchStick>();
  stick.knob = AddGroup(base.Owner(), "Knob").Get<Widget>();
  Control("X", {700, 0});

  // Three fingers stay down together, each with its own control: half the stick's reach above its
  // centre gives 0.5, the button counts as a full axis, and the third drags the view to the right.
  Send(Touch::kDown, {60, 60 + stick.reach / 2}, 1);
  Send(Touch::kDown, {720, 20}, 2);
  Send(Touch::kDown, {400, 300}, 3);
  Send(Touch::kMove, {430, 300}, 3);
  EXPECT_FLOAT_EQ(TouchControls::Axis("Vertical"), 0.5f);
  EXPECT_EQ(TouchControls::Axis("X"), 1);
  EXPECT_GT(TouchControls::Axis("Mouse X"), 0);

  // No finger is lifted here, so hiding the controls has to release them by itself.
  screen.SetActive(false);
  Frames();
  EXPECT_EQ(TouchControls::Axis("Vertical"), 0);
  EXPECT_FALSE(TouchControls::Held("X"));
  EXPECT_EQ(TouchControls::Axis("Mouse X"), 0);
}

TEST_F(Canvases, AWindowKeepsKeysFromTheControlsAndTakesTheBackKey) {
  const Window window = AddWindow("Window", "", Icon::kGear);
  // Nothing else in the test hides the window, so its closing shows that the back key works
  // through the close button.
  window.close.onClick.Bind(window.root, &Object::SetActive, false);
  window.root.SetActive(true);
  Input::Post(KeyEvent{Key::kW, true});
  Input::Post(KeyEvent{Key::kBack, true});
  Frames();
  EXPECT_EQ(TouchControls::Axis("Vertical"), 0);
  EXPECT_FALSE(Input::BackPressed()) << "it would quit the game";
  Frames();
  EXPECT_FALSE(window.root.Active());
  // W was pressed once and never released, so it takes effect as soon as the window is gone.
  EXPECT_EQ(TouchControls::Axis("Vertical"), 1);
}

TEST_F(Canvases, AListScrollsByDragAndWheelWithoutClickingAndStopsAtItsEnds) {
  Object& list = AddGridList(screen, "List", At(kBottomLeft, {0, 100}, {110, 100}), {100, 44});
  for (int i = 0; i < 10; ++i) Counting(list, {});
  const float& scrolled = list.Get<Widget>()->position.y;

  // The list shows heights 100 to 200 and its rows are 50 apart, so the third cell spans 56 to 100
  // and is cut off here.
  Tap({50, 80});
  EXPECT_EQ(clicks, 0) << "that cell is clipped";
  Send(Touch::kDown, {50, 120});
  Send(Touch::kMove, {50, 180});
  EXPECT_EQ(scrolled, 60);
  Send(Touch::kUp, {50, 180});
  EXPECT_EQ(clicks, 0);

  // The wheel acts on what lies under the pointer, so the pointer is first put over the list.
  Input::Post(FingerEvent{Touch::kMove, {50, 150}});
  Input::Post(WheelEvent{-100});
  Frames();
  // Ten rows of 44 with gaps of 6 make 494, less the 100 in view: scrolling stops at 394.
  EXPECT_EQ(scrolled, 10 * 50 - 6 - 100);
}

TEST_F(Canvases, AButtonMayDestroyItselfUnderTheFinger) {
  Button& button = Counting(screen, {});
  // Destroyed on touch, so the lift that Tap sends a frame later must cope with a button that is
  // gone.
  button.onDown.Bind(button.Owner(), [](Object& object) { Destroy(object); });
  Tap({50, 50});
  EXPECT_EQ(clicks, 0);
}

TEST_F(Canvases, ASliderFollowsTheFingerBeyondItsEnds) {
  Slider& slider = AddSlider(screen, "Slider", At(kBottomLeft, {100, 0}, {200, 40}));
  // The bar runs from x = 100 to 300, so 150 is a quarter of the way. Later the finger is far off
  // the bar, yet still moves it, and the value stops at 1.
  Send(Touch::kDown, {150, 20});
  EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
  Send(Touch::kMove, {700, 300});
  EXPECT_EQ(slider.Value(), 1);
}

TEST_F(Canvases, AFieldTakesTheKeysAndEditsByCharacter) {
  InputField& field = AddInputField(screen, "Field", "", At(kBottomLeft, {}, {200, 40}));
  field.characterLimit = 4;
  Tap({50, 20});
  Input::Post(KeyEvent{Key::kW, true});
  Input::Post(TextEvent{"さくら"});
  Input::Post(KeyEvent{Key::kLeft, true});
  // The caret stands before ら after the left key, so backspace removes く as a whole character, not
  // one of its bytes.
  Input::Post(KeyEvent{Key::kBackspace, true});
  // Marked as still being composed: the label shows it at the caret, but Value leaves it out until
  // it is committed.
  Input::Post(TextEvent{"かな", true});
  Frames();
  EXPECT_EQ(field.Value(), "さら");
  EXPECT_EQ(field.label->text, "さかな|ら");
  EXPECT_EQ(TouchControls::Axis("Vertical"), 0);

  // Two characters are held and the limit is 4, so only the first two of these three fit.
  Input::Post(TextEvent{"魚釣り"});
  Tap({500, 300});
  EXPECT_EQ(field.Value(), "さ魚釣ら");
  EXPECT_FALSE(field.Editing());
}

TEST_F(Canvases, TextWrapsBetweenWordsOrKanaAndShrinksOnlyWhenItMust) {
  const TextLayout english({"one two three", {20}, {85, 100}});
  ASSERT_EQ(english.lines.size(), 2u);
  EXPECT_EQ(english.lines[1].text, "three");
  EXPECT_EQ(english.font.pixels, 20);

  // Four characters of 20 pixels would fit in 82, but then 。 would begin the second line, so 店
  // moves down with it.
  const TextLayout japanese({"町中商店。街", {20}, {82, 100}});
  ASSERT_EQ(japanese.lines.size(), 2u);
  EXPECT_EQ(japanese.lines[1].text, "店。街");

  // The long word offers no place to break, so only a smaller font can make it fit.
  const TextLayout cramped({"Thunderstorm\nahead", {20}, {60, 30}});
  EXPECT_LE(cramped.Size().x, 60);
  EXPECT_LE(cramped.Size().y, 30);
}

}  // namespace
