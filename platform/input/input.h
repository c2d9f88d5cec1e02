#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/core/math.h"

/// The keys that the game knows, by their place on the keyboard.
enum class Key {
  kW,
  kA,
  kS,
  kD,
  kE,
  kT,
  kF,
  kC,
  kQ,
  kR,
  kUp,
  kDown,
  kLeft,
  kRight,
  kSpace,
  kLeftShift,
  kF1,
  kEnter,
  kBackspace,
  kDelete,
  kHome,
  kEnd,
  kBack,  // Esc, or a phone's back key
  kRightMouse,
};

/// One finger on the screen, or the mouse while its left button is down. Positions are window
/// pixels from the bottom left corner.
struct Finger {
  enum class Phase { kBegan, kMoved, kResting, kEnded };
  static constexpr int kMouse = -1;

  int id = kMouse;
  Phase phase = Phase::kBegan;
  Vec2 position;
  Vec2 delta;  // since the last frame
};

// What a device, or a test in its place, can report.
struct FingerEvent {
  enum class Kind { kDown, kMove, kUp };
  Kind kind;
  Vec2 position;
  int id = Finger::kMouse;  // a mouse also moves while it is up
};
struct KeyEvent {
  Key key;
  bool down;
};
struct WheelEvent {
  float notches;  // positive away from the player
};
struct TextEvent {
  std::string text;
  bool composing = false;  // the input method's unfinished text, which replaces the last such
};
using InputEvent = std::variant<FingerEvent, KeyEvent, WheelEvent, TextEvent>;

/// Fingers, keys and the wheel as they are in this frame. A tap, however short, is held for at
/// least one frame. The game's own controls are read through TouchControls.
class Input {
 public:
  /// The pointer stands for a finger, so it is drawn whatever this says.
  static inline bool cursorVisible = true;

  /// In the order in which they came down; one that has just lifted is still here, as kEnded.
  static const std::vector<Finger>& Fingers();
  static bool AnyFingerBegan();

  // While text is being edited, no key is held or pressed.
  static bool Held(Key key);
  static bool Pressed(Key key);
  static bool BackPressed() { return Pressed(Key::kBack); }
  /// Hides this frame's press from whoever asks later.
  static void Consume(Key key);

  /// Notches turned in this frame.
  static float Wheel();
  static Vec2 MousePosition();
  /// Straight from keyboard and mouse: "Horizontal", "Vertical", "Mouse X", "Mouse Y" and
  /// "Mouse ScrollWheel" (0.1 a notch).
  static float Axis(std::string_view name);

  /// Turns keys into text for a field whose box, in window pixels, is given to the input method.
  static void BeginTextEntry(Vec2 corner, Vec2 size);
  static void EndTextEntry();
  /// This frame's text and editing keys, in order, while text is being entered.
  static const std::vector<InputEvent>& Typed();

  /// Queues an event for the next frame.
  static void Post(InputEvent event);

  // For the engine.
  static void BeginFrame();
  static void Shutdown();
};
