#pragma once

#include "content/town/kit/site.h"

namespace town {

/// The college with all its buildings, furnished.
void BuildCollege(const Site& world);

// Its parts.
void BuildMainBuilding(const Site& world);
void BuildGym(const Site& world);
void BuildPool(const Site& world);

// The rooms of the main building. Each site is in the middle of the wall to the corridor.
void FurnishClassroom(const Site& room, int index);
void FurnishStaffRoom(const Site& room);
void FurnishToilets(const Site& room, bool ladies);
/// What hangs on its walls; `landing` is the height of the landing between its flights.
void FurnishStairHall(const Site& hall, float landing);
/// The site is the main entrance.
void FurnishCorridor(const Site& corridor);

/// Soil that the shovel can dig, inside a low brick edge.
void BuildFlowerBed(const Site& site);
void BuildIncinerator(const Site& front);

}  // namespace town
