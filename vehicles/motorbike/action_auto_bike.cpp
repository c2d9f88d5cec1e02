/*
 * Boards a motorbike by letting a copy of the player ride it. GetIn wakes the bike and moves the
 * cameras over to it; AddRider then copies the player, strips the copy down to a rider, seats both
 * and hides the original. AddRider relies on the bikeManager that GetIn stores.
 */
#include "vehicles/motorbike/action_auto_bike.h"

#include "combat/damage/damage_handler.h"
#include "foundation/loading/player_manager.h"
#include "foundation/missions/mission_data.h"
#include "platform/animation/animator.h"
#include "platform/assets/assets.h"
#include "platform/kits/ragdoll/ragdoll_body.h"
#include "player/actions/action_handler.h"
#include "vehicles/motorbike/bike_controller.h"
#include "vehicles/motorbike/bike_controls.h"
#include "vehicles/motorbike/bike_manager.h"
#include "vehicles/motorbike/biker_anim.h"
#include "vehicles/motorbike/cam_switcher.h"
#include "vehicles/motorbike/rider_manager.h"
#include "vehicles/riding.h"
#include "vehicles/vehicle_handler.h"

namespace {

// Gives the copy its riding animation, wired to this bike's camera points, hand targets and
// ragdoll parts.
void AddBikerAnim(Object& rider, const BikeManager& bike) {
  BikerAnim& biker = rider.Add<BikerAnim>();
  biker.camPoint = bike.camPoint;
  biker.poi01 = bike.poi01;
  biker.distanceToPoi = 50;
  biker.IK_rightHandTarget = bike.IK_rightHandTarget;
  biker.IK_leftHandTarget = bike.IK_leftHandTarget;
  biker.ragDoll = bike.ragDoll;
  biker.fakeCharPhysJoint = bike.fakeCharPhysJoint;
  biker.bikeRideOn = bike.bikeRideOn;
}

}  // namespace

void ActionAutoBike::GetIn(VehicleHandler& vh) {
  // The collider's own object carries the BikeManager, so no root is looked up.
  vh.bikeManager = vh.col->Get<BikeManager>();
  BikeManager& bike = *vh.bikeManager;
  bike.camSwitcher->Get<camSwitcher>()->Follow(*bike.bikeBody);
  bike.camSwitcher->SetActive(true);
  bike.speedoMeter->linkToBike = bike.Get<BikeController>();
  bike.mainCamera->SetActive(false);
  ShowRideHelp(*bike.manual,
               "X スロットル\nB ブレーキ\nY カメラ切り替え\nA 再スタート\nAction 降りる",
               "X Throttle\nB Brake\nY Camera switching\nA Restart\nAction Get off");
  bike.SetRunning(true);

  RiderManager::vehicle = bike.Owner();
  vh.ClosePrompt();
  vh.mainCamara->SetActive(false);
  MissionData::Accomplish(Mission::kRideMotorbike);
}

Routine VehicleHandler::AddRider() {
  constexpr auto kRiding = kThirdPersonInput::InputMode::VEHICLE;
  Get<DamageHandler>()->SetEnabled(false);
  // Copied while the player is still active and unseated, so the changes below touch the copy
  // alone.
  Object& rider = Owner().Copy();
  bikeManager->rider = rider;

  // Hits reach a disabled receiver too, so the copy is left without one.
  Destroy(rider.Get<DamageHandler>());
  rider.Get<RagdollBody>()->SetEnabled(false);
  rider.Get<CapsuleCollider>()->SetEnabled(false);
  rider.Get<PlayerManager>()->SetEnabled(false);
  rider.Get<VehicleHandler>()->SitStill();
  // This disables the copy's ride handler, which then starts the BikeManager.
  rider.Get<ActionHandler>()->UpdateInputMode(kRiding);
  // The bike names its own riding animation, so each kind can have a different one.
  rider.Get<Animator>()->SetController(
      Assets::Load<AnimatorController>("RiderAnim/" + bikeManager->animationClip));

  // The player is seated too, so that they travel with the bike while hidden.
  for (Object* seated : {&rider, &Owner()}) {
    seated->SetParent(bikeManager->bikeBody);
    TakeSeat(*seated, *bikeManager->riderPos);
  }
  actionHandler->UpdateInputMode(kRiding);
  AddBikerAnim(rider, *bikeManager);
  // Comes last, once the player's seat and input mode are set.
  Owner().SetActive(false);
  // Nothing is awaited; this statement is what makes the function a coroutine.
  co_return;
}
