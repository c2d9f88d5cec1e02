#pragma once

#include "content/town/kit/stay_points.h"

/// Furniture of the size that the poses are made for. Seats have their origin where the sitter's
/// stay point is, and face +Z; what stands against a wall has its back at z = 0 and faces -Z.
namespace town {

Shape Chair(Color seat, Color legs = kSilver);
/// Centred on the origin.
Shape Table(Vec2 top, Color color, Color legs = kSilver);
/// Open, with its screen towards -Z.
Shape Laptop();
/// A table just ahead of a sitter, solid only where that leaves room to sit.
void DeskAhead(const Site& sitter, Vec2 top, Color color, Color legs = kSilver);
/// Seats two, and adds their stay points to `seats`.
void Bench(const Site& site, TownSpots::Spots& seats, std::vector<Stay> poses = {Stay::IsSit},
           Color slats = kWood);
/// A toilet with its stay point, which has this tag.
Object& Toilet(const Site& sitter, std::string tag);
void WashBasin(const Site& wall);
void Bookshelf(const Site& wall, float width);

}  // namespace town
