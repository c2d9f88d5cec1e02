#pragma once

#include <memory>

class Shape;
struct Material;

namespace town {

/// What a piece of scenery is made of. Patterns are pale, so the shape's colour shows through.
enum class Surface {
  kPlain,
  kPrinted,     // a picture from the sign atlas
  kNightPrint,  // the same, shown only after dusk: a lit window
  kPane,
  kRipples,
  kShade,     // see-through, on the ground: where light does not reach
  kFoliage,   // a spray of leaves or blossom, cut out of a panel
  kWireMesh,  // a chain-link fence
  kTurf,
  kGrit,  // asphalt, sand and gravel
  kPavers,
  kFloorTiles,
  kBlocks,
  kPlanks,
  kRoofTiles,
  kRibs,  // corrugated steel
};

/// Printed surfaces still need the atlas as their texture.
std::shared_ptr<Material> MakeMaterial(Surface surface);

/// Lays the surface's pattern, if it has one, level across each face.
void ProjectPattern(Shape& shape, Surface surface);

}  // namespace town
