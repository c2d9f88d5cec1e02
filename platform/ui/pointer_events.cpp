/*
 * Turns the frame's fingers, wheel and shortcut keys into calls on controls. A finger that has
 * just begun is hit-tested once and kept in presses with the control it came down on; later frames
 * follow that record, not whatever lies under the finger. Shortcut keys and scroll views that take
 * a finger over go through the same Begin and End, so a control hears down, perhaps drags, then
 * up, and a click only last.
 */
#include "platform/ui/pointer_events.h"
#include "platform/ui/canvas.h"
#include "platform/ui/debug_window.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui.h"

namespace {

constexpr float kDragThreshold = 8;  // canvas units that a tap may wander
constexpr float kScrollPerNotch = 48;
// Presses are looked up by id, so no real finger may carry this one.
constexpr int kShortcutFinger = -2;

/// A finger that came down on a control.
struct Press {
  int finger;
  Ref<Object> target;
  Vec2 start;             // window pixels
  bool wandered = false;  // once further than a tap may, it is a drag and clicks nothing
};

std::vector<Press> presses;

bool CatchesPointer(const Object& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    return component->Enabled() && IsA<Graphic>(*component) &&
           static_cast<const Graphic&>(*component).catchesPointer;
  });
}

// Visits an object before its children, the order in which PaintTree draws them, so each later hit
// replaces an earlier one and the last one drawn wins. Outside a scroll view the walk stops, since
// its children are clipped there; outside other objects it goes on, as a child may lie beyond its
// parent.
void FindTopmost(Object& object, const Rect& area, Vec2 point, Ref<Object>& topmost) {
  const bool inside = area.Contains(point);
  if (!inside && object.Get<ScrollView>()) return;
  if (inside && CatchesPointer(object)) topmost = object;
  ForEachPlacedChild(object, area, [&](Object& child, const Rect& childArea) {
    FindTopmost(child, childArea, point, topmost);
  });
}

template <class Call>
void Tell(Ref<Object> target, Call call) {
  if (!target) return;
  for (const Ref<Control>& control : target->GetAll<Control>()) {
    Guarded(control.Pointer(), [&] { call(*control); });
  }
}

Pointer OnCanvasOf(const Object& target, const Finger& finger) {
  const float scale = PixelsPerUnitOf(target);
  return {finger.position / scale, finger.delta / scale};
}

void Begin(const Finger& finger, Ref<Object> target) {
  if (!target) return;
  presses.push_back({finger.id, target, finger.position});
  Tell(target, [&](Control& control) { control.OnPointerDown(OnCanvasOf(*target, finger)); });
}

void End(int finger, bool click) {
  const auto press = std::ranges::find(presses, finger, &Press::finger);
  if (press == presses.end()) return;
  // Copied out because erase invalidates the iterator. The press is gone before any control is
  // told, so nothing a control does in reply can meet it half ended.
  const Ref<Object> target = press->target;
  presses.erase(press);
  Tell(target, [](Control& control) { control.OnPointerUp(); });
  if (click) Tell(target, [](Control& control) { control.OnClick(); });
}

/// The scroll view that takes this finger over from the control that it came down on, if any.
Ref<ScrollView> Usurper(const Press& press, const Finger& finger) {
  // Measured in canvas units, so a tap has the same leeway at any scale: at 2 pixels per unit, 15
  // pixels are 7.5 units and still a tap, while 16 pixels are 8 and a drag.
  const float wandered = Length(finger.position - press.start) / PixelsPerUnitOf(*press.target);
  if (wandered < kDragThreshold || press.target->Get<Control>()->KeepsDrag()) return nullptr;
  return press.target->GetInParents<ScrollView>();
}

void Follow(const Finger& finger) {
  const auto found = std::ranges::find(presses, finger.id, &Press::finger);
  if (found == presses.end()) return;
  if (!found->target || !found->target->Active()) return End(finger.id, false);
  // Once set, this stays set: a finger that returns to where it started still clicks nothing.
  if (Length(finger.position - found->start) / PixelsPerUnitOf(*found->target) >= kDragThreshold)
    found->wandered = true;
  // A copy, since End and Begin below change the vector and would leave the iterator dangling.
  Press press = *found;

  if (const Ref<ScrollView> view = Usurper(press, finger)) {
    // The first control gets its up without a click, then the scroll view gets a down where the
    // finger is now. This frame's movement goes to the scroll view.
    End(finger.id, false);
    press.target = view->Owner();
    Begin(finger, press.target);
  }
  // Sent before the end is handled, so the last movement of a lifting finger still arrives.
  if (finger.delta != Vec2()) {
    const Pointer pointer = OnCanvasOf(*press.target, finger);
    Tell(press.target, [&](Control& control) { control.OnPointerDrag(pointer); });
  }
  if (finger.phase == Finger::Phase::kEnded) {
    End(finger.id, !press.wandered && Ui::ControlAt(finger.position) == press.target);
  }
}

void TurnWheel() {
  if (Input::Wheel() == 0) return;
  const Ref<Object> object = Ui::ObjectAt(Input::MousePosition());
  if (const Ref<ScrollView> view = object ? object->GetInParents<ScrollView>() : nullptr) {
    view->ScrollBy(-Input::Wheel() * kScrollPerNotch);
  }
}

/// A shortcut is a finger that rests on its button for one frame.
void PressShortcut(Key key) {
  for (const Canvas* canvas : std::vector(Canvas::All())) {
    for (const Ref<Button>& button : canvas->Owner().GetAllInChildren<Button>()) {
      if (button->shortcut != key) continue;
      const Vec2 center = Ui::PixelAreaOf(button->Owner()).Center();
      // The key works only where a tap on the button's centre would: a covered or clipped button
      // is passed over and the search goes on.
      if (Ui::ControlAt(center) != Ref(button->Owner())) continue;
      Input::Consume(key);
      return Begin({.id = kShortcutFinger, .position = center}, button->Owner());
    }
  }
}

}  // namespace

Ref<Object> Ui::ObjectAt(Vec2 pixel) {
  if (DebugWindow::Open()) return nullptr;
  Ref<Object> topmost;
  for (const Canvas* canvas : Canvas::All()) {
    if (canvas->inWorld) continue;
    // Areas are in canvas units, hence the division: at 1.5 pixels per unit, pixel 300 is unit
    // 200. A canvas without a hit leaves topmost as it was.
    FindTopmost(canvas->Owner(), canvas->Area(), pixel / canvas->PixelsPerUnit(), topmost);
  }
  return topmost;
}

Ref<Object> Ui::ControlAt(Vec2 pixel) {
  const Ref<Object> object = ObjectAt(pixel);
  const Ref<Control> control = object ? object->GetInParents<Control>() : nullptr;
  // A disabled control ends the search; the finger is not passed on to one further up.
  return control && control->Enabled() ? Ref(control->Owner()) : nullptr;
}

void SendPointerEvents() {
  // Ends the shortcut press begun last frame, which is when its click comes. It has to run before
  // PressShortcut, or a new press would share the id with the old one.
  End(kShortcutFinger, true);
  for (const Finger& finger : Input::Fingers()) {
    if (finger.phase == Finger::Phase::kBegan) {
      Begin(finger, Ui::ControlAt(finger.position));
    } else {
      Follow(finger);
    }
  }
  TurnWheel();
  if (Input::BackPressed()) {
    PressShortcut(Key::kBack);
  } else if (Input::Pressed(Key::kEnter)) {
    PressShortcut(Key::kEnter);
  }
}

// Controls are told nothing: neither an up nor a click follows.
void ForgetPointers() { presses.clear(); }
