#pragma once

#include <vector>

#include "platform/scene/event.h"

class ActionHandler;
class BikeManager;
class CarManager;
class CityBus;
class FullBodyIk;
class Item;
class RoadBike;
class ZarnManager;

/// On the player: recognises a ride in reach, boards it on "Action", and gets off those that have
/// no exit of their own.
class VehicleHandler : public Component {
 public:
  using RideEvent = Event<VehicleHandler&>;

  static constexpr char kPrompt[] = "(Action)GetIn";

  Ref<RoadBike> roadBike;
  /// The ride that a second "Action" leaves through this handler.
  Ref<Object> vehicle;
  Ref<ActionHandler> actionHandler;
  /// The trigger of the ride whose prompt is showing.
  Ref<Collider> col;
  Ref<ZarnManager> zarnManager;
  Ref<Object> mainCamara;
  Ref<CarManager> carManager;
  Ref<BikeManager> bikeManager;
  Ref<CityBus> cityBus;

  RideEvent inRoadBike;
  RideEvent outRoadBike;
  RideEvent inAutoBike;
  RideEvent inCar;
  RideEvent inCityBus;
  RideEvent outCityBus;
  RideEvent inBranko;
  RideEvent outBranko;
  RideEvent inSeesaw;
  RideEvent outSeesaw;
  RideEvent inAmusementVehicle;
  RideEvent outAmusementVehicle;

  /// Sits the player down; a frame later, on `setPos` if there is one.
  Routine GetInVehicle(Ref<Object> setPos);
  /// Forgets the ride in reach and hides its prompt.
  void ClosePrompt();
  /// Hangs the player and the camera on `carrier`, and notes the ride that is to be left.
  void ComeAboard(Object& carrier, Object& ride);
  void GetOutVehicle();
  /// Gets off whatever is being ridden, as on an ordinary exit; on foot it does nothing.
  void GetOffAtOnce();
  void GetOutPassenger(std::vector<Ref<Object>>& passengers);

  /// On foot, beside an animal, and not about to board anything else.
  bool MayMount() const;
  void HorseRide();
  void HorseDisMount();

  Routine AddDriver(Ref<Object> setPos);
  Routine AddRider();
  Routine BikeManagerEnabel();
  /// Points the hands at the item's targets for character type `n`.
  void HandIK(const Item& item, FullBodyIk& ik, int n);

  void OnStart() override;
  void OnFrame() override;
  void OnDisabled() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnContactEnter(const Contact& contact) override;
  void OnContactExit(const Contact& contact) override;

 private:
  void Board();
  void BoardCar();
  void BoardMotorbike();
  void BoardBus();
  void Leave();
  /// Stops the body, its senses and its hands from doing anything of their own.
  void SitStill();
};
