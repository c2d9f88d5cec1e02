#pragma once

#include "platform/scene/object.h"

class Camera;
class controlHub;

/// The motorbike's two cameras: one that chases it, and one that the player turns round it.
class camSwitcher : public Component {
 public:
  Ref<Camera> backCamera;
  Ref<Camera> aroundCamera;
  Ref<Object> cameraTarget;
  Ref<Camera> currentCamera;

  // The chase camera. It looks down by ten degrees for each metre of height.
  float dist = 3;
  float height = 1;
  float currentTargetAngle = 0;  // its roll

  // The orbit camera.
  float distance = 3;
  float xSpeed = 0.2f;
  float ySpeed = 0.2f;
  float yMinLimit = -90;
  float yMaxLimit = 90;
  float distanceMin = 2;
  float distanceMax = 10;
  float x = 0;  // the wanted yaw and pitch
  float y = 0;
  float smoothTime = 0.2f;  // seconds
  float xSmooth = 0;
  float ySmooth = 0;
  float xVelocity = 0;
  float yVelocity = 0;

  Ref<Object> ctrlHub;
  Ref<controlHub> outsideControls;
  bool camType = false;  // true: the orbit camera

  /// Puts the chase camera straight behind a new target.
  void Follow(Object& target);

  void OnStart() override;
  void OnAfterFrame() override;

 private:
  void Use(Camera& camera, Camera& other);
  void Orbit(Vec3 target);
  void Chase(Vec3 target);
  void WidenWithThrottle();
};
