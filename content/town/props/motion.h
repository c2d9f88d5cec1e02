#pragma once

#include "content/town/kit/site.h"

/// What keeps scenery from standing quite still.
namespace town {

void Spin(Object& object, Vec3 degreesPerSecond);
/// Puffs that rise from the object; `scale` 1 suits a cooking pot.
void Steam(Object& object, float scale = 1, Color color = kWhite);
void Flames(Object& object);
/// Cherry petals that drift down over a square of ground, while the player is in the district.
void FallingPetals(const Site& site, float width);

}  // namespace town
