/*
 * The park is put together from fixed positions in the world: a gate, paths, a pond, a paddock,
 * then furniture and ornaments. BuildPark calls the steps in turn, and none of them returns
 * anything to the next, so what ties them together is the coordinates, such as benches and lamps
 * set beside the paths. The pond is the one piece with real geometry: ShoreLine makes rings of
 * matching points that are skinned into lawn and basin. The benches of Furnish and of the gazebo
 * share the parkSeats list.
 */
#include "content/town/districts/districts.h"
#include "content/town/kit/facade.h"
#include "content/town/kit/paving.h"
#include "content/town/props/fences.h"
#include "content/town/props/furniture.h"
#include "content/town/props/motion.h"
#include "content/town/props/ornaments.h"
#include "content/town/props/plants.h"
#include "content/town/props/street_furniture.h"

namespace town {
namespace {

// A multiple of 8 puts points exactly on the diagonals, which are the corners of the rectangle: i
// = 3 is 45 degrees. With another count the outer ring would cut the corners off. The rings that
// BuildPond skins together also need equal counts.
constexpr int kShorePoints = 24;

/// A loop round the pond's middle: 1 is its rectangle, and smaller ones are round.
std::vector<Vec3> ShoreLine(float reach, float height) {
  std::vector<Vec3> loop;
  for (int i = 0; i < kShorePoints; ++i) {
    const float angle = 2 * kPi * i / kShorePoints;
    const Vec2 round(std::cos(angle), std::sin(angle));
    // Dividing by the larger part pushes the circle out to a square: at 45 degrees (0.71, 0.71)
    // becomes (1, 1). The larger part is never below about 0.7, so this cannot divide by zero.
    const Vec2 square = round / std::max(std::abs(round.x), std::abs(round.y));
    // A reach of exactly 1 gives the plain rectangle. Others are a fifth of the way from circle to
    // square, with three gentle waves of 4 percent; at 0.94 the furthest point is 0.94 * 1.04, or
    // about 0.98, so the shore stays inside the rectangle. A reach of 0 draws all the points
    // together in the middle.
    const Vec2 point =
        (reach == 1 ? square
                    : Lerp(round, square, 0.2f) * reach * (1 + 0.04f * std::sin(3 * angle))) *
        plan::kPond.Size() / 2.0f;
    loop.emplace_back(point.x, height, point.y);
  }
  return loop;
}

void BuildPond(const Site& world) {
  constexpr float kBottom = plan::kWaterLevel - plan::kWaterDepth;
  const Site pond = world.At(plan::kPond.Center());
  const std::vector<Vec3> shore = ShoreLine(0.94f, level::kGround),
                          floor = ShoreLine(0.68f, kBottom);
  // The ring of lawn fills the space between the pond's rectangle, which BuildGround leaves
  // unpaved, and the rounded shore.
  const Shape lawn = Skin({ShoreLine(1, level::kGround), shore}, kGrass).InsideOut();
  // The last ring has a reach of 0, which closes the floor of the basin at its middle.
  const Shape basin =
      Skin({shore, floor, ShoreLine(0, kBottom)}, kSand).InsideOut().PaintedBy([](const Vertex& v) {
        // The ratio is 1 at the bottom, where the colour is full teal, and falls towards 0 near
        // ground level, where it is sand.
        return Lerp(kSand, kTeal, v.position.y / kBottom);
      });
  pond.Add(lawn, kTurf);
  pond.Add(basin);
  pond.Hull(lawn + basin, false);
  // A slab 2 thick whose top is 0.02 under the basin's floor, so it lies beneath the hull and not
  // in the same plane.
  pond.Barrier({-14, kBottom - 2, -10}, {14, kBottom - 0.02f, 10});
  // This takes the area in world coordinates, unlike the neighbouring calls, which start from the
  // pond's middle.
  SwimmingWater(world, plan::kPond, kWater.WithAlpha(0.7f), 3.6f);

  Ducks(pond.At({3, plan::kWaterLevel, 0}), 5);
  // Lifted to the water level, so the fish and splashes below are placed at a height of 0.
  const Site surface = pond.At(kUp * plan::kWaterLevel);
  Carp(surface.At({-8, 0, -4}, 60), kVermilion);
  Carp(surface.At({-4, 0, -6}, -40), kOrange);
  Carp(surface.At({-7, 0, 3}, 130), kGold);
  Splashes(surface.At({-5, 0, -1}));
  RandomSource dice = pond.Dice();
  for (size_t i = 0; i < shore.size(); ++i) {
    // Points 0 and 1 of every six stay bare, which leaves four gaps in the ring of 16 rocks.
    if (i % 6 > 1) Rock(pond.At(shore[i]), dice.Between(0.7f, 1.5f));
    // The floor ring has a reach of 0.68, and 0.68 * 1.15 is about 0.78, so a lily stays well
    // inside the shore at 0.94. The draw is made for each point, used or not, so changing the test
    // below leaves the rocks' sizes alone.
    const Vec3 lily =
        Flat(floor[i]) * dice.Between(0.8f, 1.15f) + kUp * (plan::kWaterLevel + 0.02f);
    if (i % 3 == 0)
      pond.Detail(Cylinder(0.3f, 0.01f, kLeaf, 7).At({0.4f, 0, 0}).Around(3).At(lily) +
                  Dome(0.1f, kSakura, 5).At(lily));
  }
}

void BuildEntrance(const Site& world) {
  const Site gate = world.At(plan::kParkGate);
  for (const float side : {-1.0f, 1.0f}) {
    gate.Solid(Block({0.8f, 1.9f, 0.8f}, kStone).DarkenedBelow().At({side * 3.6f, 0, 0}), kBlocks);
    gate.Add(Sphere(0.26f, kLamp, 8).Glowing().At({side * 3.6f, 2.12f, 0}));
    // The hedge is 24 long and centred on 16, so it runs from 4 to 28 and begins at the pillar's
    // outer face, 3.6 + 0.4.
    Hedge(gate.At({side * 16, 0, 0}), 24);
    Planter(gate.At({side * 3.2f, 0, 2.6f}, 90), 3.5f);
  }
  gate.Board({"みどり公園", kPaleWood, kDarkWood}, {-3.6f, 1.05f, -0.4f}, {0.45f, 1.5f}, 0.04f);
}

void BuildPaths(const Site& world) {
  // The line comes back to its own second stretch at x = 87, which makes a loop with a short tail
  // to the west. The paths after it each start on one already laid: two on the north side of the
  // loop, and the last on the path that leads north.
  PavePath(world,
           {{71.5f, 0, 0},
            {85, 0, 0},
            {100, 0, -0.5f},
            {116, 0, 0},
            {123.5f, 0, 6},
            {124, 0, 20},
            {117, 0, 28},
            {100, 0, 28},
            {90, 0, 26},
            {88, 0, 14},
            {87, 0, 0}},
           3.6f, kSandyPath);
  PavePath(world, {{112, 0, 28}, {109, 0, 42}, {110.5f, 0, 56}, {110, 0, 68}}, 4, kSandyPath);
  PavePath(world, {{92, 0, 27}, {89, 0, 31}, {89, 0, 35}}, 3, kSandyPath);
  PavePath(world, {{110, 0, 60}, {92, 0, 59}, {74, 0, 56}, {63, 0, 44}}, 3, kSandyPath);
  const Paving playground{Lerp(kSand, kPeach, 0.5f), kGrit};
  PaveCircle(world.At(plan::kSwing), 5, playground);
  PaveCircle(world.At(plan::kSeesaw), 4.5f, playground);
  PaveCircle(world.At(plan::kRoundabout), 6.5f, playground);
  Pave(world, {104, -23, 126, -1}, {kFootway.color, kPavers});
}

void BuildPaddock(const Site& world) {
  constexpr plan::Area kArea = plan::kPaddock;
  const float gate = kArea.Center().x;
  Pave(world, kArea, {Lerp(kGrass, kSand, 0.5f), kTurf});
  // The fence starts and ends 2.5 from the middle of the south side, so the gap is 5 wide.
  RailFence(world,
            {{gate + 2.5f, 0, kArea.south},
             {kArea.east, 0, kArea.south},
             {kArea.east, 0, kArea.north},
             {kArea.west, 0, kArea.north},
             {kArea.west, 0, kArea.south},
             {gate - 2.5f, 0, kArea.south}},
            kWhite);
  // Taller posts and a name board over the gap make it read as the way in.
  const Site entrance = world.At({gate, 0, kArea.south});
  // The posts are 0.24 thick, so centring them on 2.62 puts their inner faces at 2.5, right at the
  // ends of the fence.
  for (const float x : {-2.62f, 2.62f}) {
    entrance.At({x, 0, 0}).Solid(Block({0.24f, 2.5f, 0.24f}, kPaleWood, 0.03f).DarkenedBelow());
    entrance.Add(Cone(0.2f, 0, 0.18f, kDarkWood, 4).Yawed(45).At({x, 2.5f, 0}));
  }
  entrance.Add(Box({5.5f, 0.14f, 0.14f}, kPaleWood).At({0, 2.2f, 0}));
  entrance.Board({"ふれあい牧場", kPaleWood, kDarkWood}, {0, 2.2f, -0.08f}, {2.2f, 0.4f}, 0.05f);
  const Site stable = world.At({83, 0, 49.5f});
  // Three walls only: the back here and two sides below, so the stable is open towards -Z.
  stable.Solid(Span({-4, 0, 3.4f}, {4, 3.2f, 3.6f}, kRust), kPlanks);
  for (const float x : {-3.9f, 3.9f})
    stable.Solid(Span({x - 0.1f, 0, 0}, {x + 0.1f, 3.2f, 3.4f}, kRust), kPlanks);
  GableRoof(stable.At({0, 3.2f, 0}), {8, 1, 3.6f}, kSlate, kRust, kRibs);
  // Two blocks side by side, then the pair again, 0.55 higher, which is one block's height, and
  // 0.2 to the side.
  stable.Solid(Block({1.1f, 0.55f, 0.7f}, kGold, 0.08f)
                   .At({-2, 0, 2.7f})
                   .Row(2, {1.15f, 0, 0})
                   .Repeated(2, {0.2f, 0.55f, 0}),
               kTurf);
}

void BuildGazebo(const Site& site) {
  Pave(site, {-2.6f, -2.6f, 2.6f, 2.6f}, {kConcrete, kFloorTiles, level::kPavement});
  for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
    // The site is turned before the offset applies, so the one offset of (2.1, 2.1) reaches all
    // four corners.
    site.At({}, yaw).Solid(Block({0.2f, 3, 0.2f}, kDarkWood).At({2.1f, 0, 2.1f}));
  }
  // A roof's depth runs forward from its site, so starting at -2.2 centres the 4.4 over the posts.
  HipRoof(site.At({0, 3, -2.2f}), {4.4f, 1.5f, 4.4f}, kRust, 0.8f);
  Bench(site.At({0, 0, 1.6f}, 180), site.Spots().parkSeats, {Stay::IsSit, Stay::IsSitC});
  Lantern(site.At({0, 3, 0}), kLamp);
}

/// Wisteria that hangs from a trellis over the path.
void BuildPergola(const Site& site) {
  for (const float x : {-2.4f, 2.4f}) {
    for (const float z : {-3.0f, 3.0f})
      site.Solid(Block({0.18f, 3.6f, 0.18f}, kWood).At({x, 0, z}));
  }
  site.Add(Box({5.6f, 0.1f, 0.1f}, kWood).At({0, 3.65f, 0}).Row(7, {0, 0, 1}) +
           Box({0.12f, 0.14f, 7}, kWood).At({0, 3.55f, 0}).Row(2, {4.8f, 0, 0}));
  // The panels are larger than their spacing and overlap. Each step in either row rises by 0.02,
  // so that neighbours do not lie in one plane and flicker.
  site.Add(Panel({2.6f, 2.6f}, kGrass)
               .TwoSided()
               .Turned(Vec3(90, 0, 0))
               .At({0, 3.75f, 0})
               .Row(3, {1.7f, 0.02f, 0})
               .Row(4, {0, 0.02f, 1.6f}),
           kFoliage);
  RandomSource dice = site.Dice();
  for (int i = 0; i < 46; ++i) {
    const Vec3 at{dice.Between(-2.6f, 2.6f), 3.3f, dice.Between(-3.2f, 3.2f)};
    // The blossoms are 0.95 long and centred at 3.3, so they hang down to about 2.8. The remainder
    // of i by 4 gives four shades in turn.
    site.Add(Panel({0.3f, 0.95f}, Lerp(kLavender, kPurple, 0.12f * (i % 4)))
                 .Around(2)
                 .Yawed(50.0f * i)
                 .At(at)
                 .Glowing(0.4f),
             kFoliage);
  }
  site.Shade(RoundedRectangle({4, 5}, 1, 2), 1);
}

void BuildTulipBed(const Site& site) {
  const Shape rim = Lathe({{1.7f, -0.03f}, {1.7f, 0.32f}, {1.5f, 0.32f}}, kBrick, 12);
  site.Add(rim.DarkenedBelow());
  // The hull follows the brick rim alone; the mound of leaves inside is only drawn.
  site.Hull(rim);
  site.Add(Lathe({{1.5f, 0.28f}, {0, 0.45f}}, kLeaf, 12));
  // Each strip crosses the whole bed, so four turns of 45 degrees make a star with eight arms.
  for (const float yaw : {0.0f, 45.0f, 90.0f, 135.0f})
    Flowers(site.At({0, 0.3f, yaw / 1000}, yaw), {2.8f, 0.5f}, 12);
}

void Adorn(const Site& world) {
  BuildGazebo(world.At({121.5f, 0, 35}, 20));
  BuildPergola(world.At({110, 0, 50.5f}));
  BuildTulipBed(world.At({83, 0, 6.5f}));
  BuildTulipBed(world.At({106, 0, 33}));
  const Site clock = world.At({90.4f, 0, 3.4f}, 70);
  clock.Solid(Block({0.14f, 3.4f, 0.14f}, kPine));
  // Two clocks back to back, so the time can be read from both sides.
  for (const float yaw : {0.0f, 180.0f}) WallClock(clock.At({0, 3.8f, 0}, yaw), 0.45f);
  for (const Vec3 at : {Vec3(80, 0, 12),
                        {79, 0, 22},
                        {97, 0, 3.4f},
                        {113, 0, 3.6f},
                        {89, 0, -12},
                        {76, 0, -15},
                        {103, 0, 43},
                        {117, 0, 42},
                        {119, 0, 57},
                        {97, 0, 64},
                        {101, 0, -9},
                        {76, 0, 31}}) {
    Wildflowers(world.At(at), 1.9f);
  }
  CarpStreamers(world.At({75, 0, -4.8f}, 60));
}

void Furnish(const Site& world) {
  // Naming the type on the first entry fixes it for the list; each entry is a position and a turn.
  for (const plan::Spot spot : {plan::Spot{{96, 0, -3.2f}, 0},
                                {{100, 0, -3.4f}, 0},
                                {{85.2f, 0, 18}, 90},
                                {{85.6f, 0, 21.5f}, 90},
                                {{101, 0, 30.8f}, 180},
                                {{97, 0, 30.8f}, 180},
                                {{126.8f, 0, 11}, 270},
                                {{126.8f, 0, 15}, 270},
                                {{112.6f, 0, 44}, 270}}) {
    Bench(world.At(spot), world.Spots().parkSeats);
  }
  for (const Vec3 at : {Vec3(84, 0, 3),
                        {103, 0, -3},
                        {123, 0, -1},
                        {122, 0, 28},
                        {94, 0, 30},
                        {112.6f, 0, 39},
                        {107.5f, 0, 56}}) {
    StreetLamp(world.At(at));
  }
  for (const Vec3 at : {Vec3(78, 0, 7),
                        {77, 0, 18},
                        {82, 0, 28},
                        {91, 0, -5.5f},
                        {104, 0, 38},
                        {115, 0, 35},
                        {105, 0, 49},
                        {116, 0, 52},
                        {126, 0, 26},
                        {104, 0, 64},
                        {116, 0, 63}}) {
    CherryTree(world.At(at), 1.1f);
  }
  for (const Vec3 at :
       {Vec3(76, 0, -28), {89, 0, -28}, {101, 0, -28}, {124, 0, 42}, {124, 0, 58}, {90, 0, 67}}) {
    LeafyTree(world.At(at), 1.2f);
  }
  for (const Vec3 at : {Vec3(93, 0, 5),
                        {119, 0, 23},
                        {93, 0, 23},
                        {119, 0, 5},
                        {76, 0, -6},

                        {106, 0, 44}}) {
    Bush(world.At(at), 1.4f);
  }
  VendingMachine(world.At({79, 0, -3.6f}, 180), kGreen);
  FallingPetals(world.At({80, 0, 14}), 14);
  FallingPetals(world.At({110, 0, 46}), 18);
}

}  // namespace

void BuildPark(const Site& world) {
  BuildEntrance(world);
  BuildPaths(world);
  BuildPond(world);
  BuildPaddock(world);
  Furnish(world);
  Adorn(world);
}

}  // namespace town
