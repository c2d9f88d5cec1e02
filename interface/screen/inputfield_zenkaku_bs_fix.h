#pragma once

#include <string>

#include "platform/scene/object.h"

class InputField;

/// Some full-width input methods enter their unfinished text twice when a tap confirms it. This
/// takes the second copy out again. Positions count characters.
class InputfieldZenkakuBSFix : public Component {
 public:
  Ref<InputField> T1;
  // As the last frame left them: the text, the caret and the text's length.
  std::string S;
  int pos = 0;
  int Tpos = 0;

  void OnStart() override;
  void OnFrame() override;
  void OnAfterFrame() override;

 private:
  void Repair();
};
