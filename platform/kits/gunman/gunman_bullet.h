#pragma once

#include "platform/scene/object.h"

/// Flies straight ahead and sends "Damage" up from the first thing that it meets.
class GunmanBullet : public Component {
 public:
  float damage = 5;
  float speed = 40;  // metres a second
  float range = 60;
  LayerMask layers = {Layer::Default, Layer::Player, Layer::Object, Layer::Zarn};

  void OnFrame() override;
};
