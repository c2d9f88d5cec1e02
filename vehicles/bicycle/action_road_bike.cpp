/*
 * Attaches a bicycle to the player for riding and sets it down again afterwards. GetIn makes the
 * bicycle a child of the rider and pins hands and feet to it through IK; GetOut undoes this and
 * gives the hands back to a held item. The handler's roadBike and vehicle stay set in between, and
 * GetOut depends on both.
 */
#include "vehicles/bicycle/action_road_bike.h"

#include "avatar/network_player.h"
#include "combat/guns/aim_handler.h"
#include "foundation/missions/mission_data.h"
#include "platform/animation/animator.h"
#include "platform/kits/ik/full_body_ik.h"
#include "platform/physics/physics.h"
#include "player/actions/action_handler.h"
#include "player/items/item.h"
#include "player/items/pick_up_handler.h"
#include "player/movement/k_third_person_controller.h"
#include "vehicles/bicycle/road_bike.h"
#include "vehicles/riding.h"
#include "vehicles/vehicle_handler.h"

namespace {

using InputMode = kThirdPersonInput::InputMode;

// A null target also drops the weight to 0, which frees the limb. The rotation weight is left to
// the caller.
void Pin(FullBodyIk::Effector& limb, Ref<Object> target) {
  limb.target = target;
  limb.positionWeight = target ? 1 : 0;
}

// A standing bicycle collides and obeys physics. A ridden one does neither, as it merely follows
// its parent.
void SetStanding(Object& bicycle, bool standing) {
  bicycle.Get<BoxCollider>()->SetEnabled(standing);
  bicycle.Get<RigidBody>()->SetKinematic(!standing);
}

/// Puts the rider down beside the frame, which she would otherwise stand inside.
void StepOff(Object& rider, const Object& bicycle) {
  constexpr float kAside = 0.6f;  // metres from the frame's middle
  rider.SetPosition(SpotBeside(bicycle, kAside));
}

// Does nothing for empty hands or for an item that needs no IK. Only a gun switches aiming on.
void TakeUpHeldItem(VehicleHandler& vh) {
  const Ref<Object> held = vh.Get<PickUpHandler>()->pickupItem;
  if (!held) return;
  const Item& item = *held->Get<Item>();
  if (!item.useIK) return;
  if (item.itemData->itemType == ItemData::ItemType::GUN) vh.Get<AimHandler>()->SetEnabled(true);
  vh.HandIK(item, *vh.actionHandler->fullBodyBipedIK, IndexOf(vh.Get<NetworkPlayer>()->charaType));
}

}  // namespace

void ActionRoadBike::GetIn(VehicleHandler& vh) {
  ActionHandler& actions = *vh.actionHandler;
  Object& bicycle = vh.col->Owner();
  actions.UpdateInputMode(InputMode::ROAD_BIKE);
  vh.roadBike = bicycle.Get<RoadBike>();
  SetStanding(bicycle, false);
  if (hull) hull->SetEnabled(true);
  bicycle.SetParent(vh.Owner());
  // Relative to the rider, so it has to follow SetParent.
  bicycle.SetLocalPose({0, 0, RoadBike::kAheadOfRider}, {});
  bicycle.SetLocalScale(Vec3(1));

  FullBodyIk& ik = *actions.fullBodyBipedIK;
  ik.SetEnabled(true);
  Pin(ik.leftHand, vh.roadBike->handleL);
  Pin(ik.rightHand, vh.roadBike->handleR);
  Pin(ik.leftFoot, vh.roadBike->pedalL);
  Pin(ik.rightFoot, vh.roadBike->pedalR);
  // The hands are held in place on the handles but keep their own rotation.
  ik.leftHand.rotationWeight = ik.rightHand.rotationWeight = 0;

  actions.kTpc->isVehicle = true;
  actions.triggerCollider->SetEnabled(false);
  vh.vehicle = bicycle;
  vh.ClosePrompt();
  MissionData::Accomplish(Mission::kRideBicycle);
}

void ActionRoadBike::GetOut(VehicleHandler& vh) {
  ActionHandler& actions = *vh.actionHandler;
  actions.UpdateInputMode(InputMode::NORMAL);
  actions.kTpc->isVehicle = false;
  actions.triggerCollider->SetEnabled(true);
  if (actions.dakko) actions.animator->SetBool("IsDakko", true);

  vh.roadBike->SetPedalling(false);
  vh.vehicle->SetParent(nullptr);
  SetStanding(*vh.vehicle, true);
  // Measured from the bicycle's position, so it comes after the unparenting and before vehicle is
  // cleared.
  StepOff(vh.Owner(), *vh.vehicle);
  if (hull) hull->SetEnabled(false);
  vh.roadBike = nullptr;
  vh.vehicle = nullptr;

  FullBodyIk& ik = *actions.fullBodyBipedIK;
  // Frees all four limbs first, since TakeUpHeldItem may pin the hands anew.
  for (auto* limb : {&ik.leftHand, &ik.rightHand, &ik.leftFoot, &ik.rightFoot}) Pin(*limb, nullptr);
  TakeUpHeldItem(vh);
}

// Here n is the index of the character type. An empty position list leaves that hand alone, but
// both rotation lists must have an entry n.
void VehicleHandler::HandIK(const Item& item, FullBodyIk& ik, int n) {
  if (!item.IK_HandL.empty()) Pin(ik.leftHand, item.IK_HandL.at(n));
  if (!item.IK_HandR.empty()) Pin(ik.rightHand, item.IK_HandR.at(n));
  if (item.IK_HandL_Rotation.at(n)) ik.leftHand.rotationWeight = 1;
  if (item.IK_HandR_Rotation.at(n)) ik.rightHand.rotationWeight = 1;
}
