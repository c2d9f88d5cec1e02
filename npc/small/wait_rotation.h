#pragma once

#include "platform/scene/object.h"

class NavAgent;

/// Wanders from point to point of a square, pausing at each.
class WaitRotation : public Component {
 public:
  Ref<Object> central;
  float radius = 3;    // half the square's width
  float waitTime = 5;  // seconds

  Ref<NavAgent> agent;
  float time = 0;  // waited so far
  Vec3 pos;        // the destination

  void OnStart() override;
  void OnFrame() override;

 private:
  void GoToNextPoint();
};
