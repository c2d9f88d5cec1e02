#pragma once

#include <vector>

#include "platform/scene/object.h"
#include "player/facilities/stay_point.h"

class ClipPlayer;
class Text;
class VehicleHandler;

/// A ride in the park. Seat 0 is the player's; passenger k sits on seat k + 1.
class SeatedRide : public Component {
 public:
  std::vector<Ref<Object>> seat;
  std::vector<Ref<Object>> passenger;  // null is free
  StayPoint::AnimName passengerAnim = StayPoint::AnimName::IsSit;

  void SeatCompanion(size_t index, Object& npc);
};

/// The swing.
class Branko : public SeatedRide {
 public:
  Ref<Object> brankoArm;    // carries a MoveRope
  Ref<Object> seatPrimary;  // the player's, with nobody about
  Ref<Text> manual;
};

/// Its object's clip player rocks it.
class Seesaw : public SeatedRide {
 public:
  Ref<Text> manual;
};

class AmusementVehicle : public SeatedRide {
 public:
  Ref<ClipPlayer> anim;
  bool animatePhysics = false;  // the player's animator keeps step with physics meanwhile
};

/// Takes the player and their companions on and off the park's rides.
class ActionVehicle : public Component {
 public:
  void GetInBranko(VehicleHandler& vh);
  void GetOutBranko(VehicleHandler& vh);
  void GetInSeesaw(VehicleHandler& vh);
  void GetOutSeeSaw(VehicleHandler& vh);
  void GetInAmusementVehicle(VehicleHandler& vh);
  void GetOutAmusementVehicle(VehicleHandler& vh);
};
