/*
 * Builds the main building from the inside out: the ground-floor rooms first, then the corridor
 * before them, the upper storey and the roof. RoomRow ties the rooms to the corridor, as it
 * gathers the openings and door plates of the rooms while they are built, and BuildCorridor cuts
 * and labels its back wall from them. The rooms must therefore come before the corridor. The stair
 * hall runs through both storeys, so the upper storey and the roof leave its footprint free.
 */
#include "content/clips/measures.h"
#include "content/town/college/college.h"
#include "content/town/kit/doors.h"
#include "content/town/kit/facade.h"
#include "content/town/kit/paving.h"
#include "content/town/kit/shell.h"
#include "content/town/props/fences.h"
#include "content/town/props/furniture.h"
#include "content/town/props/ornaments.h"
#include "content/town/props/plants.h"
#include "content/town/props/street_furniture.h"
#include "platform/physics/collider.h"
#include "player/facilities/facility_props.h"

namespace town {
namespace {

constexpr float kStorey = plan::kCollegeBuilding.size.y;
// The two flights of stairs climb kStorey each and come out at this height, so it has to equal two
// storeys. The brick bands on the front count on the same.
constexpr float kRoof = plan::kCollegeRoofHeight;
constexpr Color kWalls = Lerp(kWhite, kLamp, 0.6f);

// Puts the origin in the middle of the area's south edge. From there x runs to both sides and z
// leads into the room, so an area from x = 10 to 20 has its origin at x = 15.
Site FrontOf(const Site& world, plan::Area area) {
  return world.At({area.Center().x, 0, area.south});
}

// Holds what the rooms have in common; callers overwrite single fields before they build. The
// height stops one wall thickness short of the storey above.
Shell RoomShell(std::string name, plan::Area area) {
  return {.name = std::move(name),
          .size = {area.Size().x, kStorey - kWallThickness, area.Size().y},
          .wall = kWalls,
          .frames = kPaleWood,
          .dado = Lerp(kMint, kWhite, 0.2f),
          .seenFrom = 7};
}

/// The rooms behind the corridor, which open matching holes in its back wall.
class RoomRow {
 public:
  explicit RoomRow(const Site& world) : world_(world) {}

  // Takes the shell by value, because it marks the openings before building from it. An opening
  // whose sill is at roof height or above, like the upper door of the stair hall, lies outside the
  // corridor and gets no hole there.
  Site Add(plan::Area area, Shell shell, const char* plate) {
    const Site front = FrontOf(world_, area);
    for (Opening& own : shell.front) {
      own.indoors = own.sill < kRoof;
      if (!own.indoors) continue;
      Opening opening = own;
      // Turns the room's own x into a world x. The corridor later uses the number as its local x,
      // which fits as long as the corridor is centred on x = 0. A door at 4.3 in a room centred on
      // 10 becomes a hole at 14.3.
      opening.at += area.Center().x;
      // Only the corridor's copy turns into a hatch; the room keeps its window, so the two walls
      // don't both have one in the same place.
      if (opening.kind == Opening::Kind::kWindow) opening.kind = Opening::Kind::kHatch;
      holes.push_back(opening);
    }
    // The plate goes by the first opening in the list. A shell must have at least one, and its
    // door has to come first.
    plates.emplace_back(area.Center().x + shell.front.front().at, plate);
    return Build(front, shell);
  }

  // In world x, and complete only once the last room has been added.
  std::vector<Opening> holes;
  std::vector<std::pair<float, const char*>> plates;  // beside each door, by its x

 private:
  Site world_;
};

void BuildClassroom(RoomRow& row, plan::Area area, int index) {
  Shell shell = RoomShell("Classroom", area);
  // The door at 4.3 comes first, so the plate hangs there and not by the other door.
  shell.front = {Doorway(4.3f), Doorway(-4.3f), Window(0, 3.6f, 1.2f)};
  shell.back = {Window(-4.1f, 3.5f), Window(0, 3.5f), Window(4.1f, 3.5f)};
  const Site room = row.Add(area, shell, index == 0 ? "第一講義室" : "第二講義室");
  for (const float x : {-4.3f, 4.3f}) ClassroomDoor(room.At({x, 0, 0}));
  FurnishClassroom(room, index);
}

void BuildStaffRoom(RoomRow& row) {
  Shell shell = RoomShell("StaffRoom", plan::kStaffRoom);
  shell.front = {Doorway(2)};
  shell.back = {Window(-2.2f, 3.5f), Window(2.2f, 3.5f)};
  shell.floor = kSilver;
  shell.floorSurface = kFloorTiles;
  const Site room = row.Add(plan::kStaffRoom, shell, "教員室");
  ClassroomDoor(room.At({2, 0, 0}));
  FurnishStaffRoom(room);
}

void BuildToilets(RoomRow& row, bool ladies) {
  const plan::Area area = ladies ? plan::kLadiesToilet : plan::kMensToilet;
  Shell shell = RoomShell("Toilets", area);
  shell.front = {Doorway(1.2f, 1.8f)};
  shell.back = {Window(0, 2.4f, 2.2f, 2.9f)};
  shell.dado = ladies ? kSakura : kSky;
  // Mixed from the dado, so the dado has to be set before this line.
  shell.floor = Lerp(shell.dado, kWhite, 0.5f);
  shell.floorSurface = kFloorTiles;
  FurnishToilets(row.Add(area, shell, ladies ? "女性トイレ" : "男性トイレ"), ladies);
}

/// Up the left wall, across the back, and up the right wall to the door of the roof.
void BuildStairHall(RoomRow& row) {
  // The hall reaches 4.8 to either side. A flight 2.6 wide against the wall has its middle at 3.5
  // and its inner edge at 2.2, which is kWell. Both flights run between kNear and kFar.
  constexpr float kWidth = 2.6f, kSide = 4.8f - kWidth / 2, kWell = 4.8f - kWidth;
  constexpr float kNear = 2.6f, kFar = 8.4f;
  Shell shell = RoomShell("StairHall", plan::kStairHall);
  shell.size.y = kRoof + 3;
  // The second door has its sill at roof height, at the head of the upper flight.
  shell.front = {Doorway(-1.3f, 6.6f, 3), Doorway(kSide, 2.2f, kRoof + kDoorHeight, kRoof)};
  shell.back = {Window(-2.5f, 3, kStorey + 1, kRoof + 2), Doorway(1.6f)};
  shell.floor = kSand;
  shell.floorSurface = kFloorTiles;
  const Site hall = row.Add(plan::kStairHall, shell, "屋上へ");

  SlidingDoor(hall.At({1.6f, 0, shell.size.z}, 180));

  const Color treads = Lerp(kPaleWood, kCream, 0.4f);
  Stairs(hall.At({-kSide, 0, kNear}), {kWidth, kStorey, kFar - kNear}, treads);
  // Lightens the faces that look down, so that the underside of a slab reads as a ceiling while
  // its top keeps the colour of the treads.
  const auto plastered = [&](Shape slab) {
    return slab.PaintedBy([&](const Vertex& vertex) -> Color {
      return vertex.normal.y < -0.5f ? Lerp(treads, kWhite, 0.6f) : vertex.color.Unpacked();
    });
  };
  hall.Solid(plastered(Span({-4.8f, kStorey - 0.3f, kFar}, {4.8f, kStorey, 10.8f}, treads)),
             kFloorTiles);
  // Turned half round, this flight starts at the landing's edge and climbs back towards the front.
  // It ends at kNear, where the slab below the roof door begins.
  Stairs(hall.At({kSide, kStorey, kFar}, 180), {kWidth, kStorey, kFar - kNear}, treads);
  hall.Solid(plastered(Span({kWell, kRoof - 0.3f, kWallThickness}, {4.8f, kRoof, kNear}, treads)),
             kFloorTiles);
  Hoarding(hall.At({4.8f, 2, 3}, 90), Advert::kFestival, 2.6f);
  VendingMachine(hall.At({-3.6f, 0, 10.4f}), kBlue);
  LitterBins(hall.At({-2, 0, 10.5f}));
  PottedPlant(hall.At({4.2f, 0, 10.2f}));
  FurnishStairHall(hall, kStorey);
  // Follows the inner edges of both flights, with each point at the height of the floor there, and
  // ends beside the roof door.
  Railing(hall,
          {{-kWell, 0, kNear},
           {-kWell, kStorey, kFar},
           {kWell, kStorey, kFar},
           {kWell, kRoof, kNear},
           {kWell, kRoof, 0.2f}},
          kTeal);
}

// Needs the finished row: a room added afterwards would have no hole in this wall and no plate.
void BuildCorridor(const Site& world, const RoomRow& row) {
  Shell shell = RoomShell("Corridor", plan::kCorridor);
  shell.floor = Lerp(kMint, kStone, 0.35f);
  shell.floorSurface = kFloorTiles;
  shell.seenFrom = 14;
  shell.back = row.holes;
  shell.front = {Doorway(0, 5, 2.9f)};
  // Adds pairs at 10.5, 15.3, 20.1 and 24.9 to either side, eight windows in all.
  for (float x = 10.5f; x < 27; x += 4.8f)
    shell.front.insert(shell.front.end(), {Window(x, 3.8f), Window(-x, 3.8f)});
  shell.left = shell.right = {Doorway(2)};
  const Site corridor = Build(FrontOf(world, plan::kCorridor), shell);
  for (const float side : {-1.0f, 1.0f}) SlidingDoor(corridor.At({side * 28, 0, 2}, -side * 90));
  for (const auto& [x, text] : row.plates)
    corridor.At({x - 1.4f, 2.9f, 3.3f}, 90).Blade({text}, {}, {0.95f, 0.26f}, 0.03f);
  FurnishCorridor(corridor);
}

void BuildUpperStorey(const Site& front) {
  const Site upper = front.At({0, kStorey, 0});
  const Vec3 wing(23, kRoof - kStorey, plan::kCollegeBuilding.size.z);
  // A wing 23 wide centred on 16.5 covers x from 5 to 28. The ten metres between the wings belong
  // to the stair hall and the plain wall before it.
  for (const float side : {-1.0f, 1.0f}) {
    Build(upper.At({side * 16.5f, 0, 0}),
          Storeys{.size = wing, .wall = kWalls, .windowPitch = 3.8f});
    for (const float x : {8.1f, 17.7f, 27.6f}) {
      front.Add(Block({0.7f, kStorey, 0.2f}, kBrick).At({side * x, 0, -0.08f}), kPavers);
    }
  }
  front.Add(
      Box({56.4f, 0.3f, 0.7f}, kBrick).At({0, kStorey - 0.1f, -0.2f}).Repeated(2, {0, kStorey, 0}));
  upper.Solid(Span({-5, 0, 0}, {5, wing.y, 4}, kWalls));

  // The clock tower over the porch.
  const Site tower = upper.At({0, 0, -1.2f});
  tower.Add(Span({-3.4f, 0, 0}, {3.4f, 7, 1.15f}, kBrick), kPavers);
  GableRoof(tower.At({-3.4f, 7, 0.6f}, 90), {1.2f, 1.5f, 6.8f}, kSlate, kBrick);
  WallClock(tower.At({0, 5.4f, 0}), 1.1f);
  PaintedWindow(tower, {0, 2.6f, 0}, {3.4f, 2});
  tower.Board({"まちなか大学", kWhite, kNavy, true}, {0, 0.75f, 0}, {5, 0.85f});
  // The underside of the porch is at 3.2, the height of its pillars, and the lamp hangs 0.3 below
  // it.
  front.Add(Span({-4.4f, 3.2f, -3.2f}, {4.4f, kStorey, 0}, kWhite));
  for (const float x : {-3.9f, 3.9f})
    front.Solid(Block({0.5f, 3.2f, 0.5f}, kBrick).At({x, 0, -2.7f}), kPavers);
  front.Lamp({0, 2.9f, -3});
}

/// A stretch of the roof's fence that gives way, and the place of whoever stands before it. The
/// site is at the fence and faces out.
void BuildLooseFence(const Site& edge, float length, float height) {
  // The fence is an object of its own, as it has to move. Its collider is 0.15 short of either
  // end, so that it doesn't catch on the fixed fence. Zero friction combined by minimum stays zero
  // whatever the floor's friction is.
  Object& fence = edge.Prop("Fence", FenceFrame(length, height).Painted(kRust));
  edge.Dress(fence, FenceMesh(length, height), kWireMesh);
  // Nothing holds its foot, so a shove sends it over the edge.
  fence.Add<BoxCollider>(Vec3(length - 0.3f, height, 0.08f), Vec3(0, height / 2, 0)).material =
      std::make_shared<PhysicsMaterial>(
          PhysicsMaterial{.friction = 0, .frictionCombine = PhysicsMaterial::Combine::kMinimum});
  edge.At({-length / 2 - 0.7f, 0, -0.05f})
      .Board({"きけん", kYellow, kRed}, {0, 1.4f, 0}, {0.9f, 0.4f}, 0.02f);

  const Site stand = edge.At({0, 0, -0.7f}, 180);
  Object& spot =
      AddStayPoint(stand, "RoofEdge", {Stay::IsPoseM}, "StayPoint", kSeatRoom.Behind(-0.6f));
  edge.Spots().roofEdge = spot;
  // The trigger lies further in from the edge than the stand, by the reach of a shove. The second
  // half turn undoes the first, so it faces out again, towards the person and the fence.
  PushDown& push = stand.At({0, 0, measures::kShoveReach}, 180)
                       .Trigger("PushDown", {0, 0, 0}, {1.6f, 1.8f, 1.4f})
                       .Add<PushDown>();
  push.stayPoint = spot.Get<StayPoint>();
  push.fence = fence;
}

void BuildRoof(const Site& front) {
  constexpr float kEast = 27.7f, kNorth = 14.7f, kSouth = 0.3f, kFenceHeight = 2.2f;
  const Site roof = front.At({0, kRoof, 0});
  // Cuts out the footprint of the stair hall, which rises through the deck.
  for (const plan::Area piece : Without({-28, 0, 28, 15}, {{-5, 4, 5, 15}})) {
    Pave(roof, piece, {Lerp(kConcrete, kMint, 0.3f), kFloorTiles, 0.012f});
  }
  // Two runs leave the east side open from z = 6.2 to 8.8. The loose piece, 2.6 long and centred
  // on 7.5, fills exactly that gap. The north side is open between -5 and 5, where the stair hall
  // stands.
  ChainLinkFence(roof,
                 {{-5, 0, kNorth},
                  {-kEast, 0, kNorth},
                  {-kEast, 0, kSouth},
                  {kEast, 0, kSouth},
                  {kEast, 0, 6.2f}},
                 kFenceHeight);
  ChainLinkFence(roof, {{kEast, 0, 8.8f}, {kEast, 0, kNorth}, {5, 0, kNorth}}, kFenceHeight);
  BuildLooseFence(roof.At({kEast, 0, 7.5f}, 90), 2.6f, kFenceHeight);
  for (const float x : {-18.0f, -12.0f, 12.0f, 18.0f}) {
    Bench(roof.At({x, 0, 13.6f}, 180), front.Spots().roofSeats, {Stay::IsSitEat}, kSky);
  }
  for (const float x : {-15.0f, 15.0f}) Planter(roof.At({x, 0, 13.9f}), 3);
  for (const float x : {-24.0f, -22.6f, -21.2f}) AirConditioner(roof.At({x, 0, 1}, 180));
  for (const float x : {-3.0f, -0.8f}) PaintedWindow(roof, {x, 1.7f, 4}, {1.6f, 1.1f});
  roof.Add(Box({0.4f, 0.12f, 0.12f}, kLamp).Glowing().At({1.3f, 2.6f, 3.94f}));
  roof.Lamp({1.3f, 2.6f, 2.5f}, 12);
  // The 3.5 here and in the sign below is kSide of BuildStairHall, the middle of the roof door. If
  // the stairs move, these have to follow.
  Eave(roof.At({3.5f, 2.75f, 4}), 2.9f, 0.8f, kBrick);
  roof.At({3.5f, 0, 4}).Board({"屋上"}, {-2.2f, 2, 0}, {0.9f, 0.4f}, 0.03f);
  FlatRoof(roof.At({0, 3 + kWallThickness, 4}), {10, 0.3f, 11}, kWhite);
}

}  // namespace

void BuildMainBuilding(const Site& world) {
  RoomRow row(world);
  BuildStaffRoom(row);
  BuildClassroom(row, plan::kClassroomA, 0);
  BuildStairHall(row);
  BuildClassroom(row, plan::kClassroomB, 1);
  BuildToilets(row, false);
  BuildToilets(row, true);
  BuildCorridor(world, row);
  const Site front = world.At(plan::kCollegeBuilding.front);
  BuildUpperStorey(front);
  BuildRoof(front);
}

}  // namespace town
