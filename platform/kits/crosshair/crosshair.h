#pragma once

#include "platform/scene/object.h"

struct Sprite;

/// The sight in the middle of the screen, on an object with a widget and an image. It jumps open at
/// each shot and closes again.
class Crosshair : public Component {
 public:
  std::vector<std::shared_ptr<Sprite>> styles;
  float size = 56;  // canvas units, at rest

  /// A number without a style changes nothing.
  void SetStyle(int style);
  void Shot() { kick_ = 1; }

  void OnFrame() override;

 private:
  float kick_ = 0;
};
