/*
 * Turns queued device events into a state that stays the same for a whole frame. Post only queues;
 * BeginFrame clears what belonged to the last frame and then applies events in order until one has
 * to wait. The queries read the resulting state. While text is being entered, key presses go to
 * the typed list instead of the held and pressed keys.
 */
#include "platform/input/input.h"

#include <bitset>

#include "platform/core/enum_names.h"
#include "platform/input/device_events.h"

namespace {

constexpr float kAxisPerPixel = 0.1f;
constexpr float kAxisPerNotch = 0.1f;

using Keys = std::bitset<kEnumCount<Key>>;

// The queue, the held keys, the mouse position and the fingers still down outlast a frame;
// ForgetLastFrame clears the rest, apart from enteringText.
struct State {
  std::vector<InputEvent> queue;
  std::vector<InputEvent> typed;
  std::vector<Finger> fingers;
  Keys held;
  Keys pressed;
  Keys consumed;
  Vec2 mouse;
  Vec2 mouseDelta;
  float wheel = 0;
  bool enteringText = false;
} state;

Finger* FindFinger(int id) {
  const auto found = std::ranges::find(state.fingers, id, &Finger::id);
  return found == state.fingers.end() ? nullptr : &*found;
}

// Each Apply gives false for an event that must wait for the next frame, so that a press and its
// release are never seen in the same one.

bool Apply(const FingerEvent& event) {
  using enum Finger::Phase;
  Finger* finger = FindFinger(event.id);
  // The lifted finger stays listed for this frame, so a new event with its id waits until it has
  // been removed.
  if (finger && finger->phase == kEnded) return false;
  if (finger && finger->phase == kBegan && event.kind == FingerEvent::Kind::kUp) return false;

  // Done before the finger is looked at, because the mouse also moves with its button up.
  if (event.id == Finger::kMouse) {
    state.mouseDelta += event.position - state.mouse;
    state.mouse = event.position;
  }
  if (!finger) {
    // Moves and lifts without a press, such as a hovering mouse, leave no finger behind.
    if (event.kind != FingerEvent::Kind::kDown) return true;
    state.fingers.push_back({.id = event.id, .position = event.position});
    return true;
  }
  if (finger->phase == kBegan) return true;  // the press stays where it landed for its first frame
  // Several moves in a frame add up. A move skipped in the first frame is not lost: after a press
  // at x = 100 and a skipped move to 110, a move to 115 gives 15.
  finger->delta += event.position - finger->position;
  finger->position = event.position;
  if (finger->delta != Vec2()) finger->phase = kMoved;
  // Set last, so that a finger that moves as it lifts ends as kEnded.
  if (event.kind == FingerEvent::Kind::kUp) finger->phase = kEnded;
  return true;
}

bool Apply(const KeyEvent& event) {
  const size_t key = IndexOf(event.key);
  if (state.enteringText) {
    if (event.down) state.typed.push_back(event);
    return true;
  }
  if (!event.down && state.pressed[key]) return false;
  // A repeat of a key that is already held is no new press.
  if (event.down && !state.held[key]) state.pressed[key] = true;
  state.held[key] = event.down;
  return true;
}

bool Apply(const WheelEvent& event) {
  state.wheel += event.notches;
  return true;
}

bool Apply(const TextEvent& event) {
  if (state.enteringText) state.typed.push_back(event);
  return true;
}

void ForgetLastFrame() {
  // Ended fingers must go before the phases are reset, or they would rest here for good.
  std::erase_if(state.fingers, [](const Finger& f) { return f.phase == Finger::Phase::kEnded; });
  for (Finger& finger : state.fingers) {
    finger.phase = Finger::Phase::kResting;
    finger.delta = {};
  }
  state.typed.clear();
  state.pressed.reset();
  state.consumed.reset();
  state.mouseDelta = {};
  state.wheel = 0;
}

// As a number, so that opposite keys cancel out: with both A and D held, the axis gives 0.
float EitherHeld(Key first, Key second) { return Input::Held(first) || Input::Held(second); }

}  // namespace

const std::vector<Finger>& Input::Fingers() { return state.fingers; }

bool Input::AnyFingerBegan() {
  return std::ranges::count(state.fingers, Finger::Phase::kBegan, &Finger::phase) > 0;
}

bool Input::Held(Key key) { return state.held[IndexOf(key)]; }

// A consumed press is hidden here, but Held still reports the key.
bool Input::Pressed(Key key) { return (state.pressed & ~state.consumed)[IndexOf(key)]; }

void Input::Consume(Key key) { state.consumed[IndexOf(key)] = true; }

float Input::Wheel() { return state.wheel; }

Vec2 Input::MousePosition() { return state.mouse; }

float Input::Axis(std::string_view name) {
  using enum Key;
  if (name == "Horizontal") return EitherHeld(kD, kRight) - EitherHeld(kA, kLeft);
  if (name == "Vertical") return EitherHeld(kW, kUp) - EitherHeld(kS, kDown);
  if (name == "Mouse X") return state.mouseDelta.x * kAxisPerPixel;
  if (name == "Mouse Y") return state.mouseDelta.y * kAxisPerPixel;
  if (name == "Mouse ScrollWheel") return state.wheel * kAxisPerNotch;
  throw std::invalid_argument(fmt::format("there is no axis \"{}\"", name));
}

void Input::BeginTextEntry(Vec2 corner, Vec2 size) {
  state.enteringText = true;
  // Apply ignores releases during text entry, so a key held now would still count as held
  // afterwards.
  state.held.reset();
  state.pressed.reset();
  StartDeviceTextEntry(corner, size);
}

void Input::EndTextEntry() {
  state.enteringText = false;
  StopDeviceTextEntry();
}

const std::vector<InputEvent>& Input::Typed() { return state.typed; }

void Input::Post(InputEvent event) { state.queue.push_back(std::move(event)); }

void Input::BeginFrame() {
  ForgetLastFrame();
  // The first event that must wait holds back those behind it, which keeps their order. A down, up
  // and down of one finger, posted together, take three frames. An Apply that gives false has
  // changed nothing, so the event can be tried again.
  const auto waiting = std::ranges::find_if_not(state.queue, [](const InputEvent& event) {
    return std::visit([](const auto& each) { return Apply(each); }, event);
  });
  state.queue.erase(state.queue.begin(), waiting);
}

void Input::Shutdown() {
  state = {};
  cursorVisible = true;
}
