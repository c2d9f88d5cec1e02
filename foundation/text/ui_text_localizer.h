#pragma once

#include <string>

#include "platform/scene/object.h"

/// Turns the Japanese label of its object into English when it starts, unless the system's
/// language is Japanese.
class UiTextLocalizer : public Component {
 public:
  std::string englishText;
  int englishFontSize = 0;  // 0 keeps the label's size

  void OnStart() override;
};
