/*
 * Premises turns plain floor coordinates into sites for the Furnish functions: x counts from the
 * middle of the room, and z runs from 0 at the front to size.z at the back. On the four wall sites
 * -z points into the room, so one fitting works on each of them unchanged.
 */
#pragma once

#include <map>
#include <string>

#include "content/town/kit/shell.h"

namespace town {

/// A building's one room, and the sites of its walls: each is on the wall and faces it.
struct Premises {
  // The same name finds the room in FurnishShops and the shop's entry in Spots().
  std::string name;
  Site floor;
  Vec3 size;

  Site At(float x, float z, float yaw = 0) const { return floor.At({x, 0, z}, yaw); }
  Site Back(float x) const { return At(x, size.z - kWallThickness); }
  Site Front(float x) const { return At(x, kWallThickness, 180); }
  // With a size.x of 8, the inner faces of the side walls lie kWallThickness short of -4 and 4.
  Site Left(float z) const { return At(kWallThickness - size.x / 2, z, 270); }
  Site Right(float z) const { return At(size.x / 2 - kWallThickness, z, 90); }
  Site Ceiling(float x, float z) const { return floor.At({x, size.y, z}); }
  TownSpots::Shop& Spots() const { return floor.Spots().shops[name]; }
};

void FurnishHome(const Site& room);
/// Takes what BuildShops gives.
void FurnishShops(const std::map<std::string, Site>& rooms);

void FurnishConvenienceStore(const Premises& shop);
void FurnishDrugStore(const Premises& shop);
void FurnishPoliceBox(const Premises& box);
void FurnishBurgerShop(const Premises& shop);
void FurnishCafe(const Premises& shop);
void FurnishRamenBar(const Premises& shop);
void FurnishDiner(const Premises& shop);
void FurnishTakoyakiStall(const Premises& stall);
void FurnishSushiBar(const Premises& shop);
void FurnishHairSalon(const Premises& shop);
void FurnishBoutique(const Premises& shop);

}  // namespace town
