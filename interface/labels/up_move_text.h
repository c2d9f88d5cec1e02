#pragma once

#include <string>
#include <vector>

#include "platform/ui/graphic.h"

/// Releases its texts to rise one after another, and then goes.
class UpMoveText : public Component {
 public:
  std::vector<std::string> msg;

  /// A new spawner, to be given its texts in the same frame.
  static UpMoveText& SpawnAt(Vec3 position);

  void OnStart() override { StartRoutine(CreateText()); }

 private:
  Routine CreateText();
};

/// One rising text.
class DamageUI : public Component {
 public:
  std::string damageStr;
  Ref<Text> damageText;
  float moveValue = 0.4f;  // metres per second
  float up = 1;            // metres above `y` at which it goes
  float y = 0;

  void OnStart() override;
  void OnAfterFrame() override;
};
