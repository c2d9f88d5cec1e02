#pragma once

#include <optional>
#include <string>

#include "platform/input/input.h"
#include "platform/scene/event.h"
#include "platform/ui/graphic.h"

/// A finger as a control sees it, in canvas units.
struct Pointer {
  Vec2 position;
  Vec2 delta;
};

/// Receives the fingers that come down on a graphic of its object, or of a descendant without
/// controls of its own. Each press ends in exactly one OnPointerUp.
class Control : public Component {
 public:
  virtual void OnPointerDown(const Pointer&) {}
  virtual void OnPointerDrag(const Pointer&) {}
  virtual void OnPointerUp() {}
  /// After OnPointerUp, when the finger lifted where it came down.
  virtual void OnClick() {}
  /// Otherwise a scroll view above takes over a finger that moves.
  virtual bool KeepsDrag() const { return false; }
  /// Drawn pushed in, with all below it.
  virtual bool LooksPressed() const { return false; }
};

class Button : public Control {
 public:
  Event<> onClick;
  Event<> onDown;
  Event<> onUp;
  /// The back key or Enter, to click the button while nothing covers it.
  std::optional<Key> shortcut;

  /// The image of the same object.
  Ref<Image> GetImage() const { return Get<Image>(); }

  void OnPointerDown(const Pointer&) override;
  void OnPointerUp() override;
  void OnClick() override { onClick.Invoke(); }
  bool LooksPressed() const override { return *fingers_ > 0; }

 private:
  Transient<int> fingers_;
};

/// A gauge or, when `draggable`, a slider. It stretches `fill` and moves `handle` by their anchors.
class Slider : public Control {
 public:
  Ref<Widget> fill;
  Ref<Widget> handle;
  bool draggable = false;
  Event<float> onChanged;

  float Value() const { return value_; }
  float Max() const { return max_; }
  /// Clamps to [0, Max()], and tells the listeners if that is a change.
  void SetValue(float value);
  void SetValueQuietly(float value);
  void SetMax(float max);

  void OnEnabled() override { Show(); }
  void OnPointerDown(const Pointer& pointer) override { OnPointerDrag(pointer); }
  void OnPointerDrag(const Pointer& pointer) override;
  bool KeepsDrag() const override { return draggable; }

 private:
  void Show();

  float value_ = 0;
  float max_ = 1;
};

/// Clips all below it, and moves `content`, which hangs from its top edge, by drag and wheel.
class ScrollView : public Control {
 public:
  Ref<Widget> content;
  Ref<Widget> thumb;  // shows which share is in view, if not all is

  /// Positive brings up what lies further down.
  void ScrollBy(float distance);

  void OnEnabled() override;
  void OnAfterFrame() override;
  void OnPointerDown(const Pointer&) override;
  void OnPointerDrag(const Pointer& pointer) override;
  void OnPointerUp() override { dragging_ = false; }
  bool KeepsDrag() const override { return true; }

 private:
  float speed_ = 0;  // units per second, left over from a flick
  bool dragging_ = false;
};

/// One line of text that the player edits after tapping it. Enter or a tap elsewhere ends that.
class InputField : public Control {
 public:
  Ref<Text> label;
  Ref<Text> placeholder;
  int characterLimit = 16;
  Event<std::string> onEndEdit;

  const std::string& Value() const { return value_; }
  void SetValue(std::string value);
  bool Editing() const { return *editing_; }
  /// In characters from the start.
  int Caret() const { return caret_; }
  void RefreshLabel();
  void EndEditing();

  void OnClick() override;
  void OnFrame() override;
  void OnDisabled() override { EndEditing(); }

 private:
  void Insert(const std::string& text);
  void Edit(Key key);

  std::string value_;
  std::string composing_;
  int caret_ = 0;
  Transient<bool> editing_;
};
