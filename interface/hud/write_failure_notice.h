#pragma once

#include "platform/scene/object.h"

/// On screens without the message line, the text on its object tells of each write that failed
/// with no screen of its own to say so, for a few seconds each.
class WriteFailureNotice : public Component {
 public:
  void OnStart() override { StartRoutine(Tell()); }

 private:
  Routine Tell();
};
