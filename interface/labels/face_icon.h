#pragma once

#include <memory>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

/// An icon that bobs above a character for a while.
class FaceIcon : public Component {
 public:
  Ref<Image> image;
  std::vector<std::shared_ptr<Sprite>> icon;
  float nowPosi = 0;  // the height at rest
  float currentTime = 0;
  float exitTime = 0;  // seconds until it hides; 0: it stays, and keeps still
  Ref<Canvas> canvas;
  Ref<Widget> rect;

  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnAfterFrame() override;
};
