/*
 * Lays out the open ground of the college and then calls the builders of its buildings, flower
 * beds and incinerator. The helpers place scenery mostly in world coordinates and mirror much of
 * it with a side of -1 or 1, which relies on the grounds being symmetrical about x = 0. Places
 * that people use, such as the yard's benches and the points of the running track, are also
 * recorded in the shared Spots.
 */
#include "content/town/college/college.h"
#include "content/town/kit/paving.h"
#include "content/town/props/fences.h"
#include "content/town/props/furniture.h"
#include "content/town/props/motion.h"
#include "content/town/props/ornaments.h"
#include "content/town/props/plants.h"
#include "content/town/props/street_furniture.h"

namespace town {
namespace {

using plan::kCollege;

void BuildGate(const Site& world) {
  constexpr float kHalfGap = 4.6f;
  const Site gate = world.At(plan::kCollegeGate);
  for (const float side : {-1.0f, 1.0f}) {
    const Site pillar = gate.At({side * kHalfGap, 0, 0});
    pillar.Solid(Block({1.1f, 2.6f, 1.1f}, kBrick).DarkenedBelow(0.85f), kPavers);
    pillar.Add(Block({1.3f, 0.16f, 1.3f}, kWhite).At({0, 2.6f, 0}) +
               Sphere(0.28f, kLamp, 8).Glowing().At({0, 3, 0}));
    // Walls and fences are laid in world coordinates, unlike the pillars, which are relative to
    // the gate. The wall starts 5.2 from the middle, just past the pillar's outer face at 5.15.
    const float x = side * kCollege.east, south = plan::kCollegeGate.position.z;
    BlockWall(world, {{side * (kHalfGap + 0.6f), 0, south}, {x, 0, south}}, 1.5f, kCream);
    ChainLinkFence(world, {{x, 0, south}, {x, 0, kCollege.north}});
    // The gate itself, rolled aside.
    gate.Add((Block({0.05f, 1.4f, 0.05f}, kPine).At({-1.65f, 0, 0}).Row(12, {0.3f, 0, 0}) +
              Box({3.5f, 0.08f, 0.08f}, kPine).At({0, 0.15f, 0}).Repeated(2, {0, 1.25f, 0}))
                 .At({side * 7, 0, 0.5f}));
  }
  gate.Board({"まちなか大学", kDarkWood, kWhite}, {kHalfGap, 1.4f, -0.55f}, {0.5f, 2}, 0.05f);
  gate.Lamp({0, 3, -1}, 11);
}

void BuildYard(const Site& world) {
  Pave(world, {-4, 51.5f, 4, 74}, {Lerp(kPeach, kBrick, 0.22f), kPavers, level::kPath});
  Pave(world, {-50, 61, 52, 66}, {kFootway.color, kPavers});
  Pave(world, {43, 66, 49, 70}, {kFootway.color, kPavers});
  Pave(world, {-9, 66, 9, 74}, {kFootway.color, kPavers});
  for (const float side : {-1.0f, 1.0f}) {
    for (const float x : {8.0f, 18.0f, 28.0f, 42.0f, 54.0f})
      CherryTree(world.At({side * x, 0, 56.5f}), 1.1f);
    for (const float x : {10.0f, 14.0f, 21.0f, 25.0f}) {
      Bench(world.At({side * x, 0, 60.4f}), world.Spots().yardSeats, {Stay::IsSitEat});
    }
    for (const float x : {4.8f, 33.0f}) StreetLamp(world.At({side * x, 0, 60.4f}));
    PineTree(world.At({side * 7.5f, 0, 70.5f}), 1.1f);
  }
  for (float x = 11; x < 27; x += 3) Bush(world.At({x, 0, 72.8f}), 1.2f);
  // Gives nine bicycles, from x = 13 to 20.2; the next step, 21.1, is past the limit.
  for (float x = 13; x < 21; x += 0.9f) ParkedBicycle(world.At({x, 0, 67.5f}));
  VendingMachine(world.At({24, 0, 66.6f}), kWhite);
  // Naming Vec3 on the first element lets the compiler deduce the type of the list, which bare
  // braces alone can't do.
  for (const Vec3 at : {Vec3(-30, 0, 70), {-13, 0, 57}, {13, 0, 57}, {32, 0, 69}})
    Wildflowers(world.At(at), 2.5f);
  for (const float side : {-1.0f, 1.0f}) Planter(world.At({side * 4.5f, 0, 56.6f}, 90), 4.5f);
  NoticeBoard(world.At({-31, 0, 67}), {"← プール　　体育館 →", kWhite, kNavy}, {2.6f, 0.5f});
  FallingPetals(world.At({0, 0, 58}), 22);
}

void BuildGoal(const Site& site) {
  site.Add(Block({0.1f, 2.2f, 0.1f}, kWhite).At({2.5f, 0, 0}).MirroredX() +
           Box({5.1f, 0.1f, 0.11f}, kWhite).At({0, 2.2f, 0}) +
           Beam({2.5f, 2.2f, 0}, {2.5f, 0, 1.4f}, {0.05f, 0.05f}, kWhite).MirroredX());
  // The sheet leans from the crossbar, 2.2 up, to the ground 1.4 behind it. That slope is 2.6 long
  // and 32.5 degrees from upright, with its middle at 1.1 up and 0.7 back. The visible net and its
  // hull share this placing, so they stay together.
  const auto asNet = [](const Shape& sheet) {
    return sheet.Turned(Vec3(-32.5f, 0, 0)).At({0, 1.1f, 0.7f});
  };
  site.Add(asNet(Panel({5, 2.6f}, kWhite)), kWireMesh);
  site.Hull(asNet(Box({5, 2.6f, 0.1f}, kWhite)));
  for (const float x : {-2.5f, 2.5f}) site.At({x, 0, 0}).Post(0.06f, 2.2f);
}

void BuildSportsField(const Site& world) {
  Pave(world, plan::kSportsField.Grown(1.5f), {Lerp(kSand, kWood, 0.25f), kGrit});
  const Site field = world.At(plan::kSportsField.Center());
  // A lap has two straights of 32 joined by half circles: radius 8 gives 48 by 16.01. The extra
  // 0.01 keeps the short sides from shrinking to no length.
  const auto lap = [](float radius, int steps) {
    std::vector<Vec3> line;
    for (const Vec2 point : RoundedRectangle(Vec2(2 * radius) + Vec2(32, 0.01f), radius, steps)) {
      line.emplace_back(point.x, 0, point.y);
    }
    // Repeats the first point, since the line would otherwise stop short of its start.
    line.push_back(line.front());
    return line;
  };
  for (const float radius : {8.0f, 9.2f, 10.4f, 11.6f}) PaintLine(field, lap(radius, 6), 0.1f);
  // The order matters: neighbours in the list are neighbours on the track, and the last leads back
  // to the first. The points lie in the middle lane, between radii 9.2 and 10.4; (24, 5) is 9.4
  // from the bend's centre at (16, 0).
  for (const Vec2 point :
       {Vec2(-16, -10), {16, -10}, {24, -5}, {24, 5}, {16, 10}, {-16, 10}, {-24, 5}, {-24, -5}}) {
    world.Spots().runningTrack.push_back(field.Place("TrackPoint", {point.x, 0, point.y}));
  }
  for (const float side : {-1.0f, 1.0f}) BuildGoal(field.At({side * 17, 0, 0}, side * 90));
  for (const Vec3 at :
       {Vec3(-42, 0, 108), {-54, 0, 116}, {40, 0, 106}, {54, 0, 114}, {42, 0, 119}}) {
    LeafyTree(world.At(at), 1.3f);
  }
}

}  // namespace

void BuildCollege(const Site& world) {
  BuildGate(world);
  BuildYard(world);
  BuildSportsField(world);
  BuildMainBuilding(world);
  BuildGym(world);
  BuildPool(world);
  for (const plan::Spot& bed : plan::kFlowerBeds) BuildFlowerBed(world.At(bed));
  BuildIncinerator(world.At(plan::kIncinerator).At({}, 180));
}

}  // namespace town
