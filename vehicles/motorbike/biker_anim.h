#pragma once

#include "platform/scene/object.h"

class Animator;
class BikeController;
class controlHub;

/// Poses the motorbike's rider: hands on the grips, leaning with the controls, a foot down at rest.
class BikerAnim : public Component {
 public:
  Ref<Animator> myAnimator;
  int IK_rightWeight = 1;
  int IK_leftWeight = 1;
  float bikerLeanAngle = 0;  // -1 to 1
  float bikerMoveAlong = 0;
  float reverseSpeed = 0;
  Ref<Object> lookPoint;
  /// What the rider looks at, unless `poi01` is within `distanceToPoi`.
  Ref<Object> camPoint;
  Ref<Object> poi01;
  float distanceToPoi = 0;
  Ref<Object> IK_rightHandTarget;
  Ref<Object> IK_leftHandTarget;
  /// The template of the body that is thrown in a crash.
  Ref<Object> ragDoll;
  bool ragdollLaunched = false;
  /// The rider copies its local rotation; without it only the hands and the look are posed.
  Ref<Object> fakeCharPhysJoint;
  Ref<Object> bikeRideOn;
  Ref<BikeController> bikeController;
  Ref<Object> ctrlHub;
  Ref<controlHub> outsideControls;

  /// Lets the posture drift back to upright.
  void bikerComeback();
  /// Puts a loose body in the rider's place.
  void createRagDoll();

  void OnStart() override;
  void OnFrame() override;
  void OnAnimatorIk() override;

 private:
  void FollowControls();
  void WeighLayers();
};
