#pragma once

#include "content/town/kit/site.h"
#include "player/facilities/stay_point.h"

namespace town {

using Stay = StayPoint::AnimName;

/// A thin solid pad on the floor, which the player senses by stepping on it: "Locker", "ShopPoint".
/// Its object is squashed to the pad's thickness, so it is no parent for anything seen.
Object& AddPad(const Site& site, std::string name, Vec2 size = {0.9f, 0.9f});

/// A pad where one person at a time takes one of the poses, facing the site's +Z.
Object& AddStayPoint(const Site& site, std::string name, std::vector<Stay> poses,
                     std::string tag = "StayPoint", Vec2 size = {0.8f, 0.8f});

}  // namespace town
