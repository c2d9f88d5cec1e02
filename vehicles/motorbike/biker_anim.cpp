/*
 * Animates the rider from the hub's commands and the state of the bike. Each frame moves two
 * postures towards the commands, lets them relax when the commands are zero, passes them to the
 * animator and then weighs the reverse and slow layers. The animator's IK callback separately
 * places the hands and the look, using the look point chosen in the frame update. In a crash a
 * loose body replaces the visible one until a restart clears it.
 */
#include "vehicles/motorbike/biker_anim.h"

#include "platform/animation/animator.h"
#include "vehicles/motorbike/bike_controller.h"
#include "vehicles/motorbike/control_hub.h"

namespace {

constexpr int kReverseLayer = 2;
constexpr int kSlowLayer = 3;
constexpr float kSlow = 15;  // km/h

/// Takes a posture towards a command at `rate`; one that is past the command snaps back to it.
void Obey(float& posture, float command, float rate) {
  const float step = rate * Time::Delta();
  // The command bounds the posture: at 0.8 with a command of 0.3, the next line gives 0.3 at once.
  if (command < 0 && posture > -1) posture = std::max(posture - step, command);
  if (command > 0 && posture < 1) posture = std::min(posture + step, command);
}

void Relax(float& posture, float rate) {
  // Ends within one step of zero, not necessarily on it.
  if (posture > 0) posture -= rate * Time::Delta();
  if (posture < 0) posture += rate * Time::Delta();
}

}  // namespace

void BikerAnim::OnStart() {
  outsideControls = controlHub::Find();
  ctrlHub = outsideControls->Owner();
  myAnimator = Get<Animator>();
  lookPoint = camPoint;
  bikeController = bikeRideOn->Get<BikeController>();
  myAnimator->SetLayerWeight(kReverseLayer, 0);
}

void BikerAnim::OnAnimatorIk() {
  // The look point is set in OnStart, so an earlier callback has nothing to aim at.
  if (!Started()) return;
  if (IK_rightHandTarget)
    myAnimator->SetIkGoal(Limb::kRightHand, *IK_rightHandTarget, IK_rightWeight);
  if (IK_leftHandTarget) myAnimator->SetIkGoal(Limb::kLeftHand, *IK_leftHandTarget, IK_leftWeight);
  myAnimator->SetLookGoal({.point = lookPoint->Position(), .weight = 0.5f});
}

void BikerAnim::OnFrame() {
  if (!fakeCharPhysJoint) return;
  Owner().SetLocalRotation(fakeCharPhysJoint->LocalRotation());
  FollowControls();
  if (outsideControls->restartBike) {
    // Finds the copy by name, so the template must keep its own. Resetting the flag lets the next
    // crash throw a body again.
    Destroy(Object::Find("char_ragDoll(Clone)"));
    ragdollLaunched = false;
  }
  bikerComeback();
  const bool interested =
      poi01->Active() && Distance(Owner().Position(), poi01->Position()) < distanceToPoi;
  lookPoint = interested ? poi01 : camPoint;
  WeighLayers();
}

void BikerAnim::FollowControls() {
  const controlHub& controls = *outsideControls;
  Obey(bikerLeanAngle, controls.Horizontal, 8);
  // With a rate of 0 the throttle never pushes the posture forward; it can only pull back one that
  // is past the command.
  Obey(bikerMoveAlong, controls.Vertical, controls.Vertical < 0 ? 3 : 0);
  Obey(bikerLeanAngle, controls.HorizontalMassShift, 6);
  Obey(bikerMoveAlong, controls.VerticalMassShift, 3);
}

void BikerAnim::bikerComeback() {
  const controlHub& controls = *outsideControls;
  if (controls.Horizontal == 0 && controls.HorizontalMassShift == 0) Relax(bikerLeanAngle, 6);
  if (controls.Vertical == 0 && controls.VerticalMassShift == 0) Relax(bikerMoveAlong, 2);
  myAnimator->SetFloat("lean", bikerLeanAngle);
  myAnimator->SetFloat("moveAlong", bikerMoveAlong);
}

void BikerAnim::WeighLayers() {
  const float speed = BikeController::SpeedOf(bikeRideOn->Get<RigidBody>()->Velocity());
  const bool reversing = speed <= kSlow && bikeController->isReverseOn;
  // The pace also sets the playback speed, up to 1: at 1.5 km/h the animation runs at half speed,
  // and at rest it stands still.
  const float pace = reversing ? bikeController->bikeSpeed / 3 : 0;
  myAnimator->SetFloat("reverseSpeed", pace);
  reverseSpeed = std::min(pace, 1.0f);

  if (reversing || speed > kSlow) {
    myAnimator->SetLayerWeight(kSlowLayer, 0);
    myAnimator->SetLayerWeight(kReverseLayer, reversing ? 1 : 0);
    myAnimator->speed = reversing ? reverseSpeed : 1;
    return;
  }
  const Vec3 angles = bikeRideOn->LocalEuler();
  if (std::abs(DeltaAngle(0, angles.z)) <= 10 && std::abs(DeltaAngle(0, angles.x)) <= 10) {
    // Full weight at rest, 0.6 at 6 km/h. With more than ten degrees of tilt the weight keeps its
    // last value.
    myAnimator->SetLayerWeight(kSlowLayer, (kSlow - speed) / kSlow);
  }
}

void BikerAnim::createRagDoll() {
  using enum Bone;
  // Only the first call acts until a restart resets the flag.
  if (std::exchange(ragdollLaunched, true)) return;
  Object& doll = ragDoll->Copy(Owner().Position(), Owner().Rotation());
  for (const Bone bone :
       {Hips, Chest, Head, LeftUpperArm, LeftLowerArm, RightUpperArm, RightLowerArm, LeftUpperLeg,
        LeftLowerLeg, RightUpperLeg, RightLowerLeg}) {
    // Copying each joint starts the loose body in the rider's current pose.
    doll.Descendant(NameOf(bone))->SetLocalRotation(myAnimator->BoneObject(bone)->LocalRotation());
  }
  myAnimator->BoneObject(Hips)->SetActive(false);
  if (bikeRideOn->Name() != BikeController::kSportsBikeName || bikeController->crashed) return;
  // Makes the controller cut the motor and ignore the controls. The centre of mass goes straight
  // to the body and lasts until the next CopyCenterOfMass.
  bikeController->crashed = true;
  bikeController->m_body->SetCenterOfMass({0, -0.2f, 0});
}
