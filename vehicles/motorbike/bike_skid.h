#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/physics/wheel_collider.h"

class BikeController;
struct Material;

/// Leaves marks under a sliding rear wheel or a locked front one.
class BikeSkid : public Component {
 public:
  Ref<BikeController> linkToBike;
  Ref<Object> skidMarkDecal;  // a template
  std::optional<WheelCollider::Ground> hit;
  Vec3 skidMarkPos;
  Quat rotationToLastSkidmark;
  Vec3 lastSkidMarkPos;  // zero before the first mark
  Vec3 relativePos;

  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  void Mark(const WheelCollider& wheel, float size);
};

/// Fades a skid mark, and takes it away.
class SkidMarksDestr : public Component {
 public:
  int destoryThisTime = 3;   // seconds
  float alphaFade = 0.001f;  // for each frame
  Color color{0, 0, 0, 1};
  std::shared_ptr<Material> skidMat;

  void OnStart() override;
  void OnFrame() override;
};
