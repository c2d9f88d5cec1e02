#pragma once

#include <string>
#include <string_view>

#include "platform/scene/object.h"

class Playtest;

/// Before a game is started: "X" attacks, with this many officers and cars for each report.
void ArrangeFighting(int police = 0, int policeCars = 0);
/// Gives the player the weapon in the first slot, and draws it with "R1".
void ArrangeWeapon(Playtest& game, const std::string& itemId);
/// Takes everybody with this tag off the map.
void ArrangeWithout(std::string_view tag);

/// Presses "X" until the blow has been struck, and waits for the follow-through.
void Strike(Playtest& game);
/// One quick drag of the view towards a point, as in the thick of a fight.
void FlickAim(Playtest& game, Vec3 point);
/// Whom to deal with first, of those with these tags: the nearest, and rather one in sight.
Ref<Object> NearestFoe(Playtest& game, std::initializer_list<std::string_view> tags);
/// A few steps along the way to a place.
void Advance(Playtest& game, Vec3 goal);
/// With a rifle in hand: a burst at a foe who is in range and in sight, or else an advance.
void Engage(Playtest& game, const Object& foe);
/// Whether a pooled effect of this key is on show.
bool EffectShows(std::string_view key);
/// A shot through a camera of its own, for what the player's does not see well.
void ShotFrom(std::string_view name, Vec3 from, Vec3 at);
