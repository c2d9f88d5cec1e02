#pragma once

#include "content/town/kit/site.h"

namespace town {

inline constexpr float kWallThickness = 0.2f;
inline constexpr float kDoorWidth = 2.4f;
inline constexpr float kDoorHeight = 2.6f;

/// A hole in a wall. `at` is its middle in the lot's space: x for the front and back, z for a side.
struct Opening {
  enum class Kind { kDoorway, kWindow, kHatch };

  Kind kind;
  float at, width, sill, top;
  bool indoors = false;  // another room lies behind it
};

inline Opening Doorway(float at, float width = kDoorWidth, float top = kDoorHeight,
                       float sill = 0) {
  return {Opening::Kind::kDoorway, at, width, sill, top};
}
inline Opening Window(float at, float width, float sill = 0.9f, float top = kDoorHeight) {
  return {Opening::Kind::kWindow, at, width, sill, top};
}
/// The hole behind a neighbouring room's window.
inline Opening Hatch(float at, float width, float sill = 0.9f, float top = kDoorHeight) {
  return {Opening::Kind::kHatch, at, width, sill, top};
}

/// A hollow storey of one room. Larger buildings stand several wall to wall.
struct Shell {
  std::string name;
  Vec3 size;
  Color wall = kCream;
  Surface wallSurface = kPlain;
  Color frames = kSilver;
  Color lining = kWhite;
  Color dado = kSand;  // the lining's lowest metre
  Color floor = kPaleWood;
  Surface floorSurface = kPlanks;
  std::vector<Opening> front, back, left, right;
  float seenFrom = 14;
};

/// Builds walls, floor and a lit ceiling in a lot's space, and gives the same place indoors. The
/// slab over the room is kWallThickness thick.
Site Build(const Site& lot, const Shell& shell);

}  // namespace town
