#pragma once

#include <array>
#include <vector>

#include "platform/core/math.h"

/// Where everything in the town is. North is +Z and east is +X. Roads, pavements, yards and ground
/// floors are all at y = 0, and traffic keeps left.
///
///                       hills
///        r |        C O L L E G E        shrine
///        i |      +------gate------+     paddock
///        v | home |-shopping street|     pond
///        e |======|====station=====|==== rides ==   railway, on a viaduct
///        r | homes+----------------+
///          | homes                D O C K S
///                        sea
namespace plan {

/// A place and the way that something there faces: 0 north, 90 east.
struct Spot {
  Vec3 position;
  float yaw = 0;

  Quat Rotation() const { return Euler(0, yaw, 0); }
  /// From the spot's own space: +Z ahead, +X to the right.
  Vec3 ToWorld(Vec3 local) const { return position + Rotation() * local; }
  Spot ToWorld(Spot local) const { return {ToWorld(local.position), yaw + local.yaw}; }
};

/// A rectangle of ground.
struct Area {
  float west, south, east, north;

  constexpr Vec3 Center() const { return {(west + east) / 2, 0, (south + north) / 2}; }
  constexpr Vec2 Size() const { return {east - west, north - south}; }
  constexpr Area Grown(float by) const { return {west - by, south - by, east + by, north + by}; }
  constexpr bool Contains(Vec3 p) const {
    return p.x >= west && p.x <= east && p.z >= south && p.z <= north;
  }
};

/// The ground that a building stands on. Its own space has its origin in the middle of the front
/// wall, +Z leading inside and +X to the right of someone who walks in.
struct Lot {
  Spot front;
  Vec3 size;        // width, height of the ground floor, depth
  float doorX = 0;  // the middle of the entrance

  Vec3 ToWorld(Vec3 local) const { return front.ToWorld(local); }
  Vec3 Center() const { return ToWorld({0, 0, size.z / 2}); }
  /// Just outside the entrance, facing it.
  Spot Doorstep() const { return front.ToWorld(Spot{{doorX, 0, -1.5f}}); }
  /// Behind the counter of a shop, facing the door.
  Spot Clerk() const { return front.ToWorld(Spot{{0, 0, size.z - 1.2f}, 180}); }
};

// The limits of where anyone can go, on foot or in the air.
inline constexpr Area kTown{-119, -112, 129, 124};
inline constexpr float kCeiling = 60;

// Districts.
inline constexpr Area kHomes{-119, -112, -58, 50};
inline constexpr Area kCollege{-62, 52, 62, 124};
inline constexpr Area kShoppingStreet{-58, -50, 58, 38};
inline constexpr Area kPark{72, -32, 129, 124};
inline constexpr Area kDocks{8, -112, 129, -65};

// Roads. The loop is a rectangle with round corners; the cross street is the shopping street.
inline constexpr Area kLoop{-64, -56, 64, 44};  // its centre line
inline constexpr float kLoopRadius = 18;
inline constexpr float kRoadHalfWidth = 4.5f;
inline constexpr float kPavementWidth = 3;
inline constexpr float kLaneOffset = kRoadHalfWidth / 2;
inline constexpr float kPavementOffset = kRoadHalfWidth + kPavementWidth / 2;
inline constexpr float kCrossStreetZ = 0;
inline constexpr Area kAvenue{-5.5f, -30, 5.5f, 37};  // for walkers, from station to college
inline constexpr Area kStationSquare{-22, -30, 22, -20};
inline constexpr Area kDockRoad{36, -88, 45, -60};

/// Points round the loop, clockwise, at most `spacing` apart and `offset` outside the centre line.
std::vector<Vec3> LoopLine(float offset, float spacing = 6);
/// The middle of the outer lane, which runs clockwise and passes the bus stops.
inline std::vector<Vec3> OuterLane(float spacing = 6) { return LoopLine(kLaneOffset, spacing); }
/// The middle of the inner lane, which runs anticlockwise and passes the taxi rank.
std::vector<Vec3> InnerLane(float spacing = 6);

/// Where the bus halts in the outer lane, in the order it comes by: homes, college, park, station.
/// The sign and the bench are on the pavement to its left.
inline constexpr std::array<Spot, 4> kBusStops{{{{-66.25f, 0, 16}, 0},
                                                {{16, 0, 46.25f}, 90},
                                                {{66.25f, 0, -14}, 180},
                                                {{16, 0, -58.25f}, 270}}};
inline constexpr Spot kTaxiRank{{-14, 0, -53.75f}, 90};

// The railway runs west to east on a viaduct, from one tunnel to another.
inline constexpr float kRailwayZ = -36;
inline constexpr float kRailHeight = 6.4f;   // the top of the rails
inline constexpr float kTrackOffset = 1.9f;  // a track to either side of kRailwayZ
inline constexpr float kRailGauge = 1.2f;
inline constexpr float kWestTunnelX = -140;
inline constexpr float kEastTunnelX = 134;

// Water. Swimmers stand on the bottom, which is kWaterDepth below the surface.
inline constexpr float kWaterLevel = -0.2f;
inline constexpr float kWaterDepth = 1.1f;
inline constexpr Area kPond{92, 4, 120, 24};
inline constexpr Area kPool{-54, 74, -42, 96};
inline constexpr Area kRiver{-132, -112, -120, 140};
inline constexpr float kSeaLevel = -1.6f;

// Homes. The player's house looks down the shopping street.
inline constexpr Lot kPlayerHome{{{-80, 0, -3}, 270}, {13, 3.2f, 11}, 0};
inline constexpr Spot kSpawn{{-76, 0, -3}, 90};
inline constexpr Spot kHomeCar{{-76, 0, -14}, 90};
inline constexpr Spot kHomeMotorbike{{-74.5f, 0, -8}, 90};
inline constexpr Spot kHomeBicycle{{-74.5f, 0, 2}, 90};
inline constexpr Area kWestLane{-99, -86, -94, 48};    // between the rows of houses
inline constexpr Area kHomeLane{-119, -24, -71, -19};  // from the loop to the river
inline constexpr Area kSouthLane{-119, -86, 8, -81};
inline constexpr Area kSeaLane{-32, -112, -27, -63};  // from the loop to the sea wall

// The shopping street, north side and then south side.
inline constexpr Lot kHairSalon{{{-37.5f, 0, 7.5f}, 0}, {9, 3.4f, 10}, -2.5f};
inline constexpr Lot kDrugStore{{{-26.5f, 0, 7.5f}, 0}, {11, 3.4f, 10}, 0};
inline constexpr Lot kConvenienceStore{{{-13, 0, 7.5f}, 0}, {14, 3.4f, 11}, 3.5f};
inline constexpr Lot kBurgerShop{{{12, 0, 7.5f}, 0}, {12, 3.4f, 11}, 0};
inline constexpr Lot kCafe{{{24, 0, 7.5f}, 0}, {10, 3.4f, 10}, -2.5f};
inline constexpr Lot kBoutique{{{35.5f, 0, 7.5f}, 0}, {11, 3.4f, 10}, 0};
inline constexpr Lot kSushiBar{{{-34.5f, 0, -7.5f}, 180}, {13, 3.4f, 11}, -4};
inline constexpr Lot kDiner{{{-21.5f, 0, -7.5f}, 180}, {11, 3.4f, 10}, 0};
inline constexpr Lot kRamenBar{{{-10.5f, 0, -7.5f}, 180}, {9, 3.4f, 9}, 0};
inline constexpr Lot kPoliceBox{{{9.5f, 0, -7.5f}, 180}, {7, 3.2f, 6}, 0};
inline constexpr Lot kTakoyakiStall{{{17.5f, 0, -8}, 180}, {4, 2.6f, 3}, 0};
inline constexpr Lot kStation{{{0, 0, -30}, 180}, {22, 4.6f, 12}, 0};  // a hall that leads through
inline constexpr Area kCarPark{24, 22, 44, 36.5f};
inline constexpr std::array<Spot, 2> kParkedCars{{{{29, 0, 28}, 0}, {{39, 0, 28}, 0}}};
inline constexpr std::array<Spot, 2> kPoliceCarPoints{
    {{{30, 0, -2.25f}, 270}, {{-30, 0, 41.75f}, 270}}};

// The college. A corridor runs along the front of the main building, with the rooms behind it.
inline constexpr Spot kCollegeGate{{0, 0, 53}, 0};
inline constexpr Lot kCollegeBuilding{{{0, 0, 74}, 0}, {56, 3.6f, 15}, 0};
inline constexpr Area kCorridor{-28, 74, 28, 78};
inline constexpr Area kStaffRoom{-28, 78, -18, 89};
inline constexpr Area kClassroomA{-18, 78, -5, 89};
inline constexpr Area kStairHall{-5, 78, 5, 89};
inline constexpr Area kClassroomB{5, 78, 18, 89};
inline constexpr Area kMensToilet{18, 78, 23, 89};
inline constexpr Area kLadiesToilet{23, 78, 28, 89};
inline constexpr float kCollegeRoofHeight = 7.2f;
inline constexpr Lot kGym{{{46, 0, 70}, 0}, {22, 7, 26}, 0};
inline constexpr Area kPoolDeck{-58, 66, -38, 100};
inline constexpr Area kCollegeYard{-34, 55, 34, 72};
inline constexpr Area kSportsField{-30, 97, 30, 121};
inline constexpr std::array<Spot, 2> kFlowerBeds{{{{-14, 0, 69.5f}, 0}, {{-22, 0, 69.5f}, 0}}};
inline constexpr Spot kShovel{{-18, 0, 68.5f}, 0};
inline constexpr Spot kIncinerator{{-33, 0, 92}, 180};

// The park and the shrine. Each ride has clear ground round it.
inline constexpr Spot kParkGate{{73, 0, 0}, 90};
inline constexpr Spot kSwing{{82, 0, -10}, 0};
inline constexpr Spot kSeesaw{{82, 0, -21}, 90};
inline constexpr Spot kRoundabout{{95, 0, -16}, 0};    // up to 5 m in radius
inline constexpr Spot kFerrisWheel{{115, 0, -16}, 0};  // up to 10 m in radius, its axle along Z
inline constexpr Spot kBall{{82, 0, 12}, 0};
inline constexpr Area kPaddock{78, 34, 100, 54};  // open in the middle of its south side
inline constexpr Spot kHorse{{89, 0, 44}, 180};
inline constexpr Area kShrineHill{84, 78, 129, 118};  // its level top
inline constexpr float kShrineHeight = 4;
inline constexpr Spot kShrineSteps{{110, 0, 68}, 0};  // their foot
inline constexpr Lot kShrine{{{110, kShrineHeight, 102}, 0}, {10, 3.4f, 8}, 0};
inline constexpr Spot kFortuneTeller{{117.5f, kShrineHeight, 93}, 270};
inline constexpr Spot kDragon{{94, kShrineHeight, 94}, 135};

// The docks. The warehouses turn their backs on the town and open onto the quay.
inline constexpr std::array<Lot, 3> kWarehouses{{{{{62, 0, -88}, 0}, {24, 7, 18}, 0},
                                                 {{{90, 0, -88}, 0}, {24, 7, 18}, 0},
                                                 {{{116, 0, -88}, 0}, {20, 7, 18}, 0}}};
inline constexpr Area kDockYard{50, -104, 126, -90};  // kept clear; containers line the quay
inline constexpr Spot kYakuzaBoss{{116, 0, -76}, 180};
inline constexpr Area kMerchantAlley{74, -88, 78, -66};
inline constexpr Spot kMerchant{{76, 0, -73}, 0};
inline constexpr Spot kAngryFlower{{30, 0, -74}, 90};
inline constexpr Spot kHelicopter{{22, 0, -98}, 0};

/// The places that finger posts name, and where a walker who follows one arrives.
enum class Destination { kCollege, kShoppingStreet, kStation, kPark, kDocks, kHomes };
constexpr Vec3 Whereabouts(Destination place) {
  switch (place) {
    case Destination::kCollege:
      return kCollegeGate.position + Vec3(0, 0, 5);  // just inside the gate
    case Destination::kShoppingStreet:
      return {-30, 0, 0};
    case Destination::kStation:
      return kStation.Doorstep().position;
    case Destination::kPark:
      return kParkGate.position + Vec3(5, 0, 0);  // just inside the gate
    case Destination::kDocks:
      return {40.5f, 0, -76};
    case Destination::kHomes:
      return kSpawn.position;
  }
  return {};
}

/// One arm of a finger post, pointing the way that a walker sets off from the post (0 north, 90
/// east). Arms of the same post share its position. The posts stand against walls, on the backs
/// of pavements and beside gates, and nothing solid comes of them. From the player's door a walker
/// always has the next post in sight, whichever district it makes for, so a post keeps off the
/// line of utility poles that runs along the back of the pavement.
struct Finger {
  Vec3 post;
  Destination to;
  float yaw;
};
// The first post stands a little to the left of the way out of the player's gate, in full view of
// someone who steps out of the door.
inline constexpr Vec3 kHomeCornerPost{-71.75f, 0, 0};
inline constexpr Vec3 kNorthWestPost{-71.6f, 0, 47.8f};
inline constexpr Vec3 kCollegeWallPost{-40, 0, 52.6f};
inline constexpr Vec3 kCollegeGatePost{-2.9f, 0, 51.6f};
inline constexpr Vec3 kStreetWestPost{-56, 0, 6.8f};
inline constexpr Vec3 kDrugStorePost{-20.6f, 0, 7.3f};
inline constexpr Vec3 kAvenuePost{-5.7f, 0, 7.2f};
inline constexpr Vec3 kCafePost{25.3f, 0, 5};
inline constexpr Vec3 kStreetEastPost{56, 0, 6.8f};
inline constexpr Vec3 kParkGatePost{70.8f, 0, -1.6f};
inline constexpr Vec3 kStationSquarePost{-6.9f, 0, -20.6f};
inline constexpr Vec3 kHomeLanePost{-72.4f, 0, -18.4f};
inline constexpr Vec3 kSouthWestPost{-70, 0, -60};
inline constexpr Vec3 kSeaLanePost{-26.4f, 0, -63.2f};
inline constexpr Vec3 kStationBackPost{-2.8f, 0, -63.3f};
inline constexpr Vec3 kDockRoadPost{35.3f, 0, -63.4f};
inline constexpr std::array<Finger, 41> kFingers{{
    {kHomeCornerPost, Destination::kCollege, 0},
    {kHomeCornerPost, Destination::kShoppingStreet, 90},
    {kHomeCornerPost, Destination::kPark, 90},
    {kHomeCornerPost, Destination::kDocks, 180},
    {kNorthWestPost, Destination::kCollege, 90},
    {kNorthWestPost, Destination::kHomes, 180},
    {kCollegeWallPost, Destination::kCollege, 90},
    {kCollegeWallPost, Destination::kHomes, 270},
    {kCollegeGatePost, Destination::kCollege, 0},
    {kCollegeGatePost, Destination::kHomes, 270},
    {kStreetWestPost, Destination::kCollege, 0},
    {kStreetWestPost, Destination::kShoppingStreet, 90},
    {kStreetWestPost, Destination::kPark, 90},
    {kStreetWestPost, Destination::kHomes, 270},
    {kDrugStorePost, Destination::kPark, 90},
    {kDrugStorePost, Destination::kHomes, 270},
    {kAvenuePost, Destination::kCollege, 0},
    {kAvenuePost, Destination::kStation, 180},
    {kAvenuePost, Destination::kPark, 90},
    {kAvenuePost, Destination::kHomes, 270},
    {kCafePost, Destination::kPark, 90},
    {kCafePost, Destination::kHomes, 270},
    {kStreetEastPost, Destination::kCollege, 0},
    {kStreetEastPost, Destination::kPark, 90},
    {kStreetEastPost, Destination::kHomes, 270},
    {kParkGatePost, Destination::kPark, 90},
    {kParkGatePost, Destination::kHomes, 215},
    {kStationSquarePost, Destination::kCollege, 0},
    {kStationSquarePost, Destination::kDocks, 180},
    {kStationSquarePost, Destination::kHomes, 300},
    {kHomeLanePost, Destination::kDocks, 180},
    {kHomeLanePost, Destination::kHomes, 0},
    {kSouthWestPost, Destination::kDocks, 90},
    {kSouthWestPost, Destination::kHomes, 0},
    {kSeaLanePost, Destination::kDocks, 90},
    {kSeaLanePost, Destination::kHomes, 270},
    {kStationBackPost, Destination::kStation, 0},
    {kStationBackPost, Destination::kDocks, 90},
    {kStationBackPost, Destination::kHomes, 270},
    {kDockRoadPost, Destination::kDocks, 180},
    {kDockRoadPost, Destination::kHomes, 270},
}};

/// Where people flee to and where a warp leads, by district: homes, college, shopping street,
/// park, docks.
inline constexpr std::array<Vec3, 5> kShelters{
    {{-96.5f, 0, -28}, {31, 0, 82}, {-16, 0, -25}, {78, 0, 24}, {14, 0, -72}}};
inline constexpr std::array<Spot, 5> kWarpSpots{
    {kSpawn, {{0, 0, 59}, 0}, {{0, 0, -14}, 0}, {{78, 0, 0}, 90}, {{40.5f, 0, -76}, 180}}};

}  // namespace plan
