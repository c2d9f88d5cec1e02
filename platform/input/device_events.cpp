/*
 * Translates SDL's events into the platform's own and posts them to Input, where they wait for the
 * next frame. Mouse and touch both become finger events, their positions first turned into shares
 * of the window and then into pixels counted from the bottom left. Keys go through a table of
 * scancodes. In the other direction, it opens and closes SDL's text input for a field, turning the
 * field's box from pixels back into points.
 */
#include "platform/input/device_events.h"

#include <SDL.h>

#include "platform/input/input.h"
#include "platform/render/screen.h"

namespace {

struct Binding {
  SDL_Scancode code;
  Key key;
};

// Looked up by scancode, so a key is known by its place and not by its letter. Two codes may share
// a Key, as both Enter keys do.
constexpr Binding kBindings[] = {
    {SDL_SCANCODE_W, Key::kW},
    {SDL_SCANCODE_A, Key::kA},
    {SDL_SCANCODE_S, Key::kS},
    {SDL_SCANCODE_D, Key::kD},
    {SDL_SCANCODE_E, Key::kE},
    {SDL_SCANCODE_T, Key::kT},
    {SDL_SCANCODE_F, Key::kF},
    {SDL_SCANCODE_C, Key::kC},
    {SDL_SCANCODE_Q, Key::kQ},
    {SDL_SCANCODE_R, Key::kR},
    {SDL_SCANCODE_UP, Key::kUp},
    {SDL_SCANCODE_DOWN, Key::kDown},
    {SDL_SCANCODE_LEFT, Key::kLeft},
    {SDL_SCANCODE_RIGHT, Key::kRight},
    {SDL_SCANCODE_SPACE, Key::kSpace},
    {SDL_SCANCODE_LSHIFT, Key::kLeftShift},
    {SDL_SCANCODE_F1, Key::kF1},
    {SDL_SCANCODE_RETURN, Key::kEnter},
    {SDL_SCANCODE_KP_ENTER, Key::kEnter},
    {SDL_SCANCODE_BACKSPACE, Key::kBackspace},
    {SDL_SCANCODE_DELETE, Key::kDelete},
    {SDL_SCANCODE_HOME, Key::kHome},
    {SDL_SCANCODE_END, Key::kEnd},
    {SDL_SCANCODE_ESCAPE, Key::kBack},
    {SDL_SCANCODE_AC_BACK, Key::kBack},
};

/// The window's size in the system's points, which on a dense display are larger than pixels.
Vec2 SizeInPoints(SDL_Window* window) {
  // Without a window, points count as pixels.
  if (!window) return Screen::Size();
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window, &width, &height);
  return {width, height};
}

// Takes a share of the window from its top left and flips y: (0.25, 0.25) of 800 by 600 pixels is
// (200, 450).
Vec2 PixelAtShare(Vec2 fromTopLeft) {
  return Vec2(fromTopLeft.x, 1 - fromTopLeft.y) * Vec2(Screen::Size());
}

void PostMouse(FingerEvent::Kind kind, uint32_t window, Vec2 point) {
  // Dividing by points makes the result independent of the display's density: (200, 150) in a
  // window of 800 by 600 points is a quarter each way, or (400, 900) on 1600 by 1200 pixels.
  Input::Post(FingerEvent{kind, PixelAtShare(point / SizeInPoints(SDL_GetWindowFromID(window)))});
}

void PostMouseButton(const SDL_MouseButtonEvent& event) {
  using enum FingerEvent::Kind;
  const bool down = event.state == SDL_PRESSED;
  // The right button is reported as a key and the left as a finger; other buttons are dropped.
  if (event.button == SDL_BUTTON_RIGHT) Input::Post(KeyEvent{Key::kRightMouse, down});
  if (event.button != SDL_BUTTON_LEFT) return;
  PostMouse(down ? kDown : kUp, event.windowID, {event.x, event.y});
}

void PostFinger(FingerEvent::Kind kind, const SDL_TouchFingerEvent& event) {
  // A touch pad's positions are not places on the screen, and touches that SDL makes from the
  // mouse would repeat what PostMouse sends.
  const bool onScreen = SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT;
  if (!onScreen || event.touchId == SDL_MOUSE_TOUCHID) return;
  // The mask keeps the low 31 bits, so an id is never negative and cannot be taken for
  // Finger::kMouse.
  const int id = static_cast<int>(event.fingerId & INT_MAX);
  Input::Post(FingerEvent{kind, PixelAtShare({event.x, event.y}), id});
}

void PostKey(const SDL_KeyboardEvent& event) {
  // A held key repeats only for editing text, and Esc never: it would close a field, then its
  // panel.
  if (event.repeat && (!SDL_IsTextInputActive() || event.keysym.sym == SDLK_ESCAPE)) return;
  const auto binding = std::ranges::find(kBindings, event.keysym.scancode, &Binding::code);
  if (binding == std::end(kBindings)) return;
  Input::Post(KeyEvent{binding->key, event.state == SDL_PRESSED});
}

}  // namespace

void PostDeviceEvent(const SDL_Event& event) {
  using enum FingerEvent::Kind;
  switch (event.type) {
    case SDL_FINGERDOWN:
      return PostFinger(kDown, event.tfinger);
    case SDL_FINGERMOTION:
      return PostFinger(kMove, event.tfinger);
    case SDL_FINGERUP:
      return PostFinger(kUp, event.tfinger);
    case SDL_MOUSEMOTION:
      // SDL also makes mouse events from touches; those fingers are already posted above.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      return PostMouse(kMove, event.motion.windowID, {event.motion.x, event.motion.y});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID) PostMouseButton(event.button);
      return;
    case SDL_MOUSEWHEEL:
      return Input::Post(WheelEvent{event.wheel.preciseY});
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return PostKey(event.key);
    case SDL_TEXTINPUT:
      return Input::Post(TextEvent{event.text.text});
    case SDL_TEXTEDITING:
      return Input::Post(TextEvent{event.edit.text, true});
    case SDL_WINDOWEVENT:
      // A new window starts with its input method open, which would swallow the game's keys.
      if (event.window.event == SDL_WINDOWEVENT_SHOWN) StopDeviceTextEntry();
      return;
  }
}

void StartDeviceTextEntry(Vec2 corner, Vec2 size) {
  // Without SDL's video there is no input method to talk to.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  const Vec2 pixels = Screen::Size();
  const Vec2 toPoints = SizeInPoints(SDL_GetKeyboardFocus()) / pixels;
  // SDL counts from the top left, so the box's upper edge is wanted. A box 50 high at y = 200 in
  // 1200 pixels has its top at 950, or 475 where a point is two pixels.
  const glm::ivec2 topLeft = Vec2(corner.x, pixels.y - corner.y - size.y) * toPoints;
  const glm::ivec2 extent = size * toPoints;
  const SDL_Rect box{topLeft.x, topLeft.y, extent.x, extent.y};
  SDL_SetTextInputRect(&box);
  SDL_StartTextInput();
}

void StopDeviceTextEntry() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}
