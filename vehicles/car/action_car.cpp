/*
 * Boards a car in two stages. GetIn starts the car, attaches the shared cameras and controls, and
 * seats the companions; AddDriver poses the player, waits a frame, then enables the CarManager and
 * takes the seat.
 */
#include "vehicles/car/action_car.h"

#include "foundation/missions/mission_data.h"
#include "platform/physics/physics.h"
#include "player/actions/action_handler.h"
#include "vehicles/car/car_manager.h"
#include "vehicles/car/zarn_manager.h"
#include "vehicles/riding.h"
#include "vehicles/vehicle_handler.h"

void ActionCar::GetIn(VehicleHandler& vh) {
  vh.carManager = vh.col->Owner().Root().Get<CarManager>();
  CarManager& car = *vh.carManager;
  // CarManager stays enabled while driven and for a second after the exit, so a car just left
  // cannot be boarded at once.
  if (car.Enabled()) return;

  car.SetRunning(true);
  ShowRideHelp(
      *car.manual, "(X) アクセル\n(B) バック\n(A) ブレーキ\n(Y) カメラ切り替え\n(Action) 降りる",
      "(X) Accelerator ON\n(B) Back\n(A) Brake\n(Y) Camera Change\n(Action) Action Get off");
  vh.zarnManager->Attach(car);

  // Somebody carried in the arms gets seat 0, which is marked as taken before the followers look
  // for seats.
  if (const Ref<Object> carried = vh.actionHandler->dakko) {
    SeatPassenger(*carried, *car.chassis, *car.passengerSeat.at(0), NameOf(car.passengerAnim));
    car.passenger.at(0) = carried;
  }
  SeatFollowers(*car.chassis, car.passengerSeat, car.passenger, car.passengerAnim);

  vh.ClosePrompt();
  vh.mainCamara->SetActive(false);
  MissionData::Accomplish(Mission::kDriveCar);
}

Routine VehicleHandler::AddDriver(Ref<Object> setPos) {
  actionHandler->Pose("IsDrive");
  SitStill();
  Owner().SetParent(carManager->chassis);
  actionHandler->UpdateInputMode(kThirdPersonInput::InputMode::VEHICLE);
  actionHandler->ChangeColliderSize(0.5f, 0.5f, true);
  Physics::IgnoreLayers(Layer::Zarn, Layer::Player);
  ShowHeldItem(Owner(), false);
  co_await NextFrame();
  // Wrecked, or left as the player fell, in the meantime.
  if (!carManager || !carManager->IsDriven()) co_return;
  carManager->SetEnabled(true);
  TakeSeat(Owner(), *setPos);
}
