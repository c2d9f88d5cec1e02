/*
 * Puts the player and followers on a swing, a seesaw or another park ride, and takes them off
 * again. Boarding finds the ride through the handler's `col`; ComeAboard then clears `col` and
 * notes the ride in `vehicle`, where the matching exit looks for it. Seat poses are copied in
 * local space, so the player has to be parented before taking a seat. The exits pass the ride's
 * passenger list to GetOutPassenger and leave the player's own dismount to the handler.
 */
#include "vehicles/park/park_rides.h"

#include "foundation/loading/main_object.h"
#include "foundation/missions/mission_data.h"
#include "npc/population/person_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/physics.h"
#include "player/actions/action_handler.h"
#include "vehicles/park/ride_motions.h"
#include "vehicles/riding.h"
#include "vehicles/vehicle_handler.h"

namespace {

// Metres within which a follower comes along.
constexpr float kSwingCall = 10;
constexpr float kParkRideCall = 50;

// Null counts as no follower, so colliders without an NpcBehaviour and empty entries in the
// manager's list can be passed in.
bool IsFollower(const Ref<NpcBehaviour>& npc) {
  return npc && npc->behaviourMode == BehaviourMotor::BehaviourMode::FOLLOW;
}

std::vector<Ref<Collider>> PeopleNear(const Object& player, float radius) {
  return Physics::OverlapSphere(player.Position(), radius, Layer::NPC);
}

/// The nearest people get a seat each, which stays empty for one who is not following.
void OfferSeats(SeatedRide& ride, const std::vector<Ref<Collider>>& people) {
  // Written as `k + 1 < size` because `size - 1` would wrap round for a ride without seats. With
  // three seats and four people, k takes 0 and 1; if person 0 is not following, seat 1 stays empty
  // and person 1 still gets seat 2.
  for (size_t k = 0; k < people.size() && k + 1 < ride.seat.size(); ++k) {
    if (IsFollower(people[k]->Get<NpcBehaviour>())) ride.SeatCompanion(k, people[k]->Owner());
  }
}

void Announce(VehicleHandler& vh, Text& manual, FocusList::FocusType focus, Mission mission) {
  ShowRideHelp(manual, "Action 降りる", "Action Get off");
  vh.actionHandler->kTpi->focusSelectedValue.SetValue(focus);
  MissionData::Accomplish(mission);
}

}  // namespace

void SeatedRide::SeatCompanion(size_t index, Object& npc) {
  // `passenger` must already have a slot for `index`, since it is filled by position and never
  // grown here.
  const Object& place = *seat.at(index + 1);
  SeatPassenger(npc, *place.Parent(), place, NameOf(passengerAnim));
  passenger.at(index) = npc;
}

void ActionVehicle::GetInBranko(VehicleHandler& vh) {
  Branko& swing = *vh.col->Get<Branko>();
  vh.ComeAboard(*swing.brankoArm, swing.Owner());
  swing.brankoArm->Get<MoveRope>()->SetEnabled(true);
  Announce(vh, *swing.manual, FocusList::FocusType::BRANKO, Mission::kSwing);

  // Anyone in range makes the player move over to the front seat, follower or not; only followers
  // are then seated. Alone, or on a swing with fewer than two seats, the player gets
  // `seatPrimary`.
  const auto people = PeopleNear(vh.Owner(), kSwingCall);
  const bool makesRoom = !people.empty() && swing.seat.size() >= 2;
  TakeSeat(vh.Owner(), makesRoom ? *swing.seat.front() : *swing.seatPrimary);
  OfferSeats(swing, people);
}

void ActionVehicle::GetOutBranko(VehicleHandler& vh) {
  Branko& swing = *vh.vehicle->Get<Branko>();
  // The arm stops at its present angle, and the next ride swings on from there.
  swing.brankoArm->Get<MoveRope>()->SetEnabled(false);
  swing.manual->SetEnabled(false);
  vh.GetOutPassenger(swing.passenger);
}

void ActionVehicle::GetInSeesaw(VehicleHandler& vh) {
  Seesaw& seesaw = *vh.col->Get<Seesaw>();
  vh.ComeAboard(seesaw.Owner(), seesaw.Owner());
  TakeSeat(vh.Owner(), *seesaw.seat.at(0));
  Announce(vh, *seesaw.manual, FocusList::FocusType::SEESAW, Mission::kSeesaw);

  // Takes the first follower in the manager's list, however far away, and no more than one.
  const auto& everyone = Manager<PersonManager>()->npcBehaviour;
  const auto companion = std::ranges::find_if(everyone, IsFollower);
  if (companion != everyone.end()) seesaw.SeatCompanion(0, (*companion)->Owner());
  seesaw.Get<ClipPlayer>()->Play();
}

void ActionVehicle::GetOutSeeSaw(VehicleHandler& vh) {
  Seesaw& seesaw = *vh.vehicle->Get<Seesaw>();
  seesaw.Get<ClipPlayer>()->Stop();
  seesaw.manual->SetEnabled(false);
  vh.GetOutPassenger(seesaw.passenger);
}

void ActionVehicle::GetInAmusementVehicle(VehicleHandler& vh) {
  AmusementVehicle& ride = *vh.col->Get<AmusementVehicle>();
  vh.ComeAboard(*ride.seat.at(0)->Parent(), ride.Owner());
  TakeSeat(vh.Owner(), *ride.seat.front());
  if (ride.anim) ride.anim->Play();
  if (ride.animatePhysics) vh.Get<Animator>()->animatePhysics = true;
  OfferSeats(ride, PeopleNear(vh.Owner(), kParkRideCall));
}

void ActionVehicle::GetOutAmusementVehicle(VehicleHandler& vh) {
  AmusementVehicle& ride = *vh.vehicle->Get<AmusementVehicle>();
  vh.GetOutPassenger(ride.passenger);
  if (ride.animatePhysics) vh.Get<Animator>()->animatePhysics = false;
}
