#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/controls.h"

/// The game's controls by name, whether a finger or a key works them.
///
/// Buttons: "Talk", "Action", "X", "Y", "A", "B" and "R1". Axes: "Horizontal" and "Vertical", the
/// stick, at most 1 long together; "Mouse X" and "Mouse Y", how far the look drag went in this
/// frame, 2.5 for each canvas unit, right and up; and any button, as 0 or 1.
class TouchControls {
 public:
  static float Axis(std::string_view name);
  static bool Held(std::string_view button);
  /// Went down in this frame.
  static bool Pressed(std::string_view button);

  /// The key that presses a button; posting it to Input works without any control on screen.
  static Key KeyOf(std::string_view button);

  // For the engine: after the pointer events.
  static void BeginFrame();
  static void Shutdown();
};

/// Holds the button of this name while a finger is on it.
class TouchButton : public Control {
 public:
  std::string button;

  void OnPointerDown(const Pointer&) override;
  void OnPointerUp() override;
  void OnDestroyed() override;
  bool KeepsDrag() const override { return true; }
  bool LooksPressed() const override { return TouchControls::Held(button); }

 private:
  Transient<int> fingers_;
};

/// An analogue stick, centred in its object's rectangle.
class TouchStick : public Control {
 public:
  Ref<Widget> knob;
  float reach = 42;  // canvas units to full tilt

  void OnFrame() override;
  void OnPointerDown(const Pointer& pointer) override { OnPointerDrag(pointer); }
  void OnPointerDrag(const Pointer& pointer) override;
  void OnPointerUp() override;
  void OnDisabled() override { OnPointerUp(); }
  bool KeepsDrag() const override { return true; }
};

/// The free area in which a drag turns the camera.
class TouchLookPad : public Control {
 public:
  void OnPointerDrag(const Pointer& pointer) override;
  bool KeepsDrag() const override { return true; }
};

/// Sits on a panel that covers the controls: while it runs, keys cannot work them either.
class CoversControls : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
};
