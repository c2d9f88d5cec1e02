/*
 * Seats the player and their followers in a bus or taxi and lets them out again. Both find the
 * CityBus on a root object: GetIn on the door's, GetOut on the player's, who must therefore still
 * be parented inside it.
 */
#include "vehicles/bus/action_city_bus.h"

#include "platform/physics/collider.h"
#include "player/actions/action_handler.h"
#include "vehicles/bus/city_bus.h"
#include "vehicles/riding.h"
#include "vehicles/vehicle_handler.h"

void ActionCityBus::GetIn(VehicleHandler& vh) {
  Object& door = vh.col->Owner();
  CityBus& bus = *door.Root().Get<CityBus>();
  vh.ComeAboard(*bus.chassis, door);

  auto& focus = vh.actionHandler->kTpi->focusSelectedValue;
  if (bus.Owner().Name() == "CityBus") focus.SetValue(FocusList::FocusType::BUS);
  if (bus.Owner().Name() == "Taxi") focus.SetValue(FocusList::FocusType::TAXI);

  SeatFollowers(*bus.chassis, bus.passengerSeat, bus.passenger, bus.passengerAnim);
  for (const Ref<Object>& passenger : bus.passenger) {
    // The player is skipped, as the lift only corrects the passenger pose.
    if (passenger && passenger != vh.Owner()) passenger->Move(kUp * bus.passengerLift);
  }
}

void ActionCityBus::GetOut(VehicleHandler& vh) {
  CityBus& bus = *vh.Owner().Root().Get<CityBus>();
  bus.manual->SetEnabled(false);
  // Frees the player's own seat first, so that GetOutPassenger is not handed the player as a
  // passenger.
  std::ranges::replace(bus.passenger, Ref(vh.Owner()), Ref<Object>());
  vh.GetOutPassenger(bus.passenger);
}
