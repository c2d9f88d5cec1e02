/*
 * Lays the loop road with its pavements, crossings and markings, then sets out signs, direction
 * posts, side lanes, power lines and the bus and taxi stops. BuildRoads at the end runs the steps
 * in turn; they share no state beyond the Site they are handed. The loop is drawn from lines at
 * fixed offsets from one centre line, and the crossing and junction tables decide where kerbs and
 * paint are left out. Signs, halts and stops are placed through world.At(spot), so their numbers
 * are local to that spot and not town coordinates.
 */
#include "content/town/districts/districts.h"
#include "content/town/kit/paving.h"
#include "content/town/props/furniture.h"
#include "content/town/props/ornaments.h"
#include "content/town/props/street_furniture.h"

namespace town {
namespace {

using plan::kLoop;
using plan::kRoadHalfWidth;

// Distance from the loop's centre line to the outer edge of its pavement, used with either sign.
constexpr float kPavementEdge = kRoadHalfWidth + plan::kPavementWidth;

// 35% of the way from asphalt to stone. BuildLanes uses it both for the paving and as the ground
// behind painted words, so that the printed panel blends with the lane.
constexpr Color kLaneAsphalt = Lerp(kAsphalt, kStone, 0.35f);

/// Where people cross the loop, facing across it.
constexpr plan::Spot kCrossings[] = {{{0, 0, kLoop.north}, 0}, {{0, 0, kLoop.south}, 0},
                                     {{kLoop.west, 0, 7}, 90}, {{kLoop.west, 0, -7}, 90},
                                     {{kLoop.east, 0, 7}, 90}, {{kLoop.east, 0, -7}, 90}};

/// Where other roads and drives meet the loop.
constexpr plan::Area kJunctions[] = {{-70, -16, -67, -6},  {-70, -24, -67, -19}, {-62, -5, 62, 5},
                                     {-32, -62, -27, -59}, plan::kDockRoad,      {24, 38, 44, 41},
                                     {67, -4, 70, 4}};

// Repeats the first point at the end, so that code walking over neighbouring pairs also covers the
// stretch from the last point back to the first. The line must not be empty, since front() needs
// an element.
std::vector<Vec3> ClosedLoop(float offset, float spacing) {
  std::vector<Vec3> line = plan::LoopLine(offset, spacing);
  line.push_back(line.front());
  return line;
}

// Turns the point into the crossing's own frame, where x runs along the road and z across it, so
// one test serves roads in both directions. Height is ignored. For the west crossing at z 7 with
// yaw 90, the town's z becomes local x up to its sign, so points with z between 4 and 10 count,
// out to the pavement's edge on either side.
bool AtCrossing(Vec3 point) {
  return std::ranges::any_of(kCrossings, [&](const plan::Spot& crossing) {
    const Vec3 local = Inverse(crossing.Rotation()) * (point - crossing.position);
    return std::abs(local.x) < 3 && std::abs(local.z) < kPavementEdge;
  });
}

// BuildLoop asks this about the midpoint of a kerb piece, so an opening grows or shrinks by whole
// pieces and does not end exactly at the area's edge.
bool AtJunction(Vec3 point) {
  return std::ranges::any_of(kJunctions,
                             [&](const plan::Area& area) { return area.Contains(point); });
}

void BuildLoop(const Site& world) {
  // One spacing serves the lines at all offsets, because points of two lines are paired by index
  // further down.
  constexpr float kSpacing = 3;
  const auto line = [](float offset) { return ClosedLoop(offset, kSpacing); };
  // Neighbouring rings share the line at the road's edge, so that roadway and footway meet without
  // a gap or an overlap.
  PaveBetween(world, line(kRoadHalfWidth), line(-kRoadHalfWidth), kRoadway);
  PaveBetween(world, line(kPavementEdge), line(kRoadHalfWidth), kFootway);
  PaveBetween(world, line(-kRoadHalfWidth), line(-kPavementEdge), kFootway);

  const std::vector<Vec3> middle = line(0);
  // Steps two points at a time: pieces 0-1, 2-3 and 4-5 are painted, while 1-2 and 3-4 stay bare
  // as the gaps of a dashed line. A dash with either end on a crossing is dropped whole.
  for (size_t i = 1; i < middle.size(); i += 2) {
    if (!AtCrossing(middle[i - 1]) && !AtCrossing(middle[i]))
      PaintLine(world, {middle[i - 1], middle[i]}, 0.15f);
  }
  for (const float side : {-1.0f, 1.0f}) {
    // The painted edge runs 0.5 inside the kerb. It is read with the kerb's index, so both lines
    // need the same number of points.
    const std::vector<Vec3> kerb = line(side * kRoadHalfWidth),
                            edge = line(side * (kRoadHalfWidth - 0.5f));
    for (size_t i = 1; i < kerb.size(); ++i) {
      const Vec3 center = (kerb[i - 1] + kerb[i]) / 2.0f;
      // Leaves out kerb and edge line together, which keeps the way open for walkers and side
      // roads.
      if (AtCrossing(center) || AtJunction(center)) continue;
      Kerb(world, kerb[i - 1], kerb[i]);
      PaintLine(world, {edge[i - 1], edge[i]}, 0.12f);
    }
  }
  // AtCrossing keeps 6 units of road free and the stripes take 3.6 of them, which leaves 1.2 on
  // either side.
  for (const plan::Spot& crossing : kCrossings)
    ZebraCrossing(world.At(crossing), 3.6f, 2 * kRoadHalfWidth);
}

/// Words on the road, stretched so that a driver who comes along +Z can read them.
void PaintWords(const Site& lane, const char* words, Color paint, Color road) {
  // The lambda copies the pointer and not the letters, so `words` has to outlive the picture; the
  // callers pass string literals. The picture's name is made from the words alone, without the
  // colours.
  const Picture picture{std::string("road paint ") + words, {96, 64}, [=](Drawing& d) {
                          d.Fill(road.Shaded(0.96f))
                              .Text(words, {48, 32},
                                    {.size = 60, .color = paint, .bold = true, .maxLength = 90});
                        }};
  // 96 by 64 pixels are spread over 2.2 by 4.5, so a pixel is about 0.023 wide and 0.070 long,
  // which stretches the letters threefold. The quarter turn about x lays the upright print flat.
  lane.Add(lane.Print(picture, {2.2f, 4.5f}).Turned(Vec3(90, 0, 0)), kPrinted);
}

// The yaw turns local z along the road, so one set of distances serves the eight entries: the
// signal at 3.4, a manhole at 11, the words at 19 and the speed sign at 24. Signal, words and sign
// share the negative x side; the manhole lies in the other lane.
void BuildSigns(const Site& world) {
  constexpr float kVerge = kRoadHalfWidth + 0.4f;
  // Each faces the traffic that comes up on its right.
  for (const plan::Spot crossing : {plan::Spot{{0, 0, kLoop.north}, 90},
                                    {{0, 0, kLoop.north}, 270},
                                    {{0, 0, kLoop.south}, 90},
                                    {{0, 0, kLoop.south}, 270},
                                    {{kLoop.west, 0, 6}, 0},
                                    {{kLoop.west, 0, -6}, 180},
                                    {{kLoop.east, 0, 6}, 0},
                                    {{kLoop.east, 0, -6}, 180}}) {
    TrafficSignal(world.At(crossing).At({-kVerge, 0, 3.4f}));
    RoadSign(world.At(crossing).At({-kVerge, 0, 24}), {"30", kWhite, kRed});
    PaintWords(world.At(crossing).At({-plan::kLaneOffset, 0, 19}), "30", kOrange, kAsphalt);
    Manhole(world.At(crossing).At({plan::kLaneOffset, 0, 11}));
  }
  // These belong with the halts in BuildLanes: each mirror stands 4 to 4.5 units away in both x
  // and z, give or take 0.1, from one of the first three. Move them together.
  TrafficMirror(world.At({-72, 0, -24.6f}, 230));
  TrafficMirror(world.At({-99.4f, 0, -18.5f}, 310));
  TrafficMirror(world.At({-26.5f, 0, -64}, 160));
}

Pointer PointerTo(const plan::Finger& finger) {
  using enum plan::Destination;
  // There is no default case, so a compiler that checks enum switches can point out a destination
  // that lacks its text. The return at the end covers a value outside the listed ones and gives an
  // empty pointer.
  switch (finger.to) {
    case kCollege:
      return {"まちなか大学", "College", finger.yaw};
    case kShoppingStreet:
      return {"さくら通り商店街", "Shopping street", finger.yaw};
    case kStation:
      return {"まちなか駅", "Station", finger.yaw};
    case kPark:
      return {"公園・神社", "Park & shrine", finger.yaw};
    case kDocks:
      return {"まちなか港", "Docks", finger.yaw};
    case kHomes:
      return {"住宅街", "Homes", finger.yaw};
  }
  return {};
}

/// The way to every district, from the player's door onwards.
void BuildFingerPosts(const Site& world) {
  std::vector<Vec3> done;
  for (const plan::Finger& finger : plan::kFingers) {
    // Fingers are grouped by position. With posts A, B, A in the table, the first A collects both
    // of its arms, B gets one, and the second A is skipped here. Fingers meant for one post must
    // therefore carry positions that compare equal.
    if (std::ranges::find(done, finger.post) != done.end()) continue;
    done.push_back(finger.post);
    std::vector<Pointer> pointers;
    for (const plan::Finger& arm : plan::kFingers) {
      if (arm.post == finger.post) pointers.push_back(PointerTo(arm));
    }
    FingerPost(world.At(finger.post), pointers);
  }
}

void BuildLanes(const Site& world) {
  for (const plan::Area lane :
       {plan::kWestLane, plan::kHomeLane, plan::kSouthLane, plan::kSeaLane}) {
    Pave(world, lane, {kLaneAsphalt, kGrit, level::kRoad});
  }
  for (const plan::Spot halt : {plan::Spot{{-76, 0, -20.5f}, 90},
                                {{-30.5f, 0, -68}, 0},
                                {{-95.5f, 0, -14}, 180},
                                {{-95.5f, 0, -76}, 180}}) {
    PaintWords(world.At(halt), "止まれ", kWhite, kLaneAsphalt);
    PaintLine(world.At(halt), {{-1.2f, 0, 3}, {1.2f, 0, 3}}, 0.4f);
    Manhole(world.At(halt).At({1, 0, -12}));
  }
  // The lines run 0.5 inside the lane's edges and break off between z -25 and -18, a gap that
  // brackets the mouth from -24 to -19 listed in kJunctions.
  for (const float x : {plan::kWestLane.west + 0.5f, plan::kWestLane.east - 0.5f}) {
    PaintLine(world, {{x, 0, -80}, {x, 0, -52}, {x, 0, -25}}, 0.12f);
    PaintLine(world, {{x, 0, -18}, {x, 0, 15}, {x, 0, 47}}, 0.12f);
  }
  PavePath(world, {{-96.5f, 0, 47}, {-94, 0, 53}, {-89, 0, 57}}, 3, {kSand, kGrit, level::kYard});
}

void BuildPowerLines(const Site& world) {
  // Poles stand 0.3 inside the pavement's outer edge, outside the loop. The straights follow kLoop
  // through the four values below, but the corner poles, such as the one at -63.8, 43.8, are plain
  // numbers and have to be moved by hand if the loop changes.
  constexpr float kBack = kPavementEdge - 0.3f;
  const float west = kLoop.west - kBack, north = kLoop.north + kBack;
  const float east = kLoop.east + kBack, south = kLoop.south - kBack;
  PowerLine(world, {{west, 0, -27},
                    {west, 0, 5},
                    {west, 0, 27},
                    {-63.8f, 0, 43.8f},
                    {-45, 0, north},
                    {-24, 0, north},
                    {-8, 0, north},
                    {9, 0, north},
                    {27, 0, north},
                    {45, 0, north},
                    {63.8f, 0, 43.8f},
                    {east, 0, 27},
                    {east, 0, 11},
                    {east, 0, -9},
                    {east, 0, -27}});
  PowerLine(world, {{68, 0, -50},
                    {48, 0, south},
                    {27, 0, south},
                    {7, 0, south},
                    {-12, 0, south},
                    {-34, 0, south},
                    {-53, 0, -62.2f},
                    {-68, 0, -50}});
  PowerLine(world,
            {{-98.8f, 0, -16}, {-98.8f, 0, 0}, {-98.8f, 0, 16}, {-98.8f, 0, 32}, {-98.8f, 0, 47}});
  PowerLine(world, {{5, 0, -85.8f},
                    {-24, 0, -85.8f},
                    {-49, 0, -85.8f},
                    {-66, 0, -85.8f},
                    {-83, 0, -85.8f},
                    {-98.8f, 0, -78},
                    {-98.8f, 0, -59},
                    {-98.8f, 0, -43}});
}

/// `halt` is where the vehicle stands in its lane.
void BuildStop(const Site& halt, const Sign& sign, const Sign& place) {
  // The two yellow lines mark the ends of a bay 12 long, centred on the halt.
  PaintLine(halt, {{-1.6f, 0, -6}, {1.6f, 0, -6}}, 0.15f, kYellow);
  PaintLine(halt, {{-1.6f, 0, 6}, {1.6f, 0, 6}}, 0.15f, kYellow);
  const Site pole = halt.At({-2.8f, 0, 5});
  pole.Add(Cone(0.28f, 0.2f, 0.25f, kConcrete, 8) + Cylinder(0.03f, 2.3f, kSilver, 5) +
           Extrude(Arc({0, 2.4f}, 0.38f, 0, 360, 14), 0.08f, sign.board));
  pole.Blade(sign, {0, 2.4f, 0}, {0.6f, 0.3f}, 0.085f);
  pole.Blade(place, {0, 1.4f, 0}, {0.34f, 1}, 0.08f);
  pole.Post(0.15f, 2.5f);

  // Turned by 90 so that the shelter's length runs along the road, 1.8 further from the lane than
  // the pole.
  const Site shelter = halt.At({-4.6f, 0, 0}, 90);
  Bench(shelter, halt.Spots().streetSeats, {Stay::IsSit}, kSky);
  shelter.Add(Box({3.4f, 0.08f, 1.7f}, kTeal).Turned(Vec3(-6, 0, 0)).At({0, 2.75f, 0.2f}) +
              Block({0.08f, 2.7f, 0.08f}, kWhite).At({1.5f, 0, -0.5f}).MirroredX());
  // The glass is added by a call of its own, because it is see-through and takes kPane while the
  // frame does not.
  shelter.Add(Panel({3, 1.6f}, kGlass.WithAlpha(0.35f)).At({0, 1.6f, -0.5f}), kPane);
}

}  // namespace

void BuildRoads(const Site& world) {
  BuildLoop(world);
  BuildSigns(world);
  BuildFingerPosts(world);
  BuildLanes(world);
  BuildPowerLines(world);
  // Paired with kBusStops by index, so the order matters and there must be at least as many names
  // as stops; a fifth stop would need a fifth name.
  const char* const names[] = {"川見町", "大学前", "公園前", "駅前"};
  for (size_t i = 0; i < plan::kBusStops.size(); ++i) {
    BuildStop(world.At(plan::kBusStops[i]), {"バス", kOrange, kWhite}, {names[i]});
  }
  BuildStop(world.At(plan::kTaxiRank), {"タクシー", kGreen, kWhite}, {"のりば"});
}

}  // namespace town
