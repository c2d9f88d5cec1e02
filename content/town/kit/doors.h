#pragma once

#include "content/town/kit/site.h"

/// Doors for a shell's standard doorway. The site is the middle of its threshold, facing in.
namespace town {

enum class DoorStyle { kGlazed, kLattice };

/// Two leaves that slide into the wall when someone comes near.
void SlidingDoor(const Site& doorway, DoorStyle style = DoorStyle::kGlazed);
/// What makes a doorway read as a way in from the street: a bold surround, and a step with a mat on
/// it.
void Entrance(const Site& doorway, float width, Color frame);
/// The same with a lit sign over it.
void ShopEntrance(const Site& doorway, float width, Color frame);
/// One leaf that swings inwards.
void HingedDoor(const Site& doorway, float width, Color color);
void ClassroomDoor(const Site& doorway);
/// The looks of a front door that never opens.
void ShutDoor(const Site& wall, Color color);

}  // namespace town
