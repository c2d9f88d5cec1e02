#pragma once

#include <vector>

#include "npc/behaviour/behaviour_motor.h"

class RigidBody;
class Text;

/// Swings its object about X while it is enabled.
class MoveRope : public Component {
 public:
  int direction = 1;
  float angle = 0;
  float startTime = 0;  // of the present half swing
  float duration = 5;   // the longer, the slower
  float limitAngle = 90;

  int GetDirection() const { return direction; }

  void OnEnabled() override { startTime = Time::Now(); }
  void OnFrame() override;
};

/// Turns a wheel with loose bodies on it, but only while somebody sees it.
class FerrisSpin : public Component {
 public:
  float speed = 10;  // degrees a second
  std::vector<Ref<RigidBody>> rg;

  void OnBecameVisible() override { Run(true); }
  void OnBecameInvisible() override { Run(false); }
  void OnFrame() override { Owner().Rotate({0, 0, -speed * Time::Delta()}); }

 private:
  void Run(bool running);
};

class FerrisWheel_Rotation : public Component {
 public:
  float speed = 0;  // degrees a second

  void OnFrame() override { Owner().Rotate({0, 0, speed * Time::Delta()}); }
};

/// Keeps a seat upright on its turning wheel.
class FerrisWheel_SeatsPos : public Component {
 public:
  Ref<FerrisWheel_Rotation> ferrisWheel_Rotation;

  void OnAfterFrame() override {
    Owner().Rotate({0, 0, -ferrisWheel_Rotation->speed * Time::Delta()});
  }
};

/// Describes a wheel's seats. Riding goes through AmusementVehicle.
class FerrisWheel : public Component {
 public:
  std::vector<Ref<Object>> seat;
  BehaviourMotor::AnimName seatAnim = BehaviourMotor::AnimName::IsPassenger;
  std::vector<Ref<Object>> passenger;
  float cameraHeight = 0;
  float cameraDist = 0;
  Ref<Text> manual;
};

/// Turns about Z against the heading of another object.
class WheelRotation : public Component {
 public:
  Ref<Object> target;

  void OnFrame() override { Owner().SetLocalEuler({0, 0, -target->EulerAngles().y}); }
};
