#pragma once

#include "content/cast/day_plan.h"
#include "npc/behaviour/npc_behaviour.h"

class Playtest;

/// Everybody who has come to town so far.
const std::vector<Ref<NpcBehaviour>>& Townspeople();
/// Waits until this member of the cast has come to town and set about their day.
NpcBehaviour& WaitForTownsperson(Playtest& game, int pid);
void WaitForEveryone(Playtest& game);

/// Walks up to somebody and presses "Talk", which opens the menu.
void Approach(Playtest& game, NpcBehaviour& npc);
/// Opens the talk panel with somebody and taps a command.
void TalkTo(Playtest& game, NpcBehaviour& npc, std::string_view command);

/// From the talk menu. Taking somebody by the hand makes the two friends first, as it asks.
void TakeInArms(Playtest& game, NpcBehaviour& npc);
void TakeByTheHand(Playtest& game, NpcBehaviour& npc);

/// Before a game is started.
void ArrangeStudentCap(int students);
void ArrangeTeacherCap(int teachers);
/// Moves the clock and the time tables on to a period. Everybody sets off from where they are.
void ArrangePeriod(Playtest& game, cast::Period period);
/// Puts everybody who is on their way at the end of it.
void ArrangeArrivals(Playtest& game);
/// Takes somebody off their time table and stands them at a spot.
void ArrangeStanding(Playtest& game, NpcBehaviour& npc, plan::Spot spot);
