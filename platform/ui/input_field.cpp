/*
 * Edits one line of text from the frame's typed events. OnClick starts an edit, OnFrame passes
 * text to Insert and keys to Edit, and EndEditing finishes it and reports the value. The caret
 * counts characters while value_ is UTF-8, so each change decodes the string, edits the characters
 * and encodes them again. The caret must stay between 0 and their number, or the string operations
 * throw.
 */
#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui.h"

void InputField::SetValue(std::string value) {
  value_ = std::move(value);
  caret_ = static_cast<int>(DecodeUtf8(value_).size());
  RefreshLabel();
}

void InputField::RefreshLabel() {
  std::u32string shown = DecodeUtf8(value_);
  // The unfinished composition and the caret mark exist only in the label, never in value_. The
  // mark also keeps the placeholder hidden during an edit.
  if (Editing()) shown.insert(caret_, DecodeUtf8(composing_) + U'|');
  if (label) label->text = EncodeUtf8(shown);
  if (placeholder) placeholder->SetEnabled(shown.empty());
}

void InputField::OnClick() {
  if (Editing()) return;
  *editing_ = true;
  const Rect box = Ui::PixelAreaOf(Owner());
  Input::BeginTextEntry(box.min, box.Size());
  SetValue(value_);
}

void InputField::EndEditing() {
  if (!Editing()) return;
  // Text still being composed is kept as if it had been confirmed, and composing_ is emptied so
  // that the next edit does not begin with it.
  Insert(std::exchange(composing_, ""));
  *editing_ = false;
  Input::EndTextEntry();
  RefreshLabel();
  onEndEdit.Invoke(value_);
}

void InputField::OnFrame() {
  if (!Editing()) return;
  for (const InputEvent& event : Input::Typed()) {
    if (const auto* typed = std::get_if<TextEvent>(&event)) {
      composing_ = typed->composing ? typed->text : "";
      if (!typed->composing) Insert(typed->text);
    } else if (composing_.empty()) {  // otherwise the keys are the input method's
      Edit(std::get<KeyEvent>(event).key);
    }
    RefreshLabel();
    // A key may have ended the edit, and the frame's remaining events must not change the reported
    // value.
    if (!Editing()) return;
  }
  for (const Finger& finger : Input::Fingers()) {
    const bool began = finger.phase == Finger::Phase::kBegan;
    if (began && Ui::ControlAt(finger.position) != Ref(Owner())) EndEditing();
  }
}

void InputField::Insert(const std::string& text) {
  std::u32string characters = DecodeUtf8(value_);
  for (const char32_t character : DecodeUtf8(text)) {
    if (std::ssize(characters) >= characterLimit) break;
    // Drops control characters such as line breaks, which keeps the value to one line. The caret
    // moves along, so that pasted text stays in order.
    if (character >= U' ') characters.insert(caret_++, 1, character);
  }
  value_ = EncodeUtf8(characters);
}

void InputField::Edit(Key key) {
  if (key == Key::kEnter || key == Key::kBack) return EndEditing();
  std::u32string characters = DecodeUtf8(value_);
  const int length = static_cast<int>(characters.size());
  if (key == Key::kBackspace && caret_ > 0) characters.erase(--caret_, 1);
  // With the caret at the end this erases nothing.
  if (key == Key::kDelete) characters.erase(caret_, 1);
  if (key == Key::kLeft) caret_ = std::max(caret_ - 1, 0);
  if (key == Key::kRight) caret_ = std::min(caret_ + 1, length);
  if (key == Key::kHome) caret_ = 0;
  if (key == Key::kEnd) caret_ = length;
  value_ = EncodeUtf8(characters);
}
