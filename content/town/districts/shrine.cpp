/*
 * Builds a shrine on a raised hill: the hill and its steps first, then gates, lanterns, hall,
 * fortune booth, washing trough and trees. BuildShrine is the one entry point and decides where
 * everything stands. The builders each receive a Site and model in that site's own frame, where
 * the front looks toward negative z and a building extends toward positive z. The hall, the booth
 * and the trough all get their roofs from SweepingRoof, each with its own size.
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

using plan::kShrineHeight;
using plan::kShrineHill;

constexpr Color kCopperRoof = Lerp(kTeal, kPine, 0.45f);

/// The shrine's name, written down the gate's plaque.
Picture PlaquePicture() {
  return {"torii plaque", {84, 140}, [](Drawing& d) {
            d.Fill(kGold).Stroke(Path::Rect({5, 5}, {74, 130}, 4), kInk.WithAlpha(0.5f), 2);
            d.Text("龍神神社", {42, 70},
                   {.size = 40, .color = kInk, .bold = true, .vertical = true, .maxLength = 122});
          }};
}

void Torii(const Site& site, float scale) {
  // Traces the outline as one closed loop: along the lower edge from left to right, then back
  // along the upper edge. The square of i lifts both ends: at i = 4 the lower edge rises by 0.288
  // and the upper by 0.32. The upper edge also reaches 3.24 from the middle against 3.12, so the
  // ends slant outward.
  const auto lintel = [](float y, float thickness, float depth, Color color) {
    std::vector<Vec2> outline;
    for (int i = -4; i <= 4; ++i) outline.emplace_back(0.78f * i, y + 0.018f * i * i);
    for (int i = 4; i >= -4; --i) outline.emplace_back(0.81f * i, y + thickness + 0.02f * i * i);
    return Extrude(outline, depth, color);
  };
  const Shape pillar =
      Cone(0.24f, 0.19f, 4.3f, kVermilion, 8) + Cylinder(0.29f, 0.5f, kCharcoal, 8);
  site.Add((pillar.At({2.1f, 0, 0}).MirroredX() +
            Box({5.4f, 0.28f, 0.16f}, kVermilion).At({0, 3.4f, 0}) +
            lintel(4.15f, 0.3f, 0.34f, kVermilion) + lintel(4.45f, 0.17f, 0.52f, kCharcoal) +
            Box({0.45f, 0.66f, 0.2f}, kCharcoal).At({0, 3.85f, 0}) +
            Box({0.3f, 0.5f, 0.22f}, kGold).At({0, 3.85f, 0}))
               .Scaled(scale));
  // The gold board is 0.22 deep, so its face is at 0.11 and the print floats 0.003 in front of it.
  // That offset has to come before Around(2), which turns the second copy to the other face of the
  // board.
  site.Add(site.Print(PlaquePicture(), {0.28f, 0.47f})
               .At({0, 0, -0.113f})
               .Around(2)
               .At({0, 3.85f, 0})
               .Scaled(scale),
           kPrinted);
  // Posts are set on the site and not on the scaled shape, so position, radius and height are
  // multiplied by hand. At 1.25 they stand at 2.625 and are 5 high.
  for (const float x : {-2.1f, 2.1f}) site.At({x * scale, 0, 0}).Post(0.22f * scale, 4 * scale);
}

void StoneLantern(const Site& site) {
  site.Add(
      Lathe({{0.45f, 0},
             {0.45f, 0.2f},
             {0.17f, 0.28f},
             {0.15f, 1},
             {0.38f, 1.15f},
             {0.38f, 1.22f},
             {0, 1.22f}},
            kStone, 6)
          .Faceted() +
      Cylinder(0.22f, 0.32f, kLamp, 6).Glowing().At({0, 1.22f, 0}) +
      Lathe(
          {{0, 1.54f}, {0.55f, 1.54f}, {0.22f, 1.76f}, {0.07f, 1.86f}, {0.11f, 1.95f}, {0, 2.08f}},
          kStone, 6)
          .Faceted());
  site.Post(0.3f, 2);
}

/// A roof that sags from its ridge to wide eaves, with the ridge along X.
void SweepingRoof(const Site& middle, Vec3 size) {
  std::vector<Vec2> upper;
  for (int i = -5; i <= 5; ++i) {
    // t runs from 0 at an eave to 1 at the ridge. The squared term keeps the slope shallow at the
    // eaves and steep near the ridge: at i = 2, t is 0.6 and the height is 0.432 of the full one,
    // where a straight roof would have 0.6.
    const float t = 1 - std::abs(i) / 5.0f;
    upper.emplace_back(size.z * i / 10, size.y * (0.7f * t * t + 0.3f * t));
  }
  std::vector<Vec2> outline = upper;
  const float thickness = size.y * 0.1f;
  // Walks the upper edge backwards, a little lower, so that the outline closes as a loop instead
  // of crossing itself.
  for (auto point = upper.rbegin(); point != upper.rend(); ++point)
    outline.push_back(*point - Vec2(0, thickness));
  const Shape roof = ExtrudeSide(outline, size.x, kCopperRoof);
  middle.Add(roof, kRibs);
  middle.Hull(roof, false);
  // The white gable reuses the upper curve without its two eave points and sits 0.9 of the
  // thickness lower, so its top edge stays hidden in the roof slab. At 0.76 of the length it
  // leaves 12 percent of overhang at either end.
  middle.Add(
      ExtrudeSide({upper.begin() + 1, upper.end() - 1}, size.x * 0.76f, kWhite)
          .At({0, -thickness * 0.9f, 0}) +
      Box({size.x + 0.2f, thickness * 1.4f, thickness * 1.2f}, kCharcoal).At({0, size.y, 0}) +
      Box({0.1f, thickness * 1.8f, thickness * 1.5f}, kGold)
          .At({size.x / 2 + 0.12f, size.y, 0})
          .MirroredX());
}

/// The table that the shrine's sword lies on.
void OfferingTable(const Site& site) {
  site.Solid(Block({1.3f, 0.7f, 0.5f}, kPaleWood).DarkenedBelow(), kPlanks);
  site.Add(Box({1.1f, 0.2f, 0.52f}, kPurple).At({0, 0.605f, 0}));
  site.Show(Sign{"御神刀", kWhite, kInk}, {0, 0.3f, -0.26f}, {0.7f, 0.26f});
}

void BuildHall(const Site& front) {
  const Vec3 size = plan::kShrine.size;
  constexpr float kFloor = 0.7f;
  front.Solid(Span({-6, 0, -1.4f}, {6, kFloor, size.z + 1}, kStone), kBlocks);
  // The flight begins at -3 and runs 1.6, which ends it at -1.4, the front edge of the terrace.
  Stairs(front.At({0, 0, -3}), {4, kFloor, 1.6f}, kConcrete);
  const Site floor = front.At({0, kFloor, 0});
  floor.Solid(Block(size, kWhite).At({0, 0, size.z / 2}));
  // Row spreads its copies evenly about the middle, while Repeated starts from the piece itself.
  // So the five pillars stand from -5 to 5, at the front wall and again at the back, and the rails
  // lie at 0.5 and 2.7.
  floor.Add(
      (Block({0.3f, size.y, 0.3f}, kVermilion).Row(5, {2.5f, 0, 0}).Repeated(2, {0, 0, size.z})) +
      Block({size.x + 0.2f, 0.22f, size.z + 0.2f}, kVermilion)
          .At({0, 0.5f, size.z / 2})
          .Repeated(2, {0, 2.2f, 0}));
  floor.Add(Panel({4.7f, 2}, kDarkWood).At({0, 1.7f, -0.02f}), kRibs);
  SweepingRoof(floor.At({0, size.y - 0.1f, size.z / 2}), {13, 3.6f, 13});

  const Shape zigzag = Panel({0.12f, 0.16f}, kWhite).Repeated(3, {0.05f, -0.15f, 0});
  const std::vector<Ring> rope = {{{-2.5f, 2.9f, -0.4f}, Vec2(0.06f)},
                                  {{0, 2.6f, -0.4f}, Vec2(0.18f)},
                                  {{2.5f, 2.9f, -0.4f}, Vec2(0.06f)}};
  floor.Add(Loft(Curve(rope, 3), kGold) + zigzag.At({0, 2.45f, -0.5f}).Row(4, {1, 0, 0}) +
            Sphere(0.17f, kGold, 8).At({0, 2.35f, -0.9f}) +
            Rod({0, 2.3f, -0.9f}, {0, 0.9f, -0.9f}, 0.035f, kRed));
  floor.Solid(Block({1.4f, 0.6f, 0.55f}, kWood).At({0, 0, -0.5f}), kRibs);
  floor.Show(Sign{"奉納", kWood, kInk}, {0, 0.32f, -0.79f}, {0.7f, 0.32f});
  for (const float x : {-3.7f, 3.7f}) Lantern(floor.At({x, 3.1f, -0.9f}), kLamp);
  floor.Lamp({0, 2.5f, -3});
}

/// The booth behind the fortune teller, and the rack that drawn fortunes are tied to.
void BuildFortuneBooth(const Site& front) {
  front.Solid(Span({-2, 0, 0}, {2, 2.7f, 2.4f}, kPaleWood), kPlanks);
  front.Add(Panel({3.2f, 1}, kLamp).Glowing().At({0, 1.5f, -0.02f}) +
            Box({3.6f, 0.08f, 0.4f}, kVermilion).At({0, 0.96f, -0.2f}) +
            Block({0.14f, 0.2f, 0.05f}, kRed).At({0, 1, -0.2f}).Row(8, {0.36f, 0, 0}));
  front.Board({"おみくじ", kWhite, kRed, true}, {0, 2.3f, 0}, {2, 0.48f}, 0.05f);
  SweepingRoof(front.At({0, 2.7f, 1.2f}), {5.2f, 1.2f, 4.2f});
  const Site rack = front.At({4.2f, 0, 0});
  rack.Solid(Block({0.1f, 1.8f, 0.1f}, kVermilion).Row(2, {2.2f, 0, 0}) +
             Box({2.5f, 0.1f, 0.2f}, kVermilion).At({0, 1.8f, 0}));
  // The slips can be seen from both sides of the rack, hence TwoSided. The three strings are
  // centred on 1.2, which puts them at 0.9, 1.2 and 1.5, below the bar at 1.8.
  rack.Detail((Box({2.2f, 0.015f, 0.015f}, kSand) +
               Panel({0.05f, 0.14f}, kWhite).TwoSided().Row(12, {0.17f, 0, 0}))
                  .At({0, 1.2f, 0})
                  .Row(3, {0, 0.3f, 0}));
}

/// A stone lion-dog on its plinth.
void Guardian(const Site& site) {
  const Color stone = Lerp(kConcrete, kSand, 0.3f);
  site.Solid(Block({0.8f, 0.9f, 1}, kStone), kBlocks);
  const Shape side = Rod({0.13f, 0, -0.28f}, {0.12f, 0.5f, -0.16f}, 0.065f, stone, 5) +
                     Sphere(0.17f, stone, 6).At({0.15f, 0.14f, 0.14f}) +
                     Cone(0.06f, 0, 0.12f, stone, 4).At({0.13f, 0.9f, -0.18f});
  site.Detail((Capsule({0, 0.2f, 0.16f}, {0, 0.52f, -0.1f}, 0.19f, stone, 6) +
               Sphere(0.21f, stone, 7).At({0, 0.76f, -0.18f}) +
               Box({0.2f, 0.14f, 0.14f}, stone).At({0, 0.71f, -0.38f}) +
               Cone(0.12f, 0, 0.5f, stone, 5).At({0, 0.25f, 0.36f}) +
               Lathe({{0.25f, 0.42f}, {0.16f, 0.62f}}, kRed, 7).At({0, 0, -0.14f}) +
               side.MirroredX())
                  .At({0, 0.9f, 0}));
}

/// The roofed trough where visitors rinse their hands.
void BuildAblutions(const Site& site) {
  site.Solid(Block({1.8f, 0.75f, 0.8f}, kStone, 0.05f));
  site.Add(Tile({1.5f, 0.55f}, kWater).At({0, 0.76f, 0}) +
           Rod({-0.8f, 0.79f, 0}, {0.8f, 0.79f, 0}, 0.025f, kLime, 4) +
           Block({0.16f, 2.7f, 0.16f}, kVermilion).At({1.3f, 0, 0.8f}).MirroredX().MirroredZ());
  SweepingRoof(site.At({0, 2.7f, 0}), {3.8f, 1, 3});
}

void BuildHill(const Site& world) {
  const plan::Area top{kShrineHill.west, kShrineHill.south, kShrineHill.east, plan::kTown.north};
  const Site summit = world.At({0, kShrineHeight, 0});
  world.Barrier({top.west, 0, top.south}, {top.east, kShrineHeight, top.north});
  // The drawn mass starts 0.1 below the ground and stops 0.05 short of the summit, which leaves
  // the paving as the surface that shows. It runs 8 farther east and north than the barrier.
  world.Add(Span({top.west, -0.1f, top.south}, {top.east + 8, kShrineHeight - 0.05f, top.north + 8},
                 Lerp(kSand, kConcrete, 0.5f))
                .DarkenedBelow(0.7f),
            kBlocks);
  Pave(summit, {top.west, top.south, top.east + 8, top.north + 8}, {kGrass, kTurf, level::kGround});
  Pave(summit, {100, top.south, 123, 112}, {Lerp(kConcrete, kCream, 0.5f), kGrit});
  Pave(summit, {108, top.south, 112, 100}, {kStone, kFloorTiles, level::kPath});

  const Vec3 foot = plan::kShrineSteps.position;
  // The run is measured to the hill's south edge, so the steps still meet it when the plan moves
  // either one. The foot has to lie south of that edge.
  const float going = top.south - foot.z;
  Stairs(world.At(foot), {5, kShrineHeight, going}, kConcrete);
  for (const float side : {-1.0f, 1.0f}) {
    // The profile is the slope of the stairs raised by 0.6. At 0.5 thick and centred on 2.75, its
    // inner face touches the side of the stairs at 2.5.
    const Shape cheek =
        ExtrudeSide({{0, 0}, {0, 0.6f}, {going, kShrineHeight + 0.6f}, {going, 0}}, 0.5f, kStone)
            .At({side * 2.75f, 0, 0});
    world.At(foot).Add(cheek, kBlocks);
    world.At(foot).Hull(cheek);
  }
  const float edge = top.south + 0.2f;
  // The fence comes in two runs to leave an opening for the stairs. Its ends are 2.8 from the
  // middle, above the cheeks, which cover 2.5 to 3.
  RailFence(summit,
            {{top.west + 0.2f, 0, top.north}, {top.west + 0.2f, 0, edge}, {foot.x - 2.8f, 0, edge}},
            kVermilion);
  RailFence(summit, {{foot.x + 2.8f, 0, edge}, {top.east, 0, edge}}, kVermilion);
  for (const float x : {88.0f, 94.0f, 100.0f, 119.0f, 125.0f})
    Bush(world.At({x, 0, top.south - 1.2f}), 2.2f);
}

}  // namespace

void BuildShrine(const Site& world) {
  BuildHill(world);
  const Site foot = world.At(plan::kShrineSteps);
  Torii(foot.At({0, 0, -1.5f}), 1.25f);
  NoticeBoard(foot.At({4.2f, 0, -2}), {"龍神神社", kStone, kInk}, {0.5f, 1.7f});
  Banner(foot.At({-4.4f, 0, -2}), {"開運招福", kRed, kWhite});

  // Only x is taken from the steps, and z stays 0. On this site x is therefore counted from the
  // middle of the steps while z is the town's own.
  const Site summit = world.At({plan::kShrineSteps.position.x, kShrineHeight, 0});
  for (const float z : {80.0f, 82.5f, 85.0f}) Torii(summit.At({0, 0, z}), 1);
  for (const float z : {88.5f, 97.0f}) {
    for (const float x : {-3.2f, 3.2f}) StoneLantern(summit.At({x, 0, z}));
  }
  for (const float side : {-1.0f, 1.0f}) Guardian(summit.At({side * 3.3f, 0, 93}, side * 50));
  BuildAblutions(summit.At({-7, 0, 87}, 90));
  Cat(summit.At({-3, 0.7f, 101}));
  for (const float x : {-3.6f, 3.6f}) StoneLantern(foot.At({x, 0, -5}));
  summit.Lamp({0, 2, 88.5f});
  BuildHall(world.At(plan::kShrine.front));
  OfferingTable(world.At(plan::kShrine.front).At({3.2f, 0, -3}));
  // The booth is set 1.3 behind the fortune teller and turned by 180 degrees, because its own
  // front looks toward negative z.
  BuildFortuneBooth(world.At(plan::kFortuneTeller).At({0, 0, -1.3f}, 180));
  Bench(summit.At({8, 0, 82}), world.Spots().parkSeats, {Stay::IsSit}, kRed);
  for (const float x : {-22.0f, -13.0f, -4.0f, 6.0f, 15.0f}) Cedar(summit.At({x, 0, 117}), 1.4f);
  for (const Vec3 at : {Vec3(-11, 0, 108), {15, 0, 106}}) Cedar(summit.At(at), 1.3f);
  for (const Vec3 at : {Vec3(14, 0, 83), {-9, 0, 82}}) CherryTree(summit.At(at), 1.15f);
  FallingPetals(summit.At({0, 0, 86}), 16);
}

}  // namespace town
