/*
 * Puts the town together by running the district builders in turn on one shared scenery, whose
 * finish hands back the spots that the rest of the scene needs. The full build also furnishes the
 * shops and the home, then adds shelters and the map areas that hold ornaments for culling. The
 * street corner runs a subset of the same builders and skips the furnishing.
 */
#include "content/town/town.h"

#include "content/town/college/college.h"
#include "content/town/districts/districts.h"
#include "content/town/interiors/interiors.h"
#include "foundation/doors/door.h"
#include "foundation/map/culling_manager.h"

namespace {

using namespace town;

/// They tile the town without overlapping, so that a loose prop lies in just one.
constexpr plan::Area kMapAreas[] = {{-120, -113, -58, 125}, {-58, -113, 8, -62},
                                    {8, -113, 130, -62},    {-58, -62, 68, 48},
                                    {-58, 48, 68, 125},     {68, -62, 130, 125}};

// Shares out the ornaments by where they stand on the ground. Height plays no part, and one
// outside all six areas joins no manager.
void AddMapAreas(const Site& world) {
  for (const plan::Area& area : kMapAreas) {
    Object& trigger = world.Trigger("MapArea", area.Center() + kDown * 3.0f,
                                    {area.Size().x, plan::kCeiling + 3, area.Size().y});
    trigger.SetTag("MapTrigger");
    CullingManager& manager = trigger.Add<CullingManager>();
    for (const Ref<Object>& ornament : world.Whole().ornaments) {
      if (area.Contains(ornament->Position())) manager.map.push_back(ornament);
    }
  }
}

}  // namespace

TownSpots BuildTown() {
  Scenery scenery("Town");
  scenery.spots.root->Add<DoorManager>();
  const Site world(scenery);
  BuildLandscape(world);
  BuildRoads(world);
  BuildShoppingStreet(world);
  FurnishShops(BuildShops(world));
  BuildRailway(world);
  BuildBackStreet(world);
  FurnishHome(BuildPlayerHome(world));
  BuildNeighbourhood(world);
  BuildCollege(world);
  BuildPark(world);
  BuildShrine(world);
  BuildDocks(world);
  for (const Vec3 shelter : plan::kShelters) world.Place("Shelter", shelter).SetTag("Shelter");
  // This has to follow the builders, because it reads the list of ornaments as it stands and would
  // miss later ones.
  AddMapAreas(world);
  return scenery.Finish();
}

TownSpots BuildStreetCorner() {
  Scenery scenery("StreetCorner");
  scenery.spots.root->Add<DoorManager>();
  const Site world(scenery);
  BuildRoads(world);
  BuildShoppingStreet(world);
  BuildShops(world);
  BuildRailway(world);
  BuildBackStreet(world);
  return scenery.Finish();
}
