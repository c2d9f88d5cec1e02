/*
 * Pointer events only collect raw input in one shared state: fingers, stick and drag. BeginFrame
 * then merges it with the keys into the values that Axis, Held and Pressed read, so these stay the
 * same for the whole frame.
 */
#include "platform/kits/touch/touch_controls.h"

namespace {

constexpr float kLookPerUnit = 2.5f;
constexpr float kDeadZone = 0.12f;  // of the stick's reach

struct NamedButton {
  std::string_view name;
  Key key;
  int fingers = 0;
  bool held = false;
  bool wasHeld = false;
};

struct State {
  NamedButton buttons[7] = {{"Talk", Key::kT},  {"Action", Key::kE}, {"X", Key::kF},
                            {"Y", Key::kSpace}, {"A", Key::kC},      {"B", Key::kLeftShift},
                            {"R1", Key::kQ}};
  Vec2 stick;
  Vec2 move;
  Vec2 dragged;
  Vec2 look;
  // A count, as panels may overlap; keys work again once the last one is gone.
  int covers = 0;
} state;

NamedButton& ButtonNamed(std::string_view name) {
  // A misspelt axis ends up here too, since Axis takes unknown names for buttons, and throws.
  const auto found = std::ranges::find(state.buttons, name, &NamedButton::name);
  if (found == std::end(state.buttons)) {
    throw std::invalid_argument(fmt::format("there is no touch control \"{}\"", name));
  }
  return *found;
}

// Shortens (3, 4) to (0.6, 0.8) but leaves (0.3, 0.4) as it is.
Vec2 AtMostUnit(Vec2 v) { return v / std::max(Length(v), 1.0f); }

}  // namespace

float TouchControls::Axis(std::string_view name) {
  if (name == "Horizontal") return state.move.x;
  if (name == "Vertical") return state.move.y;
  if (name == "Mouse X") return state.look.x;
  if (name == "Mouse Y") return state.look.y;
  return Held(name) ? 1 : 0;
}

bool TouchControls::Held(std::string_view button) { return ButtonNamed(button).held; }

bool TouchControls::Pressed(std::string_view button) {
  return Held(button) && !ButtonNamed(button).wasHeld;
}

Key TouchControls::KeyOf(std::string_view button) { return ButtonNamed(button).key; }

void TouchControls::BeginFrame() {
  const bool keysWork = state.covers == 0;
  for (NamedButton& button : state.buttons) {
    // Saved before held is renewed, or Pressed would never be true.
    button.wasHeld = button.held;
    // Covering panels shut out the keys only; fingers still count.
    button.held = button.fingers > 0 || (keysWork && Input::Held(button.key));
  }
  const Vec2 keys(Input::Axis("Horizontal"), Input::Axis("Vertical"));
  state.move = AtMostUnit(keysWork ? state.stick + keys : state.stick);
  // Taking the drag empties it, so the look stops when the finger does.
  state.look = std::exchange(state.dragged, Vec2()) * kLookPerUnit;
}

void TouchControls::Shutdown() { state = {}; }

void TouchButton::OnPointerDown(const Pointer&) {
  ++ButtonNamed(button).fingers;
  // Counted per control as well, so that OnDestroyed gives back just this one's fingers and its
  // name does not stay held.
  ++*fingers_;
}

void TouchButton::OnPointerUp() {
  --ButtonNamed(button).fingers;
  --*fingers_;
}

void TouchButton::OnDestroyed() {
  while (*fingers_ > 0) OnPointerUp();
}

void TouchStick::OnFrame() { knob->position = state.move * reach; }

void TouchStick::OnPointerDrag(const Pointer& pointer) {
  const Vec2 tilt = AtMostUnit((pointer.position - AreaOf(Owner()).Center()) / reach);
  // With a reach of 42, the first 5 units or so give nothing; beyond them the tilt counts in full.
  state.stick = Length(tilt) < kDeadZone ? Vec2() : tilt;
}

void TouchStick::OnPointerUp() { state.stick = {}; }

void TouchLookPad::OnPointerDrag(const Pointer& pointer) { state.dragged += pointer.delta; }

void CoversControls::OnEnabled() { ++state.covers; }

void CoversControls::OnDisabled() { --state.covers; }
