/*
 * Runs the bike's physics from the commands in the control hub, one fixed sequence for each
 * physics step. Engine speed and gear come first, then the wheel meshes and the test for a front
 * wheel in the air, then drag and speed, which the later stages read. Drive, brakes, steering and
 * weight follow, and later stages may overwrite torques that earlier ones set, so their order
 * matters. The wanted centre of mass is kept in the CoM object and carries over between steps; the
 * body feels it only after CopyCenterOfMass. A crash cuts the motor and the controls until
 * Restart.
 */
#include "vehicles/motorbike/bike_controller.h"

#include "platform/render/renderer.h"
#include "vehicles/motorbike/control_hub.h"

namespace {

// The axes of the centre of mass.
constexpr int kLateral = 0;
constexpr int kHeight = 1;
constexpr int kAhead = 2;

// A wheel's hub shows what it is doing.
constexpr Color kRolling{0, 0, 0, 1};
constexpr Color kDriven{0, 1, 0, 1};
constexpr Color kBraked{1, 0, 0, 1};

// The throttle must exceed this. The button at 1 gives 1 / 1.112 = 0.899 and stays just under it.
constexpr float kFullPower = 0.9f;
constexpr int kSpringRecovery = 500;  // for each step
constexpr Vec3 kStartPoint{0, 1, -11};

void Show(Object& wheel, Color doing) { wheel.Get<Renderer>()->Tint(doing); }

bool Between(float angle, float low, float high) { return angle >= low && angle <= high; }
// Angles run from 0 to 360, so 355 counts as five degrees the other way.
bool LevelWithin(float angle, float degrees) { return angle < degrees || angle > 360 - degrees; }

}  // namespace

float BikeController::SpeedOf(Vec3 velocity) {
  // Metres per second times 36 are tenths of km/h: 10.02 gives 360.72, rounded to 361, so 36.1.
  return std::nearbyint(Length(velocity) * 36) * 0.1f;
}

void BikeController::OnStart() {
  outsideControls = controlHub::Find();
  ctrlHub = outsideControls->Owner();
  m_body = Get<RigidBody>();
  CopyCenterOfMass();
  Show(*meshFrontWheel, kRolling);
  Show(*meshRearWheel, kRolling);
  // Scaled in place, so this must run once only; FrontLocks later compares against the scaled
  // value.
  frontBrakePower *= 30;
  EngineTorque *= 20;
  // The resting springs are noted before braking or full power alters them, as both restorations
  // aim for these values.
  normalRearSuspSpring = static_cast<int>(coll_rearWheel->suspension.spring);
  normalFrontSuspSpring = static_cast<int>(coll_frontWheel->suspension.spring);
  baseDistance =
      coll_frontWheel->Owner().LocalPosition().z - coll_rearWheel->Owner().LocalPosition().z;
}

void BikeController::OnPhysicsStep() {
  EngineRPM = coll_rearWheel->Rpm() * GearRatio.at(CurrentGear);
  // Over the redline the revs read as the maximum, which is enough to make ShiftGears look for
  // another gear.
  if (EngineRPM > EngineRedline) EngineRPM = MaxEngineRPM;
  ShiftGears();
  ESP = outsideControls->ESPMode;
  PlaceRunningGear();

  const float speed = Length(m_body->Velocity());
  // Once crashed, the low drag set by TestForCrash has to stay.
  if (!crashed) {
    m_body->drag = airRes * speed / 210;
    m_body->angularDrag = speed / 20 + 7;
  }
  bikeSpeed = SpeedOf(m_body->Velocity());

  Drive();
  BrakeFront();
  BrakeRear();
  // The speed is a rounded length, so this holds only when it rounds to zero. Clearing the request
  // makes it toggle once; until the bike stops, it is left pending here.
  if (!crashed && outsideControls->reverse && bikeSpeed <= 0) {
    outsideControls->reverse = false;
    isReverseOn = !isReverseOn;
  }
  Steer();
  ShiftWeight();
  if (outsideControls->restartBike) Restart();
  TestForCrash();
}

void BikeController::ShiftGears() {
  const float rpm = coll_rearWheel->Rpm();
  // Takes the first gear in the list that brings the revs under the maximum. At 1500 wheel rpm, a
  // maximum of 6000 and ratios 5, 3 and 2, the first gives 7500 and the second 4500, so gear 1 is
  // chosen. If none fits, the gear stays.
  if (EngineRPM >= MaxEngineRPM) {
    const auto lowest =
        std::ranges::find_if(GearRatio, [&](float r) { return rpm * r < MaxEngineRPM; });
    if (lowest != GearRatio.end()) CurrentGear = static_cast<int>(lowest - GearRatio.begin());
  }
  if (EngineRPM > MinEngineRPM) return;
  // Searched from the last gear down, so the highest gear that still keeps the revs above the
  // minimum wins.
  for (int gear = static_cast<int>(GearRatio.size()) - 1; gear >= 0; --gear) {
    if (rpm * GearRatio[gear] <= MinEngineRPM) continue;
    CurrentGear = gear;
    return;
  }
}

void BikeController::PlaceRunningGear() {
  ApplyLocalPositionToVisuals(*coll_frontWheel);
  ApplyLocalPositionToVisuals(*coll_rearWheel);

  Vec3 arm = rearPendulumn->LocalEuler();
  arm.x = meshRearWheel->LocalPosition().y * 100 - 8;
  rearPendulumn->SetLocalEuler(arm);

  Vec3 fork = suspensionFront_down->LocalPosition();
  Vec3 hub = meshFrontWheel->LocalPosition();
  fork.y = hub.y - 0.15f;
  // This adds to the hub's position, so the mesh must have been placed afresh above or the offset
  // would grow with each step. A hub at -0.2 puts the fork at -0.35 and moves the hub by -0.01.
  hub.z += (fork.y + 0.4f) / -5;
  suspensionFront_down->SetLocalPosition(fork);
  meshFrontWheel->SetLocalPosition(hub);

  Show(*meshFrontWheel, kRolling);
  Show(*meshRearWheel, kRolling);
}

void BikeController::ApplyLocalPositionToVisuals(WheelCollider& collider) {
  const Object& holder = collider.Owner();
  if (holder.Children().empty()) return;
  Object& mesh = *holder.Children().front();
  const Vec3 up = holder.Up();
  wheelCCenter = holder.PointToWorld(collider.center);
  // The ray reaches as far as the tyre can at full droop. On a hit the hub sits one radius above
  // the ground, otherwise it hangs at the end of the suspension.
  hit = Physics::Raycast({wheelCCenter, -up}, collider.suspensionDistance + collider.radius,
                         QueryFilter().Ignoring(Owner()));
  mesh.SetPosition(hit ? hit->point + up * collider.radius
                       : wheelCCenter - up * collider.suspensionDistance);
  // The front wheel is known by its object's name. Under another name the flag would stay true and
  // BrakeFront would never brake.
  if (holder.Name() == "coll_front_wheel") isFrontWheelInAir = !hit;
  mesh.SetLocalRotation(collider.HubRotation());
}

void BikeController::Drive() {
  const float throttle = outsideControls->Vertical;
  if (!crashed && throttle > 0) {
    if (isReverseOn) {
      // The push backwards fades with speed: a torque of 3000 at full throttle gives -300 at rest
      // and 0 at 6 km/h.
      coll_rearWheel->motorTorque = EngineTorque * throttle / -10 + bikeSpeed * 50;
    } else {
      // BrakeFront doesn't clear its torque when the lever is let go, so driving off has to.
      coll_frontWheel->brakeTorque = 0;
      coll_rearWheel->motorTorque = EngineTorque * throttle;
    }
    Show(*meshRearWheel, kDriven);
    SettleMass();
    // Returning here skips the restoration, which would soften the spring that full power
    // stiffens.
    if (throttle > kFullPower && !isReverseOn) return DriveAtFullPower();
  }
  RearSuspensionRestoration();
}

// The weight goes back and up, which lifts the front wheel.
void BikeController::DriveAtFullPower() {
  coll_rearWheel->motorTorque = EngineTorque * 1.2f;
  m_body->angularDrag = 20;
  if (!ESP) {
    const float lean =
        LevelWithin(Roll(), 70) ? std::min(std::abs(DeltaAngle(0, Roll())) / 30, 0.5f) : 0;
    // The lean only helps to reach the limit. At 60 km/h a roll of 12 degrees makes 0.2 + 0.4, so
    // lift is 0.5; upright it is 0.2.
    const float lift = bikeSpeed / 300 + lean > 0.5f ? 0.5f : bikeSpeed / 300;
    SetWantedMass(kAhead, tmpMassShift - (2 - baseDistance / 1.4f));
    SetWantedMass(kHeight, -(1 - baseDistance / 2.8f) - lift);
  }
  CopyCenterOfMass();
  if (Pitch() > 200) {
    // A pitch of 340 is 20 degrees from level and adds 10000; from 40 degrees on, the addition
    // stays at 20000.
    coll_rearWheel->suspension.spring =
        normalRearSuspSpring + std::min((360 - Pitch()) * 500, 20000.0f);
  }
}

void BikeController::RearSuspensionRestoration() {
  float& spring = coll_rearWheel->suspension.spring;
  if (spring > normalRearSuspSpring) spring -= kSpringRecovery;
}

void BikeController::FrontSuspensionRestoration(int sprWeakness) {
  float& spring = coll_frontWheel->suspension.spring;
  // The flag is cleared as it is read, so the spring drops once after each braking and then climbs
  // back by a fixed amount per step.
  if (std::exchange(forgeBlocked, false)) spring = static_cast<float>(sprWeakness);
  if (spring < normalFrontSuspSpring) spring += kSpringRecovery;
}

void BikeController::BrakeFront() {
  const float lever = -outsideControls->Vertical;
  if (crashed || lever <= 0 || isFrontWheelInAir) return FrontSuspensionRestoration(0);
  coll_frontWheel->brakeTorque = frontBrakePower * lever;
  coll_rearWheel->motorTorque = 0;
  if (!ESP) DiveUnderBraking();
  CopyCenterOfMass();
  Show(*meshFrontWheel, kBraked);
  forgeBlocked = true;
}

void BikeController::DiveUnderBraking() {
  Vec3 mass = CoM->LocalPosition();
  if (bikeSpeed > 1) {
    // The height carries over to the next step, but ShiftWeight rewrites the forward offset in
    // each step, so the 0.05 doesn't add up.
    mass.y +=
        tmpMassShift / 50 + frontBrakePower / 200000 - (outsideControls->rearBrakeOn ? 0.0025f : 0);
    mass.z += 0.05f;
  } else if (LevelWithin(Roll(), 45) && LevelWithin(Pitch(), 5)) {
    mass.y = normalCoM;
  }
  // A body of 220 has its tipping point at 0.4. Short of that the height is held at -0.1 or lower.
  const float tippingPoint = m_body->mass / 1100 + 0.2f;
  mass.y = mass.z >= tippingPoint ? tippingPoint : std::min(mass.y, -0.1f);
  CoM->SetLocalPosition(mass);
}

void BikeController::BrakeRear() {
  float& frontGrip = coll_frontWheel->sidewaysFriction.stiffness;
  if (!crashed && outsideControls->rearBrakeOn) {
    coll_rearWheel->brakeTorque = frontBrakePower * 0.5f;
    if (Pitch() > 180 && Pitch() < 350) SetWantedMass(kAhead, tmpMassShift);
    frontGrip = 1 - 0.5f * stiffPowerGain + 3 * tmpMassShift;
    // At a steady 30 km/h the gain rises by 0.022 a step up to 0.8. Rear grip falls below 0.5,
    // where RearSlides begins, on the 23rd step.
    stiffPowerGain = std::min(stiffPowerGain + 0.025f - bikeSpeed / 10000, 0.9f - bikeSpeed / 300);
    Show(*meshRearWheel, kBraked);
  } else {
    coll_rearWheel->brakeTorque = 0;
    stiffPowerGain = std::max(stiffPowerGain - 0.05f, 0.0f);
    frontGrip = 1 - stiffPowerGain;
  }
  coll_rearWheel->sidewaysFriction.stiffness = 1 - stiffPowerGain;
}

void BikeController::Steer() {
  tempMaxWheelAngle = wheelbarRestrictCurve.At(bikeSpeed);
  coll_frontWheel->steerAngle = crashed ? 0 : tempMaxWheelAngle * outsideControls->Horizontal;
  steeringWheel->SetRotation(coll_frontWheel->Owner().Rotation() *
                             Euler(0, coll_frontWheel->steerAngle, 0));
}

void BikeController::ShiftWeight() {
  const controlHub& rider = *outsideControls;
  if (rider.VerticalMassShift != 0) {
    tmpMassShift = rider.VerticalMassShift / 12.5f;
    SetWantedMass(kAhead, tmpMassShift);
    CopyCenterOfMass();
  }
  if (rider.HorizontalMassShift != 0) {
    SetWantedMass(kLateral, rider.HorizontalMassShift / 40);
    CopyCenterOfMass();
  }
  // Also true when the front lever is pulled with that wheel in the air, where BrakeFront applies
  // nothing. This is what releases the front brake after braking.
  const bool coasting = (!crashed && rider.Vertical == 0 && !rider.rearBrakeOn) ||
                        (rider.Vertical < 0 && isFrontWheelInAir);
  if (coasting) {
    ReleaseWheels();
    SettleMass();
  }
  // These resets follow the last copy, so the body feels them only at a later CopyCenterOfMass.
  if (rider.VerticalMassShift == 0) {
    tmpMassShift = 0;
    SetWantedMass(kAhead, 0);
  }
  if (rider.HorizontalMassShift == 0) SetWantedMass(kLateral, 0);
}

void BikeController::Restart() {
  Object& bike = Owner();
  if (outsideControls->fullRestartBike) bike.SetPose(kStartPoint, {});
  crashed = false;
  // Keeps only the heading, which rights the bike, and lifts it a little off the ground.
  bike.SetPose(bike.Position() + kUp * 0.1f, Euler(0, bike.EulerAngles().y, 0));
  m_body->SetVelocity({});
  m_body->SetAngularVelocity({});
  ReleaseWheels();
  CoM->SetLocalPosition(kUp * normalCoM);
  CopyCenterOfMass();
}

void BikeController::TestForCrash() {
  // By default a roll of 60 to 300 means at least 60 degrees to either side. The flag stays set
  // until Restart.
  if (Between(Roll(), crashAngle01, crashAngle02) || Between(Pitch(), crashAngle03, crashAngle04)) {
    m_body->drag = 0.1f;
    m_body->angularDrag = 0.01f;
    crashed = true;
    CoM->SetLocalPosition(kUp * CoMWhenCrahsed);
    CopyCenterOfMass();
  }
  if (crashed) coll_rearWheel->motorTorque = 0;
}

void BikeController::ReleaseWheels() {
  for (const Ref<WheelCollider>& wheel : {coll_frontWheel, coll_rearWheel}) {
    wheel->motorTorque = wheel->brakeTorque = 0;
  }
}

// Moves only the marker; callers must follow with CopyCenterOfMass for it to take effect.
void BikeController::SetWantedMass(int axis, float offset) {
  Vec3 mass = CoM->LocalPosition();
  mass[axis] = offset;
  CoM->SetLocalPosition(mass);
}

void BikeController::SettleMass() {
  SetWantedMass(kHeight, normalCoM);
  SetWantedMass(kAhead, tmpMassShift);
  CopyCenterOfMass();
}

void BikeController::CopyCenterOfMass() { m_body->SetCenterOfMass(CoM->LocalPosition()); }
