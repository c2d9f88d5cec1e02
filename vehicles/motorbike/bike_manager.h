#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"

class RigidBody;
class SpeedoMeter;
class Text;
class keyboardControls;

/// What the motorbike's ride needs to know, and the way off it. It is enabled from the frame after
/// boarding until the player has got off.
class BikeManager : public Component {
 public:
  /// What the rider sits on and the cameras follow.
  Ref<Object> bikeBody;
  // For the rider's BikerAnim.
  Ref<Object> camPoint;
  Ref<Object> poi01;
  float distanceToPoi = 0;
  Ref<Object> IK_rightHandTarget;
  Ref<Object> IK_leftHandTarget;
  Ref<Object> ragDoll;
  Ref<Object> fakeCharPhysJoint;
  Ref<Object> bikeRideOn;

  Ref<Object> riderPos;
  Ref<Object> camSwitcher;
  Ref<::keyboardControls> keyboardControls;
  Ref<SpeedoMeter> speedoMeter;
  Ref<Object> mainCamera;
  Ref<Text> manual;
  Ref<Text> speedMater;
  /// The rider's animator controller, under "RiderAnim/".
  std::string animationClip;
  /// The copy of the player that sits on the saddle.
  Ref<Object> rider;
  std::vector<Ref<RigidBody>> rg;

  /// Switches physics, sound, controls and speedometer between ridden and parked.
  void SetRunning(bool running);
  Routine GetOut();

  void OnEnabled() override { ShowTexts(true); }
  void OnDisabled() override { ShowTexts(false); }
  void OnAfterFrame() override;

 private:
  void ShowTexts(bool shown);
  void BringBackPlayer();

  Routine gettingOut_;
};
