/*
 * Houses are drawn in the frame of a plot whose x = 0 is the middle of its road edge and whose +Z
 * runs away from the road. BuildNeighbourhood and BuildBackStreet pass plots to BuildHouse, which
 * sends one random source by reference through the garden and then through one of two house
 * styles, so the order of the draws shapes the result. Houses and flats add a place outside their
 * doors to the shared homeDoors list. BuildPlayerHome stands apart: its layout is fixed and it
 * returns its room to the caller.
 */
#include "content/town/districts/districts.h"
#include "content/town/kit/doors.h"
#include "content/town/kit/facade.h"
#include "content/town/kit/paving.h"
#include "content/town/kit/shell.h"
#include "content/town/props/fences.h"
#include "content/town/props/ornaments.h"
#include "content/town/props/plants.h"
#include "content/town/props/street_furniture.h"

namespace town {
namespace {

constexpr float kStorey = 2.9f;
// Plots in a row are at least 16 apart, so 14.8 from wall to wall leaves 1.2 or more between
// neighbours.
constexpr float kPlotHalfWidth = 7.4f;
// The deepest house starts 3.6 in and is 9 deep, so it ends at 12.6 and leaves 1.4 before the back
// wall.
constexpr float kPlotDepth = 14;

/// The middle of each plot's edge on its road, facing the house.
constexpr plan::Spot kPlots[] = {
    {{-72.5f, 0, 17}, 270},  {{-93.7f, 0, 35}, 90},   {{-93.7f, 0, -51}, 90},
    {{-93.7f, 0, -69}, 90},  {{-99.3f, 0, 40}, 270},  {{-99.3f, 0, 24}, 270},
    {{-99.3f, 0, 8}, 270},   {{-99.3f, 0, -8}, 270},  {{-99.3f, 0, -51}, 270},
    {{-99.3f, 0, -69}, 270}, {{-70, 0, -80.7f}, 0},   {{-42, 0, -80.7f}, 0},
    {{-17, 0, -80.7f}, 0},   {{-1, 0, -80.7f}, 0},    {{-106, 0, -86.3f}, 180},
    {{-90, 0, -86.3f}, 180}, {{-74, 0, -86.3f}, 180}, {{-57, 0, -86.3f}, 180},
    {{-41, 0, -86.3f}, 180}, {{-17, 0, -86.3f}, 180}, {{-1, 0, -86.3f}, 180}};

void GatePost(const Site& site, const char* family) {
  site.Solid(Block({0.45f, 1.5f, 0.36f}, kStone, 0.03f).DarkenedBelow());
  // The post's front face is at z = -0.18, so the name sits 0.01 in front of it and does not share
  // its plane.
  site.Detail(site.Print(Sign{family, kPaleWood}, {0.18f, 0.36f}).At({0, 1.2f, -0.19f}), kPrinted);
  site.Detail(Box({0.3f, 0.22f, 0.12f}, kRed).At({0, 0.8f, -0.22f}));
  site.Add(Block({0.2f, 0.2f, 0.2f}, kLamp).Glowing().At({0, 1.5f, 0}));
}

// Everything is placed from doorX, which keeps the path, the gap in the wall and the door that
// BuildHouse adds in line on either side. An optional item spends its draw even when it is left
// out, so a new draw in the middle shifts the picks after it, the house's included.
void BuildGarden(const Site& plot, float doorX, RandomSource& dice) {
  constexpr float kSide = kPlotHalfWidth;
  const Color wall = Pick(dice, {kConcrete, kConcrete, kSand, kWhite});
  Pave(plot, {doorX - 1, -0.4f, doorX + 1, 3.6f}, {kConcrete, kFloorTiles, level::kPath});
  // The wall starts at one side of the entrance and runs round the back to the other. With doorX =
  // 3 the gap is from x = 1.7 to 4.3, which leaves 0.3 beside each edge of the path.
  BlockWall(plot,
            {{doorX + 1.3f, 0, 0.2f},
             {kSide, 0, 0.2f},
             {kSide, 0, kPlotDepth},
             {-kSide, 0, kPlotDepth},
             {-kSide, 0, 0.2f},
             {doorX - 1.3f, 0, 0.2f}},
            1.2f, wall);
  GatePost(plot.At({doorX + 1.3f, 0, 0.2f}),
           Pick(dice, {"山川", "小森", "青井", "花村", "月岡", "星野"}));
  // The sign of the roomier side. For doorX = 3 it is -1, so the tree goes to x = -5.9, while the
  // streamers and the bicycle use its negative and land at 6.6 and 5.4, on the door's side.
  const float away = doorX > 0 ? -1 : 1;
  Pick(dice, {PineTree, PineTree, LeafyTree, CherryTree})(plot.At({away * 5.9f, 0, 1.6f}), 0.85f);
  Bush(plot.At({away * 2, 0, 1.1f}), 1.5f);
  PottedPlant(plot.At({doorX - 1, 0, 3.1f}));
  // The wall is 1.2 high and runs along z = 0.2, so this puts the cat on top of it.
  if (dice.Between(0, 4) == 0) Cat(plot.At({away * 3.2f, 1.27f, 0.2f}));
  if (dice.Between(0, 5) == 0) CarpStreamers(plot.At({-away * 6.6f, 0, 1}));
  if (dice.Between(0, 2)) WashingLine(plot.At({away * 6.3f, 0, 7}, 90));
  if (dice.Between(0, 2)) ParkedBicycle(plot.At({doorX - away * 2.4f, 0, 2}, 70));
}

/// A wide ground floor with a tiled skirt, under a narrower upper one.
void BuildTraditionalHouse(const Site& front, RandomSource& dice) {
  const Color tiles = Pick(dice, {kSlate, kAsphalt, Lerp(kSlate, kBlue, 0.4f)});
  Build(front, Storeys{{11, kStorey, 9}, Pick(dice, {kWood, kDarkWood}), kPlanks, 1, true});
  HipRoof(front.At({0, kStorey, 0}), {11, 2, 9}, tiles, 0.9f);
  // Setting the upper floor back by 1.6 centres its depth of 5.8 on the 9 below, as 1.6 + 2.9 =
  // 4.5. It starts 0.7 above the lower walls, within the 2 that the skirt roof rises.
  const Site upper = front.At({0, kStorey + 0.7f, 1.6f});
  Build(upper, Storeys{{7.4f, 2.7f, 5.8f}, Pick(dice, {kWhite, kCream})});
  GableRoof(upper.At({0, 2.7f, 0}), {7.4f, 1.5f, 5.8f}, tiles, kWhite);
}

void BuildModernHouse(const Site& front, float doorX, RandomSource& dice) {
  const Color wall = Pick(dice, {kCream, kWhite, kPeach, kMint, kGlass, kSand});
  const Color tiles = Pick(dice, {kBrick, kSlate, kTeal, kRust, kNavy, kPine});
  Build(front,
        Storeys{{10, 2 * kStorey, 8.5f}, wall, dice.Between(0, 2) ? kPlanks : kPlain, 2, true});
  const Site top = front.At({0, 2 * kStorey, 0});
  switch (dice.Between(0, 3)) {
    case 0:
      HipRoof(top, {10, 2, 8.5f}, tiles);
      break;
    case 1:
      GableRoof(top, {10, 2.1f, 8.5f}, tiles, wall);
      break;
    default:
      // The quarter turn swaps width and depth, hence 8.5 by 10. The roof starts from the left
      // wall at x = -5, at half the depth, and so covers the same walls as the other two.
      GableRoof(top.At({-5, 0, 4.25f}, 90), {8.5f, 2.4f, 10}, tiles, wall);
  }
  // For doorX = 3 the balcony is centred on -1.8 and covers -4.6 to 1, clear of the eave over the
  // door, which starts at 1.8.
  Balcony(front.At({-doorX * 0.6f, kStorey + 0.1f, 0}), 5.6f,
          Pick(dice, {kWhite, kDarkWood, kSilver}));
  Eave(front.At({doorX, 2.5f, 0}), 2.4f, 1.1f, tiles);
  Drainpipe(front.At({4.85f, 0, 0}), 2 * kStorey);
}

void BuildHouse(const Site& plot) {
  RandomSource dice = plot.Dice();
  const float doorX = dice.Between(0, 2) ? 3 : -3;
  BuildGarden(plot, doorX, dice);
  // The house moves only along z, so doorX means the same in its frame as in the plot's.
  const Site front = plot.At({0, 0, 3.6f});
  if (dice.Between(0, 3) == 0) {
    BuildTraditionalHouse(front, dice);
  } else {
    BuildModernHouse(front, doorX, dice);
  }
  ShutDoor(front.At({doorX, 0, 0}), Pick(dice, {kDarkWood, kWood, kSlate}));
  PaintedWindow(front, {-doorX * 0.7f, 1.35f, 0}, {2.8f, 1.8f});
  AirConditioner(front.At({doorX * 0.15f, 0, 0}));
  // This is in the plot's frame: the house front is at 3.6, so 2.4 is a spot on the path 1.2
  // before the door.
  plot.Spots().homeDoors.push_back(plot.Place("HomeDoor", {doorX, 0, 2.4f}));
}

void BuildFlats(const Site& front, float width, int storeys, Color wall, const char* name) {
  const Vec3 size(width, kStorey * storeys, 10);
  Build(front, Storeys{size, wall, kPavers, storeys, true});
  FlatRoof(front.At({0, size.y, 0}), {size.x, 0.5f, size.z}, kWhite);
  // Bays are 6.4 wide and the first is centred 3.2 from the end. A width of 19.2 gives x = -6.4, 0
  // and 6.4, and 12.8 gives -3.2 and 3.2; a width that is no multiple of 6.4 would put the bays
  // off centre.
  for (float x = 3.2f - width / 2; x < width / 2; x += 6.4f) {
    for (int storey = 1; storey < storeys; ++storey)
      Balcony(front.At({x, kStorey * storey + 0.1f, 0}), 5.8f, kWhite);
    ShutDoor(front.At({x - 1.4f, 0, 0}), kSlate);
    PaintedWindow(front, {x + 1.2f, 1.6f, 0}, {1.7f, 1.2f});
    Hedge(front.At({x + 1.4f, 0, -2.6f}), 3);
    front.Spots().homeDoors.push_back(front.Place("HomeDoor", {x - 1.4f, 0, -1.2f}));
  }
  front.At({-width / 2, 0, 5}, 90)
      .Board({name, kNavy, kWhite}, {0, size.y - 0.35f, 0}, {3.6f, 0.6f});
}

void BuildCarPark(const Site& world) {
  const plan::Area area = plan::kCarPark;
  Pave(world, area, {kAsphalt, kGrit});
  for (float x = area.west + 3.33f; x < area.east - 1; x += 3.33f)
    PaintLine(world, {{x, 0, 24.5f}, {x, 0, 31}}, 0.12f);
  BlockWall(world, {{area.west, 0, 34}, {area.west, 0, area.south}, {area.east, 0, area.south}},
            0.9f);
  NoticeBoard(world.At({25.8f, 0, 35.5f}, 180), {"駐車場", kYellow, kNavy, true}, {1.8f, 0.8f});
  for (const float x : {-50.0f, 50.0f}) {
    const Site corner = world.At({x, 0, 25});
    PaveCircle(corner, 4.6f, kLawn);
    CherryTree(corner, 1.2f);
    Wildflowers(corner, 3.6f);
  }
}

}  // namespace

Site BuildPlayerHome(const Site& world) {
  // The opening, the hinged door and the entrance share this width, so that the door fits its gap.
  constexpr float kFrontDoorWidth = 1.6f;
  const Vec3 size = plan::kPlayerHome.size;
  const Site front = world.At(plan::kPlayerHome.front);
  const Site room =
      Build(front, Shell{.name = "PlayerHome",
                         .size = size,
                         .wall = kCream,
                         .wallSurface = kPlanks,
                         .frames = kWhite,
                         .lining = Lerp(kWhite, kCream, 0.5f),
                         .front = {Doorway(0, kFrontDoorWidth), Window(-4, 2.8f), Window(4, 2.8f)},
                         .left = {Window(3, 2.4f)},
                         .right = {Window(3, 2.4f)},
                         .seenFrom = 10});
  HingedDoor(front, kFrontDoorWidth, kWood);
  Entrance(front, kFrontDoorWidth, kDarkWood);
  const Color tiles = Lerp(kBrick, kRed, 0.3f);
  // The roof and the balcony are placed from this site, so they rise with it if the room's height
  // changes.
  const Site upper = front.At({0, size.y + kWallThickness, 0});
  Build(upper, Storeys{{size.x, 2.7f, size.z}, kWhite});
  HipRoof(upper.At({0, 2.7f, 0}), {size.x, 2.6f, size.z}, tiles);
  Eave(front.At({0, 2.85f, 0}), 3.2f, 1.5f, tiles);
  Balcony(upper.At({4, 0.1f, 0}), 4.6f, kWood);
  // These go on the back wall, and the half turn makes them face +Z. It mirrors x too, which
  // changes nothing in a symmetrical row.
  for (const float x : {-4.0f, 0.0f, 4.0f})
    PaintedWindow(front.At({0, 0, size.z}, 180), {x, 2.1f, 0}, {1.2f, 0.8f});
  AirConditioner(front.At({size.x / 2, 0, 7}, 270));
  front.Add(Sphere(0.14f, kLamp, 6).Glowing().At({1.25f, 2.2f, -0.14f}));
  front.Lamp({0, 2.4f, -2}, 8);
  Planter(front.At({4, 0, -0.45f}), 3);
  Planter(front.At({-4, 0, -0.45f}), 3);

  Pave(front, {-14, -8.5f, 6.5f, 0}, {kConcrete, kFloorTiles});
  Pave(front, {-1, -8.5f, 1, 0}, {Lerp(kPeach, kBrick, 0.3f), kPavers, level::kPath});
  // The front stays open from x = -14.5 to 7, and the gate post stands at the right-hand end of
  // that opening.
  BlockWall(front, {{-14.5f, 0, -8}, {-14.5f, 0, 13}, {10.5f, 0, 13}, {10.5f, 0, -8}, {7, 0, -8}},
            1.2f, kWhite);
  GatePost(front.At({6.8f, 0, -8}), "わが家");
  CherryTree(front.At({8.6f, 0, -3.5f}));
  PineTree(front.At({-11, 0, 5}), 1.2f);
  WashingLine(front.At({-9.5f, 0, 9}));
  CarpStreamers(front.At({-13.6f, 0, 1}, 320));
  Cat(front.At({8.4f, 1.27f, -8}));
  Wildflowers(front.At({8.5f, 0, 2}), 1.6f);
  Bush(front.At({-8.5f, 0, 1.2f}), 1.4f);
  return room;
}

void BuildBackStreet(const Site& world) {
  BuildFlats(world.At({-17.5f, 0, 32.5f}, 180), 19.2f, 3, kSand, "さくらハイツ");
  BuildFlats(world.At({-37, 0, 32.5f}, 180), 12.8f, 4, kWhite, "コーポひばり");
  const Site plot = world.At({15, 0, 36.2f}, 180);
  // BuildHouse paves nothing but its path, so the lawn is laid here.
  Pave(plot, {-kPlotHalfWidth, 0, kPlotHalfWidth, kPlotDepth}, kLawn);
  BuildHouse(plot);
  BuildCarPark(world);
}

void BuildNeighbourhood(const Site& world) {
  for (const plan::Spot& plot : kPlots) BuildHouse(world.At(plot));
  Jizo(world.At({-100.5f, 0, -25}, 180));
  Jizo(world.At({-92.8f, 0, 49}, 90));
  VendingMachine(world.At({-90, 0, -24.6f}, 180), kRed);
  LitterBins(world.At({-88.5f, 0, -24.5f}, 180));
  // The first entry names Vec3 so that the list's element type can be deduced; the plain braces
  // after it could not supply one.
  for (const Vec3 at : {Vec3(-80, 0, -28),
                        {-108, 0, -28},
                        {-55, 0, -72},
                        {-74, 0, -57},
                        {-70, 0, 46},
                        {-75, 0, 38}}) {
    LeafyTree(world.At(at), 1.1f);
    Wildflowers(world.At(at), 3);
  }
}

}  // namespace town
