#pragma once

#include <string_view>

#include "platform/scene/object.h"

class Playtest;

/// Walks up to the nearest thing of this name until its prompt shows.
Object& GoTo(Playtest& game, std::string_view name);
void GoTo(Playtest& game, Object& thing);
/// Goes to it, presses "Action" and waits for the pose to be taken.
Object& Use(Playtest& game, std::string_view name);
/// Ends a stay with a touch of the stick.
void GetUp(Playtest& game);

/// How far the player's hips are above a point, and how far beside it.
struct HipsOffset {
  float above;
  float beside;
};
HipsOffset HipsFrom(Vec3 point);

/// The player's own view, and two closer ones in a shot called `name` + "_close", from `above`
/// degrees up.
void ShootInUse(Playtest& game, std::string_view name, float yaw = 50, float distance = 2.4f,
                float above = 15);
/// Swings the player's own camera round to look at the player from `yaw` degrees off her front and
/// `above` degrees up.
void SwingViewTo(Playtest& game, float yaw, float above);
