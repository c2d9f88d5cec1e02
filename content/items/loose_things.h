#pragma once

class Object;

/// Lays out what can be found about the town from the first day: the shovel, the ball, a bag, and
/// those weapons that the player does not own yet.
void AddLooseThings(Object& gameManager);
