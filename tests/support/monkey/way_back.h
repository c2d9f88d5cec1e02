#pragma once

class Playtest;

/// No panel covers the stick.
bool StickIsInReach();
/// On foot, alive, and in no talk, seat or ride.
bool IsFreeToWalk();

/// From wherever the game stands, takes the ways out that a player is offered until they walk the
/// town again with all their faculties. Throws, saying what is amiss, when none of them does it.
void FindWayBackToControl(Playtest& game);

/// Through the settings.
void LeaveForTitle(Playtest& game);
