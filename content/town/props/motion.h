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
/// A carp that comes up, swims some metres ahead and dives again. The site is at the water's
/// surface.
void Carp(const Site& site, Color patches);
/// Drops thrown up now and then, as by a fish that leaps.
void Splashes(const Site& site);

}  // namespace town
