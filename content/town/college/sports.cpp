/*
 * Raises the college's gym and swimming pool from simple shapes and marks the places where people
 * train, dance and swim. BuildGym hands the room that Build returns to FurnishGym, which shares it
 * out between court, vault, mats and stage; BuildPool paves round the basin, builds it, then
 * fences it. Helpers work in the local coordinates of the Site they are given, and wall pieces
 * reach into the room along negative z. Spots() gathers stay points and lanes in the order they
 * are added.
 */
#include "avatar/parts/uniform_c.h"
#include "content/clips/measures.h"
#include "content/town/college/college.h"
#include "content/town/kit/facade.h"
#include "content/town/kit/paving.h"
#include "content/town/kit/shell.h"
#include "content/town/props/fences.h"
#include "content/town/props/furniture.h"
#include "content/town/props/ornaments.h"
#include "content/town/props/street_furniture.h"
#include "content/wardrobe/uniforms.h"

namespace town {
namespace {

// Lifts paint off the floor, since two surfaces in one plane would flicker. Lines and zones share
// this height, so different colours must not overlap.
constexpr float kCourtPaint = 0.008f;

// The site is at floor height on the wall. The board's front face lies at -0.925 and the two
// panels at -0.93 and -0.935, so each shows over the one behind.
void BasketballHoop(const Site& wall) {
  wall.Add(Box({1.8f, 1.05f, 0.05f}, kWhite).At({0, 3.5f, -0.9f}) +
           Box({0.1f, 0.1f, 0.9f}, kSlate).At({0, 3.5f, -0.45f}) +
           Panel({0.6f, 0.45f}, kRed).At({0, 3.3f, -0.93f}) +
           Panel({0.5f, 0.35f}, kWhite).At({0, 3.3f, -0.935f}) +
           Torus(0.23f, 0.02f, kOrange, 10, 3).At({0, 3.05f, -1.17f}) +
           Lathe({{0.13f, 2.65f}, {0.22f, 3.03f}}, kWhite, 8).TwoSided().At({0, 0, -1.17f}));
}

void PaintCourt(const Site& middle) {
  for (const float side : {-1.0f, 1.0f}) {
    PaintLine(middle, {{-9, 0, side * 5.5f}, {9, 0, side * 5.5f}}, 0.08f, kWhite, kCourtPaint);
    PaintLine(middle, {{side * 9, 0, -5.5f}, {side * 9, 0, 5.5f}}, 0.08f, kWhite, kCourtPaint);
    Pave(middle.At({side * 7.2f, 0, 0}), {-1.75f, -1.6f, 1.75f, 1.6f},
         {kBrick, kPlanks, kCourtPaint});
  }
  PaintLine(middle, {{0, 0, -5.5f}, {0, 0, 5.5f}}, 0.08f, kWhite, kCourtPaint);
  middle.Add(Lathe({{1.8f, 0}, {1.72f, 0}}, kWhite, 24).At({0, kCourtPaint, 0}));
}

/// The site is where the run-up starts. The box stops nobody, since the vault passes over it.
void VaultingBox(const Site& start) {
  constexpr Vec3 kTop = measures::kVaultingBox;
  constexpr float kLength = measures::kVaultingBoxLength;
  const Site box = start.At(Flat(kTop));
  box.Add(Block({0.8f, kTop.y - 0.14f, kLength}, kPaleWood).Tapered({0.55f, 1}), kPlanks);
  // The white top starts at kTop.y - 0.16 and is 0.16 thick, so it ends exactly at kTop.y. It
  // sinks 0.02 into the wooden body, which leaves no gap.
  box.Add(Block({0.46f, 0.16f, kLength + 0.03f}, kWhite, 0.05f).At({0, kTop.y - 0.16f, 0}) +
          ExtrudeSide({{-1.5f, 0}, {-0.65f, 0.16f}, {-0.65f, 0}}, 0.6f, kGreen) +
          Block({1.3f, 0.04f, 2.2f}, kWhite).At({0, 0, 1.7f}));
  start.Add(Tile({1, 0.12f}, kRed).At({0, kCourtPaint, 0}));
  start.Spots().vaultStart = start.Trigger("Tobibako", {}, {1.2f, 1.6f, 1});
}

void TrainingMats(const Site& room) {
  // Mats run from x = -8 to 8.1. Colour, name and Stay test hang on one flag, so a mat can't
  // disagree with its exercise.
  for (int i = 0; i < 8; ++i) {
    const bool pushUps = i % 2 == 0;
    const Site mat = room.At({2.3f * i - 8, 0, 19.3f}, 180);
    mat.Add(Block({1.1f, 0.025f, 2.1f}, pushUps ? kSky : kPink));
    room.Spots().trainingMats.push_back(AddStayPoint(mat, pushUps ? "PushUps" : "Squat",
                                                     {pushUps ? Stay::IsPushUps : Stay::IsSquat},
                                                     "StayPoint", Standing::Around({0.6f, 1.2f})));
  }
}

void BuildStage(const Site& back) {
  back.Solid(Span({-7, 0, -3}, {7, 0.9f, 0}, kWood), kPlanks);
  back.Add(Span({-7, 5.4f, -3}, {7, 6.9f, -2.8f}, kWine) +
               Span({5.2f, 0.9f, -2.9f}, {7, 5.4f, -2.7f}, kWine).MirroredX() +
               Panel({14, 5}, kNavy).At({0, 3.4f, -0.03f}),
           kRibs);
  back.Board({"文武両道", kWhite, kInk}, {0, 4.2f, -0.03f}, {4.4f, 1.1f});
  WallClock(back.At({9, 4.5f, 0}), 0.5f);
}

void FurnishGymWall(const Site& wall, const Sign& motto) {
  const Shape bars =
      Block({0.07f, 2.7f, 0.14f}, kPaleWood).Row(4, {0.9f, 0, 0}) +
      Box({2.7f, 0.04f, 0.04f}, kPaleWood).At({0, 0.3f, 0}).Repeated(10, {0, 0.25f, 0});
  wall.Add(bars.At({0, 0, -0.1f}).Row(2, {9, 0, 0}));
  wall.Show(motto, {0, 5.4f, -0.02f}, {3.2f, 0.9f});
  const Site basket = wall.At({7.5f, 0, -0.6f});
  basket.Solid(Block({0.9f, 0.75f, 0.7f}, kBlue), kRibs);
  basket.Add(
      Sphere(0.13f, kOrange, 7).At({0, 0.8f, 0}).Row(3, {0.27f, 0, 0}).Row(2, {0, 0.03f, 0.28f}));
}

void FurnishGym(const Site& room) {
  const Site court = room.At({0, 0, 11.5f});
  PaintCourt(court);
  for (const float side : {-1.0f, 1.0f}) BasketballHoop(court.At({side * 10.8f, 0, 0}, side * 90));
  // Four rows of four: i = 6 is column 2, row 1, so x = 1.2 and z = -1.8. The last row, at 2.6,
  // stays short of the coach at 5, who is turned to face them.
  for (int i = 0; i < 16; ++i) {
    const int column = i % 4, row = i / 4;
    room.Spots().danceFloor.push_back(AddStayPoint(
        court.At({2.4f * column - 3.6f, 0, 2.2f * row - 4}), "DanceSpot", {Stay::IsDance}));
  }
  room.Spots().gymCoach = AddStayPoint(court.At({0, 0, 5}, 180), "Coach", {Stay::IsTeach});
  FurnishGymWall(court.At({-10.8f, 0, 0}, 270), {"全力疾走", kNavy, kWhite});
  FurnishGymWall(court.At({10.8f, 0, 0}, 90), {"一致団結", kWine, kWhite});
  VaultingBox(room.At({3.5f, 0, 3.2f}, 90));
  TrainingMats(room);
  BuildStage(room.At({0, 0, plan::kGym.size.z - kWallThickness}));
}

void BuildBasin(const Site& world) {
  constexpr plan::Area kPool = plan::kPool;
  constexpr float kBottom = plan::kWaterLevel - plan::kWaterDepth;
  constexpr float kStepsLength = 3;
  const Vec3 low(kPool.west, kBottom, kPool.south), high(kPool.east, 0, kPool.north);
  world.Barrier(low + kDown, {kPool.east, kBottom, kPool.north});
  Pave(world, kPool, {kSky, kFloorTiles, kBottom});
  const Site middle = world.At(kPool.Center());
  // Size() gives the extent along z as y. The end walls, at 0 and 180, are therefore Size().x long
  // and half of Size().y from the centre; at 90 and 270 the two swap. The rim is 0.8 longer than
  // its wall to fill the corners.
  for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
    const bool end = yaw == 0 || yaw == 180;
    const float length = end ? kPool.Size().x : kPool.Size().y,
                reach = (end ? kPool.Size().y : kPool.Size().x) / 2;
    const Site side = middle.At({}, yaw).At({0, 0, reach});
    side.Add(Panel({length, -kBottom}, kSky).At({0, kBottom / 2, 0}), kFloorTiles);
    side.Add(Tile({length + 0.8f, 0.4f}, kWhite).At({0, 0, 0.2f}));
  }
  // Steps right across the near end lead out of the water.
  Stairs(world.At({kPool.Center().x, kBottom, kPool.south + kStepsLength}, 180),
         {kPool.Size().x, -kBottom, kStepsLength}, kGlass);
  SwimmingWater(world, kPool, kWater.WithAlpha(0.55f), 0.1f);

  // An odd number of lanes, so that one runs down the middle and no rope does.
  constexpr int kLanes = 5;
  constexpr float kLaneWidth = kPool.Size().x / kLanes;
  const Shape floats =
      Rod({}, {0, 0, 0.45f}, 0.035f, kRed, 4) + Rod({0, 0, 0.5f}, {0, 0, 0.95f}, 0.035f, kWhite, 4);
  for (int lane = 0; lane < kLanes; ++lane) {
    const float x = kPool.west + kLaneWidth * (lane + 0.5f);
    PaintLine(world, {{x, 0, low.z + 4}, {x, 0, high.z - 1.5f}}, 0.25f, kNavy, kBottom + 0.01f);
    world.Solid(Block({0.6f, 0.45f, 0.6f}, kWhite, 0.04f).At({x, 0, high.z + 0.5f}));
    // Each lane adds its near end first, then its far end turned back towards it. Anything that
    // pairs the entries relies on this order.
    world.Spots().poolLanes.push_back(world.Place("PoolLane", {x, kBottom, low.z + 4}));
    world.Spots().poolLanes.push_back(world.Place("PoolLane", {x, kBottom, high.z - 1.5f}, 180));
    // A rope lies on the west edge of its lane. Lane 0 has none, as it would run along the pool
    // wall, so five lanes get four ropes.
    if (lane > 0) {
      world.Add(
          floats.At({x - kLaneWidth / 2, plan::kWaterLevel, low.z + 4}).Repeated(18, kForward));
    }
  }
}

/// Everyone inside the fence wears the college's swimming kit.
void AddChangingZone(const Site& world) {
  const plan::Area zone = plan::kPoolDeck.Grown(-0.6f);
  // The centre is lowered by two so that the zone reaches down into the basin and takes in
  // swimmers too.
  UniformC& uniforms =
      world.Trigger("ClothChange", zone.Center() + kDown * 2.0f, {zone.Size().x, 6, zone.Size().y})
          .Add<UniformC>();
  using enum NetworkPlayer::CharaType;
  for (const NetworkPlayer::CharaType type : {AOI, SATOMI, TAICHI}) {
    uniforms.uniformValue.list.emplace_back(std::string(NameOf(type)),
                                            UniformMesh(type, Uniform::kSwim));
  }
}

}  // namespace

void BuildGym(const Site& world) {
  const Site front = world.At(plan::kGym.front);
  const Vec3 size = plan::kGym.size;
  std::vector<Opening> high;
  for (const float z : {4.0f, 8.0f, 15.0f, 19.0f}) high.push_back(Window(z, 3.2f, 3.8f, 6));
  FurnishGym(Build(front, Shell{.name = "Gym",
                                .size = size,
                                .wall = kCream,
                                .lining = kCream,
                                .dado = kWood,
                                .front = {Doorway(0, 4.4f, 3), Window(-7, 4.5f, 1.2f, 5.5f),
                                          Window(7, 4.5f, 1.2f, 5.5f)},
                                .left = high,
                                .right = high}));
  const Site top = front.At({0, size.y + kWallThickness, size.z / 2});
  // The arc's centre is 16 below the wall tops. Its crown rises 19.8 - 16 = 3.8 above them, and at
  // 54 degrees it comes down to about 0.02, some 11.6 out from the middle. A new radius needs new
  // angles to meet the walls.
  const Shape vault =
      Extrude(Arc({0, -16}, 19.8f, 54, 126, 10), size.z + 1.2f, Lerp(kTeal, kBlue, 0.4f));
  top.Add(vault);
  top.Hull(vault);
  // This arc is 0.6 smaller in radius but 0.1 longer, so it stands out 0.05 at each end and fills
  // the gable inside a coloured rim.
  top.Add(Extrude(Arc({0, -16}, 19.2f, 56.5f, 123.5f, 10), size.z + 1.3f, kCream));
  front.Board({"体育館", kWhite, kNavy, true}, {0, 4.8f, 0}, {3.6f, 1});
  Eave(front.At({0, 3.3f, 0}), 6.4f, 2, kTeal);
  front.Lamp({0, 3, -3});
}

void BuildPool(const Site& world) {
  constexpr plan::Area kDeck = plan::kPoolDeck;
  for (const plan::Area piece : Without(kDeck, {plan::kPool}))
    Pave(world, piece, {Lerp(kPeach, kCream, 0.6f), kFloorTiles});
  BuildBasin(world);
  AddChangingZone(world);

  const Site gate = world.At({kDeck.Center().x, 0, kDeck.south});
  // The fence runs all round from one side of the gate to the other and leaves 4 open. The gate's
  // pillars reach out to 2, where the fence ends.
  ChainLinkFence(world, {gate.ToWorld({2, 0, 0}),
                         {kDeck.east, 0, kDeck.south},
                         {kDeck.east, 0, kDeck.north},
                         {kDeck.west, 0, kDeck.north},
                         {kDeck.west, 0, kDeck.south},
                         gate.ToWorld({-2, 0, 0})});
  for (const float x : {-1.9f, 1.9f})
    gate.Solid(Block({0.2f, 3, 3}, kWhite).At({x, 0, 0.8f}), kFloorTiles);
  gate.Solid(Block({4.6f, 0.2f, 3.6f}, kBlue).At({0, 3, 0.8f}));
  gate.Board({"プール", kWhite, kBlue, true}, {0, 3.5f, -0.9f}, {2.6f, 0.7f});
  // These are world coordinates, while x follows the deck's edge, so a deck moved along z needs
  // new values. The parasols stand halfway between the benches.
  for (const float z : {79.0f, 84.0f, 89.0f}) {
    Bench(world.At({kDeck.east - 0.9f, 0, z}, 270), world.Spots().poolSide, {Stay::IsSit}, kWhite);
  }
  Parasol(world.At({kDeck.east - 0.9f, 0, 81.5f}), kYellow);
  Parasol(world.At({kDeck.east - 0.9f, 0, 86.5f}), kPink);
  const Site lookout = world.At({kDeck.west + 2.4f, 0, 85}, 90);
  lookout.Solid(
      Beam({0.45f, 0, 0.45f}, {0.2f, 1.6f, 0.2f}, {0.06f, 0.06f}, kWhite).MirroredX().MirroredZ() +
      Block({0.6f, 0.05f, 0.6f}, kWhite).At({0, 1.6f, 0}) + Chair(kRed, kWhite).At({0, 1.62f, 0}));
  for (const float z : {72.0f, 98.0f}) StreetLamp(world.At({kDeck.west + 1, 0, z}));
}

}  // namespace town
