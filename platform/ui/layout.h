#pragma once

#include "platform/ui/controls.h"

/// An object's rectangle, given its parent's. `cell` is its place if the parent is a grid.
Rect PlaceChild(const Object& child, const Rect& parentArea, const GridLayout* grid, int cell);

/// Null unless the object lays its children out.
const GridLayout* EnabledGridOf(const Object& object);

inline bool TakesRoom(const Object& child) { return child.ActiveSelf() && !child.Doomed(); }

/// Calls `visit(child, area)` for each child that is shown, back to front.
template <class Visit>
void ForEachPlacedChild(const Object& parent, const Rect& area, Visit&& visit) {
  const GridLayout* grid = EnabledGridOf(parent);
  int cell = 0;
  for (Object* child : parent.Children()) {
    if (TakesRoom(*child)) visit(*child, PlaceChild(*child, area, grid, cell++));
  }
}
