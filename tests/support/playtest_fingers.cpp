/*
 * Turns a player's gestures into finger, wheel and key events, which are posted to Input and then
 * take effect as frames run. Captions, names and buttons are first resolved to a pixel by Reach,
 * which accepts a control only if the interface reports that very control there, so what is
 * covered cannot be tapped. Fingers have ids of their own, which lets the stick, a pinch and
 * several buttons be down together. Stick without a duration runs no frame itself, so its caller
 * has to.
 */
#include "platform/core/enum_names.h"
#include "platform/core/text.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui.h"
#include "tests/support/playtest.h"

namespace {

constexpr auto kTouch = FingerEvent::Kind::kDown;
constexpr auto kMove = FingerEvent::Kind::kMove;
constexpr auto kLift = FingerEvent::Kind::kUp;

constexpr int kStickFinger = 1;
constexpr int kFirstPinchFinger = 2;
constexpr int kSecondPinchFinger = 3;
// Bounds the search in Reach, should scrolling never bring the control into view.
constexpr int kMostNotches = 200;

// Derived from the button's key, so Release can find the finger that Hold put down without any
// record of it.
int FingerFor(std::string_view button) { return 10 + IndexOf(TouchControls::KeyOf(button)); }

// Never less than 1, because the gestures divide by it: 0.01 seconds would otherwise give 0 steps.
int FramesIn(float seconds) { return std::max(1, static_cast<int>(seconds / Playtest::kFrame)); }

/// The running components of a class on the screen's canvases, back to front.
template <class T>
std::vector<Ref<T>> OnScreen() {
  std::vector<Ref<T>> found;
  for (const Canvas* canvas : Canvas::All()) {
    if (canvas->inWorld) continue;
    for (const Ref<T>& each : canvas->Owner().GetAllInChildren<T>()) {
      if (each->Enabled() && !each->Owner().Doomed()) found.push_back(each);
    }
  }
  return found;
}

bool LandsOn(Vec2 pixel, Object& control) {
  return Rect{{}, Screen::Size()}.Contains(pixel) && Ui::ControlAt(pixel) == Ref(control);
}

}  // namespace

std::optional<Vec2> Playtest::Reach(Object& control) {
  const Ref<ScrollView> list = control.GetInParents<ScrollView>();
  for (int notch = 0; notch < kMostNotches; ++notch) {
    const Vec2 center = Ui::PixelAreaOf(control).Center();
    if (LandsOn(center, control)) return center;
    if (!list) break;
    const Rect view = Ui::PixelAreaOf(list->Owner());
    const Ref<Object> front = Ui::ObjectAt(view.Center());
    // Scrolling is pointless when the control is already within the view and something covers it,
    // and the wheel would miss the list if another object lay over its middle.
    if (view.Contains(center) || !front || !front->IsUnder(list->Owner())) break;
    // With a view from y 100 to 500, a control centred at 620 gets a notch of 1 and one at 40 gets
    // -1. The centre is measured anew on the next round.
    Wheel(view.Center(), center.y > view.max.y ? 1 : -1);
  }
  return std::nullopt;
}

Vec2 Playtest::ReachOrFail(Ref<Object> control, std::string_view name) {
  const std::optional<Vec2> pixel = control ? Reach(*control) : std::nullopt;
  if (!pixel) Fail(fmt::format("no finger can reach \"{}\"", name));
  return *pixel;
}

Ref<Object> Playtest::FindControl(std::string_view caption) {
  // All exact matches are tried before any partial one, so "Save" prefers a button of just that
  // caption to one reading "Save window".
  for (const bool exact : {true, false}) {
    for (const Ref<Text>& text : OnScreen<Text>()) {
      // Reach may run frames while this loop is under way, and an object collected at its start
      // may be gone by now; hence the null test.
      if (!text || !(exact ? text->text == caption : Contains(text->text, caption))) continue;
      const Ref<Control> control = text->Owner().GetInParents<Control>();
      // Loose text in a list has the list itself as its nearest control, and tapping that would
      // not be tapping the caption.
      if (control && !IsA<ScrollView>(*control) && Reach(control->Owner())) return control->Owner();
    }
  }
  return nullptr;
}

bool Playtest::CanTap(std::string_view caption) { return static_cast<bool>(FindControl(caption)); }

void Playtest::Tap(std::string_view caption) { TapAt(ReachOrFail(FindControl(caption), caption)); }

void Playtest::TapNamed(std::string_view name) {
  for (const Ref<Control>& control : OnScreen<Control>()) {
    if (!control || control->Owner().Name() != name) continue;
    if (const auto pixel = Reach(control->Owner())) return TapAt(*pixel);
  }
  Fail(fmt::format("no finger can reach an object called \"{}\"", name));
}

void Playtest::TapObject(Ref<Object> object) {
  TapAt(ReachOrFail(object, object ? object->Name() : "nothing"));
}

void Playtest::TapAt(Vec2 pixel) {
  Input::Post(FingerEvent{kTouch, pixel});
  Input::Post(FingerEvent{kLift, pixel});
  Frames(3);  // down, up, and one for what the tap made to start
}

void Playtest::Drag(Vec2 from, Vec2 to, float seconds) {
  Input::Post(FingerEvent{kTouch, from});
  Frames();
  const int steps = FramesIn(seconds);
  for (int step = 1; step <= steps; ++step) {
    // Steps count from 1, so the last one lands exactly on the target; the cast avoids an integer
    // division that would give 0 until then.
    Input::Post(FingerEvent{kMove, Lerp(from, to, static_cast<float>(step) / steps)});
    Frames();
  }
  Input::Post(FingerEvent{kLift, to});
  Frames(2);
}

void Playtest::Pinch(Vec2 center, float from, float to, float seconds) {
  const auto both = [&](FingerEvent::Kind kind, float apart) {
    // Each finger takes half the distance: 100 pixels apart means 50 to either side of the centre.
    Input::Post(FingerEvent{kind, center - Vec2(apart / 2, 0), kFirstPinchFinger});
    Input::Post(FingerEvent{kind, center + Vec2(apart / 2, 0), kSecondPinchFinger});
    Frames();
  };
  both(kTouch, from);
  const int steps = FramesIn(seconds);
  for (int step = 1; step <= steps; ++step) {
    both(kMove, Lerp(from, to, static_cast<float>(step) / steps));
  }
  both(kLift, to);
  Frames();
}

void Playtest::Wheel(Vec2 pixel, float notches) {
  // The wheel event carries no position, so the pointer is moved there first.
  Input::Post(FingerEvent{kMove, pixel});
  Input::Post(WheelEvent{notches});
  Frames();
}

void Playtest::Type(std::string_view text) {
  const auto fields = OnScreen<InputField>();
  const auto field = std::ranges::find_if(fields, [](const auto& f) { return f->Editing(); });
  if (field == fields.end()) Fail("no field is being edited");
  // The caret goes to the end so that the Backspaces, as many as the value's size, remove all of
  // it. No frame runs in between, so the size does not shrink during the loop.
  Input::Post(KeyEvent{Key::kEnd, true});
  for (size_t i = 0; i < (*field)->Value().size(); ++i)
    Input::Post(KeyEvent{Key::kBackspace, true});
  Input::Post(TextEvent{std::string(text)});
  PressKey(Key::kEnter);
}

void Playtest::PressKey(Key key) {
  Input::Post(KeyEvent{key, true});
  Input::Post(KeyEvent{key, false});
  Frames(3);
}

void Playtest::Hold(std::string_view button) {
  for (const Ref<TouchButton>& control : OnScreen<TouchButton>()) {
    if (control->button != button) continue;
    if (const auto pixel = Reach(control->Owner())) {
      Input::Post(FingerEvent{kTouch, *pixel, FingerFor(button)});
      return Frames();
    }
  }
  Fail(fmt::format("no finger can reach the button \"{}\"", button));
}

void Playtest::Release(std::string_view button) {
  const auto finger = std::ranges::find(Input::Fingers(), FingerFor(button), &Finger::id);
  // A button that is not held has no finger to lift, and then only a frame passes.
  if (finger != Input::Fingers().end())
    Input::Post(FingerEvent{kLift, finger->position, finger->id});
  Frames();
}

void Playtest::Press(std::string_view button) { Hold(button, 0); }

void Playtest::Hold(std::string_view button, float seconds) {
  Hold(button);
  // Hold has already run one frame, so 0.5 seconds means 1 and then 14 more. For Press the wait is
  // negative and runs none.
  Wait(seconds - kFrame);
  Release(button);
}

void Playtest::Stick(Vec2 tilt) {
  if (tilt == Vec2()) {
    // Lifts the finger only if it is down, so letting go twice does no harm.
    if (std::exchange(stickHeld_, false)) Input::Post(FingerEvent{kLift, {}, kStickFinger});
    return;
  }
  const auto sticks = OnScreen<TouchStick>();
  if (sticks.empty()) Fail("there is no stick");
  Object& stick = sticks.front()->Owner();
  // Only the first touch must be able to reach the stick; a finger already down goes on steering
  // even if something has since covered it.
  const Vec2 center =
      stickHeld_ ? Ui::PixelAreaOf(stick).Center() : ReachOrFail(stick, "the stick");
  // A tilt of length 1 is the stick's full reach: with a reach of 100 units at 2 pixels each, a
  // tilt of 0.5 lies 100 pixels from the centre.
  const Vec2 pixel = center + tilt * sticks.front()->reach * PixelsPerUnitOf(stick);
  Input::Post(FingerEvent{std::exchange(stickHeld_, true) ? kMove : kTouch, pixel, kStickFinger});
}

void Playtest::Stick(Vec2 tilt, float seconds) {
  Stick(tilt);
  Wait(seconds);
  Stick({});
  // Lets the game take in the lifted finger before the caller goes on.
  Frames();
}
