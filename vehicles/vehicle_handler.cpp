/*
 * Turns trigger contacts and the "Action" button into boarding and leaving. Entering a ride's
 * trigger stores it in `col` and shows the prompt; a press then picks the boarding steps by the
 * kind of ride and raises that ride's event, whose listeners do the part special to it. Rides that
 * set `vehicle` through ComeAboard are left by the next press, which raises the exit event and
 * then puts the player back on foot. Animals are only announced here, through HorseManager.
 */
#include "vehicles/vehicle_handler.h"

#include "avatar/look/character_manager.h"
#include "avatar/look/dot.h"
#include "foundation/loading/main_object.h"
#include "interface/hud/ui_manager.h"
#include "npc/behaviour/npc_behaviour.h"
#include "platform/core/random.h"
#include "platform/kits/animal/rider.h"
#include "platform/kits/ik/full_body_ik.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/physics/physics.h"
#include "platform/ui/graphic.h"
#include "player/actions/action_handler.h"
#include "player/camera/k_third_person_camera.h"
#include "vehicles/animals/horse_manager.h"
#include "vehicles/bus/city_bus.h"
#include "vehicles/car/car_manager.h"
#include "vehicles/car/zarn_manager.h"
#include "vehicles/motorbike/bike_manager.h"
#include "vehicles/riding.h"

namespace {

using InputMode = kThirdPersonInput::InputMode;
using UpdateMode = kThirdPersonCamera::UpdateMode;

enum class Ride { kNone, kBicycle, kMotorbike, kCar, kBus, kSwing, kSeesaw, kParkRide, kAnimal };

// Names must match in full, and tags count only when no name does. Board passes the trigger's
// object but Leave passes the one stored in `vehicle`, so a ride with an exit of its own needs its
// name on both.
Ride RideOf(const Object& object) {
  constexpr std::pair<std::string_view, Ride> kNames[] = {{"RoadBike", Ride::kBicycle},
                                                          {"AutoBike", Ride::kMotorbike},
                                                          {"VEHICLE_TRIGGER(Clone)", Ride::kCar},
                                                          {"GETIN_VEHICLE(Clone)", Ride::kBus},
                                                          {"Branko", Ride::kSwing},
                                                          {"Seesaw", Ride::kSeesaw},
                                                          {"MountTrigger", Ride::kAnimal}};
  for (const auto& [name, ride] : kNames) {
    if (object.Name() == name) return ride;
  }
  const bool parkRide = object.HasTag("AmusementVehicle") || object.HasTag("ParkVehicle");
  return parkRide ? Ride::kParkRide : Ride::kNone;
}

bool IsPassengerSensor(const Collider& other) { return other.Owner().Name() == "PassengerSensor"; }

/// A friend who has got no seat would be dragged along beside the ride.
void LetGoOfHand(ActionHandler& player) { player.EndHoldOn(player.holdHand); }

}  // namespace

void VehicleHandler::OnStart() {
  actionHandler = Get<ActionHandler>();
  mainCamara = Object::Find("MainCamera");
  if (mainCamara) zarnManager = Manager<ZarnManager>();
}

void VehicleHandler::OnTriggerEnter(Collider& other) {
  // Aboard a ride, other triggers neither replace `col` nor bring up the prompt.
  if (vehicle || !Enabled()) return;
  if (IsPassengerSensor(other)) actionHandler->kTpi->tpCamera->updateMode = UpdateMode::LATE_UPDATE;
  const Ride ride = RideOf(other.Owner());
  if (ride == Ride::kNone) return;
  // `col` is not set for an animal, so OnFrame does not try to board it.
  if (ride == Ride::kAnimal) {
    HorseManager::vehicle = other.Owner().Root();
  } else {
    col = other;
  }
  Text& prompt = *Manager<UIManager>()->navigation;
  prompt.SetEnabled(true);
  prompt.text = kPrompt;
}

void VehicleHandler::OnTriggerExit(Collider& other) {
  if (IsPassengerSensor(other)) actionHandler->kTpi->tpCamera->updateMode = UpdateMode::FIX_UPDATE;
  if (RideOf(other.Owner()) != Ride::kNone) ClosePrompt();
}

void VehicleHandler::ClosePrompt() {
  col = nullptr;
  Manager<UIManager>()->navigation->SetEnabled(false);
}

void VehicleHandler::OnContactEnter(const Contact& contact) {
  // Parenting lets a moving park vehicle carry a player who merely touches it; `vehicle` is not
  // set, so this is not a ride to be left.
  if (contact.Other().HasTag("ParkVehicle")) Owner().SetParent(contact.Other());
}

void VehicleHandler::OnContactExit(const Contact& contact) {
  if (contact.Other().HasTag("ParkVehicle")) Owner().SetParent(nullptr);
}

void VehicleHandler::OnFrame() {
  if (!TouchControls::Pressed("Action")) return;
  // A ride in reach comes before the one being ridden, and one press never does both. ComeAboard
  // clears `col`, which is what makes the following press leave.
  if (col) {
    Board();
  } else if (vehicle) {
    Leave();
  }
}

void VehicleHandler::Board() {
  EndPose(*actionHandler);
  // The event runs first because its listener needs `col` and chooses the seat. GetInVehicle then
  // gets null, so that it keeps the pose the listener has set.
  const auto sitOn = [&](const RideEvent& boarding) {
    boarding.Invoke(*this);
    LetGoOfHand(*actionHandler);
    StartRoutine(GetInVehicle(nullptr));
  };
  switch (RideOf(col->Owner())) {
    case Ride::kBicycle:
      LetGoOfHand(*actionHandler);
      return inRoadBike.Invoke(*this);
    case Ride::kMotorbike:
      return BoardMotorbike();
    case Ride::kCar:
      return BoardCar();
    case Ride::kBus:
      return BoardBus();
    case Ride::kSwing:
      return sitOn(inBranko);
    case Ride::kSeesaw:
      return sitOn(inSeesaw);
    case Ride::kParkRide:
      return sitOn(inAmusementVehicle);
    default:
      return;
  }
}

void VehicleHandler::BoardCar() {
  const bool shuttingDown = col->Owner().Root().Get<CarManager>()->Enabled();
  if (shuttingDown) return;
  inCar.Invoke(*this);
  LetGoOfHand(*actionHandler);
  // This method does not set `carManager`, so it must point at the car by the time `inCar`
  // returns.
  StartRoutine(AddDriver(carManager->drivingSeat));
}

void VehicleHandler::BoardMotorbike() {
  const bool gettingOff = col->Get<BikeManager>()->Enabled();
  if (gettingOff) return;
  // The rider is a copy of the player, and would bring a double of anyone they hold.
  SetEveryoneDown(*actionHandler);
  inAutoBike.Invoke(*this);
  StartRoutine(AddRider());
}

void VehicleHandler::BoardBus() {
  cityBus = col->Owner().Root().Get<CityBus>();
  // One index serves both lists, so `passenger` needs at least as many slots as there are
  // passenger seats.
  const int seat = Random::Index(cityBus->passengerSeat.size());
  ShowRideHelp(*cityBus->manual, "Action 降りる", "Action Get off");
  cityBus->passenger.at(seat) = Owner();
  inCityBus.Invoke(*this);
  LetGoOfHand(*actionHandler);
  StartRoutine(GetInVehicle(cityBus->passengerSeat.at(seat)));
}

void VehicleHandler::Leave() {
  switch (RideOf(*vehicle)) {
    case Ride::kBicycle:
      // Returns early: a bicycle's event has the whole exit to itself, including what becomes of
      // `vehicle`.
      return outRoadBike.Invoke(*this);
    case Ride::kBus:
      outCityBus.Invoke(*this);
      break;
    case Ride::kSwing:
      outBranko.Invoke(*this);
      break;
    case Ride::kSeesaw:
      outSeesaw.Invoke(*this);
      break;
    default:
      outAmusementVehicle.Invoke(*this);
  }
  // Comes after the exit event, so passengers are set down while the player is still on the seat:
  // they are placed one metre from it, the player two. `vehicle` is cleared last because the exit
  // listeners read it.
  GetOutVehicle();
  vehicle = nullptr;
}

void VehicleHandler::GetOffAtOnce() {
  // The kinds of ride are tracked separately, so each is tried in turn: `vehicle`, then an
  // animal's Rider, then the car.
  if (vehicle) Leave();
  if (const Ref<Rider> rider = Get<Rider>()) rider->Dismount();
  if (carManager) carManager->OnCarDestroy();
}

void VehicleHandler::SitStill() {
  actionHandler->dot->SetEnabled(false);
  actionHandler->rg->SetKinematic(true);
  actionHandler->fullBodyBipedIK->SetEnabled(false);
  actionHandler->triggerCollider->SetEnabled(false);
}

Routine VehicleHandler::GetInVehicle(Ref<Object> setPos) {
  actionHandler->Pose("IsSit");
  SitStill();
  actionHandler->capsuleCollider->SetEnabled(false);
  Manager<UIManager>()->navigation->SetEnabled(false);
  actionHandler->UpdateInputMode(InputMode::GETIN);
  actionHandler->kTpi->tpCamera->updateMode = UpdateMode::LATE_UPDATE;
  co_await NextFrame();
  // The seat's pose is local, so by now the player must hang on the same parent as the seat.
  if (setPos) TakeSeat(Owner(), *setPos);
}

// `carrier` is what moves and `ride` is what Leave recognises. They differ on the swing, where the
// arm carries the player but the Branko's object is noted. Callers must fetch what they need from
// `col` beforehand.
void VehicleHandler::ComeAboard(Object& carrier, Object& ride) {
  Owner().SetParent(carrier);
  mainCamara->SetParent(carrier);
  vehicle = ride;
  col = nullptr;
}

void VehicleHandler::GetOutVehicle() {
  actionHandler->Pose("None");
  actionHandler->rg->SetKinematic(false);
  actionHandler->capsuleCollider->SetEnabled(true);
  actionHandler->triggerCollider->SetEnabled(true);
  Owner().SetParent(nullptr);
  // The spot is worked out from the seat, where the player still is, and set only after
  // unparenting, so that the ride no longer moves them.
  Owner().SetPose(SpotBeside(Owner()), {});
  if (CharacterManager::heightSize == 1) Owner().SetLocalScale(Vec3(1));
  mainCamara->SetParent(nullptr);
  // Pose("None") above ended the sitting pose; someone still in the player's arms needs the
  // carrying pose again.
  if (actionHandler->dakko) actionHandler->CarryPose("IsDakko");
  actionHandler->UpdateInputMode(InputMode::NORMAL);
  actionHandler->kTpi->tpCamera->updateMode = UpdateMode::FIX_UPDATE;
}

void VehicleHandler::GetOutPassenger(std::vector<Ref<Object>>& passengers) {
  for (Ref<Object>& passenger : passengers) {
    if (!passenger || !passenger->HasTag("Corpse")) continue;
    passenger->Get<NpcBehaviour>()->isGround = false;
    ReleasePassenger(*passenger, Owner());
    if (CharacterManager::heightSizeN == 1) passenger->SetLocalScale(Vec3(1));
    // `passenger` refers to the ride's own slot, so this frees the seat for the next boarding.
    passenger = nullptr;
  }
}

void VehicleHandler::OnDisabled() {
  // Disabling this handler is what starts a known motorbike: its BikeManager is enabled a frame
  // later, and from then on BoardMotorbike turns that bike down.
  if (bikeManager) StartRoutine(BikeManagerEnabel());
}

Routine VehicleHandler::BikeManagerEnabel() {
  co_await NextFrame();
  bikeManager->SetEnabled(true);
}
