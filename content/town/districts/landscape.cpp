/*
 * The land, its barriers, the water, the hills and the planting around the town are laid here, all
 * measured from the plan's areas. BuildLandscape runs the steps, and each one adds straight to the
 * world without handing anything to the next. They still depend on each other through shared
 * edges: the ground stops where the embankment stands, the sea ends inside that wall, and the
 * hills start at the town's north and east edges and at the river's west bank. BuildHills is
 * written once along X and turned for the two flanks.
 */
#include "content/town/districts/districts.h"
#include "content/town/kit/facade.h"
#include "content/town/kit/paving.h"
#include "content/town/props/fences.h"
#include "content/town/props/ornaments.h"
#include "content/town/props/plants.h"

namespace town {
namespace {

using plan::kTown;

// The land reaches 1 past the town, and so past the line where the walls of BuildBounds begin.
constexpr plan::Area kLand = kTown.Grown(1);
constexpr float kBankHeight = 2.6f;
constexpr float kFarAway = 70;  // beyond the farthest that anyone sees by default

void BuildGround(const Site& world) {
  // The south edge stops at 0.5 beyond the town, where BuildWaters puts the embankment.
  const plan::Area land{kLand.west, kTown.south - 0.5f, kLand.east, kLand.north};
  // The barrier's top is the ground at y = 0. It has holes at the pond and the pool, since a solid
  // block there would fill the space below ground that BuildPond shapes for itself.
  for (const plan::Area piece : Without(land, {plan::kPond, plan::kPool})) {
    world.Barrier({piece.west, -4, piece.south}, {piece.east, 0, piece.north});
  }
  // The middle of the town and the docks lay their own ground.
  for (const plan::Area piece :
       Without(land, {plan::kPond, plan::kPoolDeck, plan::kLoop, plan::kDocks})) {
    Pave(world, piece, {kGrass, kTurf, level::kGround});
  }
}

void BuildBounds(const Site& world) {
  constexpr float kThick = 8, kTop = plan::kCeiling + kThick;
  constexpr plan::Area kOuter = kTown.Grown(kThick);
  // Taking the town out of the larger area leaves a ring of walls 8 thick. The lid below spans the
  // whole outer area, so it meets the walls with no gap at the top.
  for (const plan::Area wall : Without(kOuter, {kTown})) {
    world.Barrier({wall.west, -4, wall.south}, {wall.east, kTop, wall.north});
  }
  world.Barrier({kOuter.west, plan::kCeiling, kOuter.south}, {kOuter.east, kTop, kOuter.north});
}

/// How high the hills are at `x` along their foot and `z` into them.
float HillHeight(float x, float z) {
  // The swell stays between 0.55 and 1.45, so the slope never turns downwards.
  const float swell = 1 + 0.3f * std::sin(x * 0.055f) + 0.15f * std::sin(x * 0.13f + z * 0.1f);
  // At the foot, z = 0, the swell has nothing to multiply and the height is kBankHeight, which
  // keeps the top of the bank level along its length.
  return kBankHeight + (z * 0.25f + 12 * Smooth(z / 34)) * swell;
}

/// A stone bank along X with wooded slopes behind it, towards +Z.
void BuildHills(const Site& foot, float from, float to) {
  constexpr float kStep = 10;
  RandomSource dice = foot.Dice();
  for (float x = from; x < to; x += kStep) {
    // The second argument is the distance into the hills, not a height. Neighbouring faces ask for
    // the same points, as corner(kStep, z) in one strip is corner(0, z) in the next, so the slopes
    // join without cracks.
    const auto corner = [&](float right, float up) {
      // Towards the south the hills sink into the sea.
      const float land =
          InverseLerp(kTown.south - 30, kTown.south + 10, foot.ToWorld({x + right, 0, up}).z);
      return Vec3(x + right, Lerp(plan::kSeaLevel - 1, HillHeight(x + right, up), Smooth(land)),
                  up);
    };
    Shape bank;
    bank.AddFace({{x, plan::kSeaLevel - 1, 0},
                  corner(0, 0),
                  corner(kStep, 0),
                  {x + kStep, plan::kSeaLevel - 1, 0}},
                 Lerp(kSand, kConcrete, 0.6f));
    foot.Add(bank.DarkenedBelow(0.7f), kBlocks);
    for (float z = 0; z < kFarAway; z += kStep) {
      Shape slope;
      slope.AddFace(
          {corner(0, z), corner(0, z + kStep), corner(kStep, z + kStep), corner(kStep, z)},
          Lerp(kLeaf, kPine, z / 40));
      foot.Add(slope);
      // The comparison counts as 1 or 0: rows at z = 0 and 10 get two trees a strip, 20 and 30 get
      // one, and those from 40 on get none.
      const int trees = z < 20 ? 2 : z < 40;
      for (int tree = 0; tree < trees; ++tree) {
        // Each tree keeps to its own half of the strip: the first to 0 to 5, the second to 5 to
        // 10.
        const float right = 5.0f * tree + dice.Between(0.0f, 5.0f);
        const Site site = foot.At(corner(right, z + dice.Between(3.0f, kStep)));
        const Vec3 root = site.ToWorld();
        // Trees are left out where the hill has sunk to y = 0 or below, and within 8 of the
        // railway.
        if (root.y > 0 && std::abs(root.z - plan::kRailwayZ) > 8) DistantTree(site);
      }
    }
  }
}

/// A wall along X that holds the land back from the water towards -Z.
void BuildEmbankment(const Site& edge, float length) {
  for (float x = 0; x < length; x += 25) {
    // The last piece is cut to fit: a length of 60 gives pieces of 25, 25 and 10.
    const float end = std::min(length, x + 25);
    edge.Add(
        Span({x, plan::kSeaLevel - 1, -0.3f}, {end, 0.12f, 0.5f}, kConcrete).DarkenedBelow(0.6f),
        kBlocks);
  }
}

void BuildWaters(const Site& world) {
  const Paving water{kWater, kRipples, plan::kSeaLevel};
  const plan::Area sea{kLand.west - kFarAway, kTown.south - kFarAway, kLand.east + kFarAway,
                       kTown.south};
  Pave(world, sea, water);
  Pave(world, plan::kRiver, water);

  BuildEmbankment(world.At({kLand.west, 0, kTown.south - 0.5f}), kLand.Size().x);
  // This one runs south from the north edge. The land is 1 longer than the town at that end, so
  // taking off 1 stops it at the town's south edge, where the first wall stands.
  BuildEmbankment(world.At({kLand.west, 0, kLand.north}, 90), kLand.Size().y - 1);
  Railing(world, {{plan::kDocks.west, 0, kTown.south + 0.1f},
                  {kTown.west + 0.1f, 0, kTown.south + 0.1f},
                  {kTown.west + 0.1f, 0, kTown.north}});

  // A breakwater with a little lighthouse.
  const Site mole = world.At({-10, plan::kSeaLevel, kTown.south - 26});
  mole.Add(Span({-40, -1, -2}, {2, 1.6f, 2}, kConcrete).DarkenedBelow(0.6f), kBlocks);
  mole.Add((Cone(1.1f, 0.7f, 6, kRed) + Cylinder(1.2f, 0.2f, kWhite).At({0, 6, 0}) +
            Cylinder(0.55f, 0.9f, kLamp).Glowing().At({0, 6.2f, 0}) +
            Cone(0.8f, 0, 0.7f, kRed).At({0, 7.1f, 0}))
               .At({0, 1.6f, 0}));
}

/// Vegetable fields and greenhouses between the river and the college.
void BuildFields(const Site& world) {
  Pave(world, {-112, 56, -66, 118}, kSandyPath);
  for (const float x : {-110.0f, -88.0f}) {
    for (const float z : {58.0f, 78.0f}) {
      const Site field = world.At({x + 10, 0, z + 9});
      // Comparing the two tests gives a chequerboard: (-110, 58) and (-88, 78) are yellow, and the
      // other two are lime.
      const Color crop = (x < -100) == (z < 70) ? kYellow : kLime;
      Pave(field, {-10, -9, 10, 9}, {kSoil, kGrit, level::kPavement});
      // Eleven ridges 1.6 apart span 16 of the field's 18. The profile has points only at heights
      // 0 and 0.4, so the test at 0.2 paints the foot green and the top in the crop's colour.
      field.Add(ExtrudeSide({{-0.4f, 0}, {-0.22f, 0.4f}, {0.22f, 0.4f}, {0.4f, 0}}, 19, kLeaf)
                    .PaintedBy([&](const Vertex& v) { return v.position.y < 0.2f ? kGreen : crop; })
                    .Row(11, {0, 0, 1.6f}),
                kTurf);
    }
  }
  const Site scarecrow = world.At({-97, 0, 63});
  scarecrow.Add(Block({0.06f, 1.7f, 0.06f}, kWood) +
                Box({1.4f, 0.16f, 0.14f}, kBlue).At({0, 1.45f, 0}) +
                Cone(0.3f, 0.18f, 0.75f, kBlue, 6).At({0, 0.8f, 0}) +
                Sphere(0.18f, kWhite, 7).At({0, 1.72f, 0}) +
                Cone(0.42f, 0, 0.22f, kGold, 8).At({0, 1.82f, 0}));
  const Site barn = world.At({-86, 0, 100});
  Build(barn, Storeys{{8, 3.2f, 9}, kDarkWood, kPlanks});
  GableRoof(barn.At({0, 3.2f, 0}), {8, 1.8f, 9}, kRust, kCream, kRibs);
  for (const Vec3 at : {Vec3(-106, 0, 53), {-82, 0, 53.5f}, {-65, 0, 77}}) {
    CherryTree(world.At(at));
    Wildflowers(world.At(at), 3);
  }
  for (const float x : {-105.0f, -96.0f, -76.0f}) {
    world.At({x, 0, 107})
        .Solid(Extrude(Arc({}, 3, 0, 180, 8), 16, Lerp(kWhite, kMint, 0.4f)), kRibs);
  }
}

void PlantWood(const Site& world, plan::Area area, float spacing) {
  RandomSource dice = world.At(area.Center()).Dice();
  // Both ends count: the area from 68 to 79 at a spacing of 11 gets columns at 68 and 79. The
  // shift of up to 2 each way can put a tree just outside the area, but leaves at least 7 between
  // columns.
  for (float x = area.west; x <= area.east; x += spacing) {
    for (float z = area.south; z <= area.north; z += spacing) {
      const Site site = world.At({x + dice.Between(-2.0f, 2.0f), 0, z + dice.Between(-2.0f, 2.0f)});
      Pick(dice, {LeafyTree, LeafyTree, Cedar})(site, 1.15f);
    }
  }
}

}  // namespace

void BuildLandscape(const Site& world) {
  BuildGround(world);
  BuildBounds(world);
  BuildWaters(world);
  BuildHills(world.At({0, 0, kTown.north}), -190, 190);
  // A turn of 90 points local +X towards world -Z, so -168 to 142 covers z from 168 down to -142.
  // The west flank turns the other way and needs the signs swapped to cover the same stretch.
  BuildHills(world.At({kTown.east, 0, 0}, 90), -168, 142);
  BuildHills(world.At({plan::kRiver.west, 0, 0}, 270), -142, 168);
  BuildFields(world);
  PlantWood(world, {68, 64, 79, 120}, 11);
  PlantWood(world, {78, -59, 124, -47}, 11);
  Pave(world, {-116.6f, -107, -114.2f, 120}, kSandyPath);
  for (float z = -104; z < 120; z += 15) {
    // The same clearance of 8 that BuildHills keeps around the railway.
    if (std::abs(z - plan::kRailwayZ) > 8) CherryTree(world.At({-117.6f, 0, z}));
  }
  Gulls(world.At({-30, 9, -116}), 9);
  for (float x = -104; x < 4; x += 17) PineTree(world.At({x, 0, -104}), 1.5f);
  Pave(world, {kTown.west, kTown.south, plan::kDocks.west, -107},
       {kFootway.color, kPavers, level::kPath});
}

}  // namespace town
