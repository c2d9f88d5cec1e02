#pragma once

#include "platform/scene/object.h"

class Camera;
class CarController;

/// A viewpoint that waits by the road ahead, and moves on once the car has gone by.
class CarFixedCamera : public Component {
 public:
  float range = 28;  // metres

  /// Where to stand to watch something that is at `subject` and heading along `heading`.
  Vec3 StandFor(Vec3 subject, Vec3 heading);

 private:
  Vec3 stand_{kInfinity};
};

/// Films the player's car: from behind, from its bonnet, or from the roadside.
class CarChaseCamera : public Component {
 public:
  enum class View { kChase, kBonnet, kRoadside };

  Ref<Camera> camera;
  Ref<CarFixedCamera> roadside;
  /// Takes the distance and height from the size of the car instead.
  bool autoFocus = false;
  float distance = 6;
  float height = 2;
  float minFov = 55;  // at rest
  float maxFov = 70;  // at top speed
  View view = View::kChase;

  Ref<CarController> Car() const { return car_; }
  /// Null follows none.
  void Follow(Ref<CarController> car);
  void NextView();

  void OnAfterFrame() override;

 private:
  void Chase(Vec3 position, Quat rotation);
  void LookAround();

  Ref<CarController> car_;
  Bounds body_;  // in the car's own space
  float yaw_ = 0;
  float reach_ = 1;  // the share of its distance that walls leave it
  Vec2 glance_;      // degrees that a drag has turned it, right and down
};
