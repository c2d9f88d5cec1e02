#pragma once

#include <string>
#include <vector>

#include "npc/behaviour/behaviour_motor.h"
#include "platform/ui/graphic.h"

class ActionHandler;

// What all rides do the same way.

/// Shows a ride's help in the system's language.
void ShowRideHelp(Text& manual, const std::string& japanese, const std::string& english);

/// Gives `rider` the local pose of a seat beside which it has been parented.
void TakeSeat(Object& rider, const Object& seat);

/// Makes an NPC a puppet on a seat of `chassis`, ending any hold that the player has on it.
void SeatPassenger(Object& npc, Object& chassis, const Object& seat, const std::string& pose);
/// Seats the player's followers from the first seat on, as far as the first that is taken.
void SeatFollowers(Object& chassis, const std::vector<Ref<Object>>& seats,
                   std::vector<Ref<Object>>& passengers, BehaviourMotor::AnimName pose);
/// Stands a passenger a metre to the player's right and gives it its own will back.
void ReleasePassenger(Object& npc, const Object& player);

/// Ends a pose struck from the pose panel, which would otherwise hold the rider upright over the
/// seat.
void EndPose(ActionHandler& player);

/// Lets go of a hand, and puts down whoever is on the player's shoulder or in their arms.
void SetEveryoneDown(ActionHandler& player);

/// Where someone who gets off stands, clear of every solid: two metres to the right or, if
/// something is in the way, on another side or a little further out.
Vec3 SpotBeside(const Object& ride, float distance = 2);

/// Shows or hides what the player has in the right hand, if anything.
void ShowHeldItem(const Object& player, bool shown);
