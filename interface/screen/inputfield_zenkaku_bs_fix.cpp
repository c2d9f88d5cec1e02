/*
 * Watches an input field and, when a finger goes down just as its text has changed, looks for an
 * entry that was made twice. Each frame ends by remembering text, caret and length, which the next
 * frame's repair compares with the new text.
 */
#include "interface/screen/inputfield_zenkaku_bs_fix.h"

#include "platform/core/text.h"
#include "platform/ui/controls.h"

namespace {

/// Halves the stretch from `begin` to `end` if it says the same thing twice.
bool DropRepeat(std::u32string& text, int begin, int end) {
  // Two equal copies need an even length of at least 2.
  if (begin < 0 || end > std::ssize(text) || end - begin < 2 || (end - begin) % 2 != 0)
    return false;
  const int half = (end - begin) / 2;
  if (text.compare(begin, half, text, begin + half, half) != 0) return false;
  text.erase(begin + half, half);
  return true;
}

}  // namespace

void InputfieldZenkakuBSFix::OnStart() { T1 = Get<InputField>(); }

void InputfieldZenkakuBSFix::OnFrame() {
  // Must come before the lines below, which overwrite the old state that Repair needs.
  if (Input::AnyFingerBegan() && !T1->Value().empty() && T1->Value() != S) Repair();
  S = T1->Value();
  Tpos = static_cast<int>(DecodeUtf8(S).size());
  pos = T1->Caret();
}

void InputfieldZenkakuBSFix::OnAfterFrame() {
  if (T1->Editing()) T1->RefreshLabel();
}

void InputfieldZenkakuBSFix::Repair() {
  std::u32string text = DecodeUtf8(T1->Value());
  const int length = static_cast<int>(text.size());
  int tail = 0;  // old characters that follow what was entered
  if (!S.empty()) {
    if (length - Tpos < 2) return;
    if (2 * pos - Tpos != length) {
      // The old caret counts as already past one copy. Old "abc" with caret 2 and new "axxbc" give
      // (5 + 3 - 4) / 2 = 2, so characters 1 to 3 are compared and "axbc" remains.
      tail = (length + Tpos - 2 * pos) / 2;
      Log::Info("{}", tail);
    }
  }
  const int head = S.empty() ? 0 : Tpos - tail;
  if (DropRepeat(text, head, length - tail)) T1->SetValue(EncodeUtf8(text));
}
