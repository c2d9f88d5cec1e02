#pragma once

#include "platform/scene/object.h"

/// On the follow camera. The view cannot be dragged during a talk, so this swings it aside if the
/// player's back hides the other face.
class TalkFraming : public Component {
 public:
  float angle = 48;  // degrees off the line between the two
  float rate = 4;    // per second

  void OnFrame() override;
};
