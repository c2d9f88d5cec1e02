#pragma once

class Object;

/// How far ahead of the diner a dish is set down, in metres.
inline constexpr float kServingReach = 0.35f;

/// Sets a dish in front of somebody who is about to eat, `height` above their feet or, if a table
/// stands higher than that, on the table.
void ServeDish(Object& dish, const Object& diner, float height);
