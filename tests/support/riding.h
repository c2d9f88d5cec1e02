#pragma once

#include <functional>

#include "platform/scene/object.h"

class Playtest;

/// Takes the bus and the taxi off the road.
void ArrangeEmptyRoads();
/// Stands a parked ride on the loop road, where SteerRoundLoop begins, with the player beside it.
void ArrangeOnLoop(Playtest& game, Object& ride);

/// Walks up to a ride until its prompt shows.
void WalkUpTo(Playtest& game, Object& ride);
/// Walks up to a ride and presses "Action" at its prompt.
void Board(Playtest& game, Object& ride);
/// Turns the stick towards the point, and holds "X" while the ride is slower than `pace` km/h.
void SteerTowards(Playtest& game, const Object& ride, Vec3 point, float pace);
/// Steers so once round the outer lane.
void SteerRoundLoop(Playtest& game, const Object& ride, float pace,
                    const std::function<void()>& eachFrame);
/// Whether the player walks and jumps again, seen through the follow camera.
void ExpectBackOnFoot(Playtest& game);

/// In km/h.
float SpeedOf(const Object& body);
