#pragma once

#include <optional>
#include <vector>

#include "platform/physics/wheel_collider.h"

class controlHub;

/// The motorbike's physics: engine and gears, brakes, rear slide, steering, weight transfer and
/// crashes. It is enabled only while the bike is ridden.
class BikeController : public Component {
 public:
  /// The most that the bars turn, in degrees, eased between two speeds in km/h.
  struct SteeringCurve {
    Vec2 slow{0, 20};
    Vec2 fast{100, 1};

    float At(float speed) const {
      return Lerp(slow.y, fast.y, Smooth(InverseLerp(slow.x, fast.x, speed)));
    }
  };

  /// A bike of this name is found by the speedometer, and crashes when it loses its rider.
  static constexpr char kSportsBikeName[] = "rigid_bike";

  Ref<WheelCollider> coll_frontWheel;
  Ref<WheelCollider> coll_rearWheel;
  Ref<Object> meshFrontWheel;
  Ref<Object> meshRearWheel;
  bool isFrontWheelInAir = true;
  float stiffPowerGain = 0;  // how much sideways grip the rear slide has taken
  float tmpMassShift = 0;
  bool crashed = false;
  float crashAngle01 = 60;  // it has crashed with a roll between these two
  float crashAngle02 = 300;
  float crashAngle03 = 70;  // or a pitch between these
  float crashAngle04 = 290;
  /// A child whose local position is the wanted centre of mass.
  Ref<Object> CoM;
  float normalCoM = 0;  // its height
  float CoMWhenCrahsed = 0;
  Ref<Object> rearPendulumn;
  Ref<Object> steeringWheel;
  Ref<Object> suspensionFront_down;
  int normalFrontSuspSpring = 0;
  int normalRearSuspSpring = 0;
  bool forgeBlocked = true;
  float baseDistance = 0;  // the wheelbase
  SteeringCurve wheelbarRestrictCurve;
  float tempMaxWheelAngle = 0;
  Vec3 wheelCCenter;
  std::optional<RayHit> hit;
  float bikeSpeed = 0;  // km/h
  bool isReverseOn = false;
  float frontBrakePower = 0;  // scaled to newton metres at the start
  float EngineTorque = 0;     // likewise
  float airRes = 0;
  float MaxEngineRPM = 0;
  float EngineRedline = 0;
  float MinEngineRPM = 0;
  float EngineRPM = 0;
  std::vector<float> GearRatio;
  int CurrentGear = 0;
  Ref<Object> ctrlHub;
  Ref<controlHub> outsideControls;
  Ref<RigidBody> m_body;
  bool ESP = false;

  /// A velocity as the speedometer has it: km/h, to a tenth.
  static float SpeedOf(Vec3 velocity);

  /// Whether that wheel screeches and marks the road.
  bool RearSlides() const {
    return bikeSpeed > 1 && coll_rearWheel->sidewaysFriction.stiffness < 0.5f;
  }
  bool FrontLocks() const {
    return bikeSpeed > 1 && coll_frontWheel->brakeTorque >= frontBrakePower;
  }

  void ShiftGears();
  void ApplyLocalPositionToVisuals(WheelCollider& collider);
  void RearSuspensionRestoration();
  void FrontSuspensionRestoration(int sprWeakness);

  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  float Pitch() const { return Owner().LocalEuler().x; }
  float Roll() const { return Owner().LocalEuler().z; }
  void PlaceRunningGear();
  void Drive();
  void DriveAtFullPower();
  void BrakeFront();
  void DiveUnderBraking();
  void BrakeRear();
  void Steer();
  void ShiftWeight();
  void Restart();
  void TestForCrash();
  void ReleaseWheels();
  void SetWantedMass(int axis, float offset);
  void SettleMass();
  void CopyCenterOfMass();
};
