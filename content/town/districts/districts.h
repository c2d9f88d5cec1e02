#pragma once

#include <map>
#include <string>

#include "content/town/kit/site.h"

/// The parts of the town. Each takes a site at the world's origin.
namespace town {

/// The ground itself, the hills, the river and the sea, and the unseen walls round it all.
void BuildLandscape(const Site& world);
/// The loop and the lanes, with their crossings, poles and bus stops.
void BuildRoads(const Site& world);

/// The cross street and the avenue, and all that stands along them but the shops.
void BuildShoppingStreet(const Site& world);
/// Gives each shop's empty room, by the names of TownSpots::shops, and the "PoliceBox".
std::map<std::string, Site> BuildShops(const Site& world);
void BuildRailway(const Site& world);

/// The player's house and garden. Gives its empty ground floor.
Site BuildPlayerHome(const Site& world);
/// The flats and the car park behind the shops.
void BuildBackStreet(const Site& world);
void BuildNeighbourhood(const Site& world);

void BuildPark(const Site& world);
void BuildShrine(const Site& world);
void BuildDocks(const Site& world);

}  // namespace town
