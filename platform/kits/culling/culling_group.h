#pragma once

#include <vector>

#include "platform/render/renderer.h"
#include "platform/scene/event.h"

class Camera;

/// Tells when spheres come into or go out of a camera's sight, or into another band of distance.
class CullingGroup : public Component {
 public:
  struct Change {
    size_t index = 0;
    bool visible = false;
    int band = -1;  // how many of the band limits its centre has reached
  };

  Ref<Camera> camera;             // distances are measured from it too
  std::vector<float> bandLimits;  // metres, rising
  std::vector<Sphere> spheres;
  /// Also once for each sphere when it is first judged.
  Event<Change> onChange;

  void OnAfterFrame() override;

 private:
  std::vector<Change> known_;
};
