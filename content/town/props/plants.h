#pragma once

#include "content/town/kit/site.h"

/// Trees and smaller greenery. Each takes its size and turn from its place.
namespace town {

/// In blossom, over a scatter of fallen petals.
void CherryTree(const Site& site, float scale = 1);
void LeafyTree(const Site& site, float scale = 1);
/// Clipped into clouds, as in a garden.
void PineTree(const Site& site, float scale = 1);
void Cedar(const Site& site, float scale = 1);
/// A cheap tree for the hills, which nobody can reach.
void DistantTree(const Site& site);

/// A round azalea, in flower or not.
void Bush(const Site& site, float scale = 1);
/// Along X.
void Hedge(const Site& site, float length);
void Flowers(const Site& site, Vec2 extent, int count);
/// A brick trough of flowers along X.
void Planter(const Site& site, float length);
void PottedPlant(const Site& site);
void Rock(const Site& site, float scale = 1);

Shape Tulip(Color petals);

}  // namespace town
