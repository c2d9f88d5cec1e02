#pragma once

#include "content/town/kit/site.h"

/// Small things that show that people live here. Fronts face -Z.
namespace town {

/// Carp that swim in the wind from a tall pole.
void CarpStreamers(const Site& site);
/// A roadside stone guardian in a red bib, under a little roof.
void Jizo(const Site& site);
/// Sits on the origin.
void Cat(const Site& site);
void WashingLine(const Site& site);
/// Capsule-toy machines, two high.
void CapsuleToys(const Site& site);
/// A sloping stand of boxes along X, each heaped with one of the colours.
void MarketStand(const Site& site, const std::vector<Color>& goods);
void BottleCrates(const Site& site);
void TrafficCone(const Site& site);
void Parasol(const Site& site, Color cloth);
void Manhole(const Site& site);
/// Tufts and daisies on a lawn.
void Wildflowers(const Site& site, float radius);
/// Ducks that paddle, or gulls that wheel, round the origin while the player is in the district.
void Ducks(const Site& site, float radius);
void Gulls(const Site& site, float radius);

enum class Advert { kRamen, kHotSpring, kFestival };
/// A painted hoarding, twice as wide as high, with its centre on the wall.
void Hoarding(const Site& wall, Advert advert, float width);

}  // namespace town
