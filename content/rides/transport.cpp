/*
 * Builds the bus, the taxi, the trains and the helicopter out of simple shapes and gives each what
 * moves it. The bus and the taxi each fill in a Service and hand it to one shared assembler, which
 * adds the colliders, seats, wheels, route and engine sound. A train skips that step and sets up
 * its own track follower, on an open track instead of a closed loop. The helicopter follows no
 * track and is a free rigid body. In all of them z points forward and negative x is the left side.
 */
#include "content/clips/measures.h"
#include "content/modelling/primitives.h"
#include "content/palette.h"
#include "content/rides/rides.h"
#include "content/vehicles/vehicle_parts.h"
#include "foundation/props/animated_props.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/railroad/track_follower.h"
#include "platform/physics/physics.h"
#include "platform/render/blob_shadow.h"
#include "vehicles/bus/city_bus.h"
#include "vehicles/helicopter/heli.h"
#include "vehicles/park/ride_motions.h"

using namespace palette;
using namespace shape;

namespace {

/// What sets the bus and the taxi apart.
struct Service {
  // Size is width, height and length. Body, windows, seats and door are in the vehicle's own
  // frame, while lane and stops are places in the town.
  const char* name;
  Vec3 size;
  float wheelbase;
  float wheelRadius;
  Shape body;
  Shape windows;
  std::vector<Vec3> seats;
  Vec3 door;
  std::vector<Vec3> lane;
  // Needs at least one entry, since the first stop also decides where the vehicle starts.
  std::vector<Vec3> stops;
  float dwell;
};

/// A pair of round wheels on one axle, standing a little proud of a body `track` wide.
Shape Wheels(float radius, float track) {
  // Taking off half the tyre's width brings its outer face level with the body, and 0.02 more
  // pushes it out. For the bus, 2.2 wide, the wheel's centre is at 1.1 - 0.12 + 0.02 = 1.0 and its
  // outer face at 1.12.
  constexpr float kTyre = 0.24f;
  return vehicle_parts::Wheel(radius, kTyre, kSilver, 6)
      .At({track / 2 - kTyre / 2 + 0.02f, 0, 0})
      .MirroredX();
}

// White lamps go on the front and red ones on the back. Only the lamps glow: the bumpers are added
// after that call, 0.26 lower.
Shape Lamps(Vec3 size, float height) {
  const float x = size.x / 2 - 0.3f;
  return (Box({0.32f, 0.16f, 0.06f}, kLamp, 0.02f).At({x, height, size.z / 2}) +
          Box({0.28f, 0.14f, 0.06f}, kRed, 0.02f).At({x, height, -size.z / 2}))
             .MirroredX()
             .Glowing() +
         Box({size.x + 0.04f, 0.16f, 0.16f}, kSlate, 0.04f)
             .At({0, height - 0.26f, size.z / 2})
             .MirroredZ();
}

Shape Seat(Color color) {
  // The back rest stands behind the cushion at negative z, so whoever sits here faces forward.
  const float top = measures::kSeatHeight;
  return Block({0.5f, top, 0.44f}, color) +
         Block({0.5f, top + 0.5f, 0.1f}, color, 0.03f).At({0, 0, -0.28f});
}

void BuildService(const RideYard& yard, const Service& service) {
  Object& vehicle = Object::Create(service.name);
  Object& chassis = vehicle.AddChild("Chassis");
  yard.Show(chassis, service.body);
  RideYard::Glaze(chassis, service.windows);
  chassis.Add<BlobShadow>(Vec2(service.size.x + 0.7f, service.size.z + 0.7f));
  vehicle.SetLayer(Layer::Zarn);
  // Kinematic, because the track follower sets where the vehicle goes and forces must not push it
  // off its lane.
  vehicle.Add<RigidBody>().SetKinematic(true);
  // Trims 0.15 off the underside and keeps the roof where it is. The bus, 2.75 high, gets a box
  // 2.6 high centred at 1.45, which reaches from 0.15 to 2.75.
  vehicle.Add<BoxCollider>(service.size - kUp * 0.15f, kUp * (service.size.y / 2 + 0.075f));
  // A trigger, so the player can walk into it. Raised by 1 and 2 high, it reaches from the ground
  // at the door up to 2.
  vehicle.AddChild("GETIN_VEHICLE(Clone)", service.door)
      .Add<BoxCollider>(Vec3(2, 2, 3), kUp)
      .SetTrigger(true);

  auto& bus = vehicle.Add<CityBus>();
  bus.chassis = chassis;
  bus.manual = yard.manual;
  // Makes up the difference between these seats and the height of a car seat.
  bus.passengerLift = measures::kSeatHeight - measures::kCarSeatHeight;
  for (const Vec3 seat : service.seats)
    bus.passengerSeat.emplace_back(chassis.AddChild("Seat", seat));
  // One passenger slot for each seat, with matching indices, so the two lists must stay the same
  // length.
  bus.passenger.resize(service.seats.size());

  auto& route = vehicle.Add<TrackFollower>();
  route.track = Track(service.lane, Track::Ends::kJoined);
  route.cars = {vehicle};
  route.wheelbase = service.wheelbase;
  route.wheelRadius = service.wheelRadius;
  // One axle at each end of the wheelbase, at ±2.2 for the bus. Setting it at the height of the
  // wheel's radius makes the tyres touch the ground. Axles are separate objects so that the
  // follower can turn them apart from the body.
  for (const float end : {-0.5f, 0.5f}) {
    Object& axle = chassis.AddChild("Axle", {0, service.wheelRadius, end * service.wheelbase});
    yard.Show(axle, Wheels(service.wheelRadius, service.size.x));
    route.wheels.emplace_back(axle);
  }
  // Stops are turned from places into distances along the track, so the track has to be set first.
  for (const Vec3 stop : service.stops) route.stops.push_back(route.track.DistanceOf(stop));
  // Starts 20 short of the first stop, so the vehicle soon pulls in.
  route.distance = route.stops.front() - 20;
  route.dwell = service.dwell;
  // Zarn is the layer given to the bus and the taxi above, so each also gives way to the other.
  route.yieldsTo = {Layer::Player, Layer::NPC, Layer::Enemy, Layer::Zarn, Layer::Animal};
  route.sound = RideYard::Hum(vehicle, "Engine", 22);
}

/// The side of a bus below its windows, as (z, y) points from `rear` to `front`, with an arch
/// over each wheel that it reaches. Its ends are rounded.
std::vector<Vec2> BusSide(float rear, float front, float bottom, float top, float wheelRadius,
                          float wheelbase) {
  // Leaves a gap of 0.07 around the tyre.
  const float arch = wheelRadius + 0.07f;
  // Runs up the front, back along the top and down the rear, ending at the rear of the bottom
  // edge. The arches then continue along that edge towards the front, so the rear axle must come
  // first or the outline would cross itself.
  std::vector<Vec2> outline{{front - 0.05f, bottom}, {front, bottom + 0.08f}, {front, top - 0.05f},
                            {front - 0.05f, top},    {rear + 0.05f, top},     {rear, top - 0.05f},
                            {rear, bottom + 0.08f},  {rear + 0.05f, bottom}};
  for (const float axle : {-wheelbase / 2, wheelbase / 2}) {
    // An arch that does not fit whole is left out. With a radius of 0.42 and a wheelbase of 4.4
    // the arches cover -2.69 to -1.71 and 1.71 to 2.69. The panel behind the door, from -3.6 to
    // 0.45, therefore gets only the rear one, and the panel ahead of it, from 1.65 to 3.6, only
    // the front one.
    if (axle - arch < rear || axle + arch > front) continue;
    outline.push_back({axle - arch, bottom});
    // The arc is centred on the axle, above the bottom edge, so the points before and after it add
    // the short upright sides of the opening.
    for (const Vec2 point : Arc({axle, wheelRadius}, arch, 180, 0, 10)) outline.push_back(point);
    outline.push_back({axle + arch, bottom});
  }
  return outline;
}

/// A waist-high tub, open inside: the lower half of a cabin that people are seen in.
Shape Tub(Vec3 size, float bottom, float floor, Color color) {
  // Here size.y is the height of the rim above the ground, not the thickness of the tub. The floor
  // slab is drawn in by 0.05 so that its edges end inside the walls.
  const Vec3 half = size / 2.0f;
  return Span({half.x - 0.08f, bottom, -half.z}, {half.x, size.y, half.z}, color, 0.02f)
             .MirroredX() +
         Span({-half.x, bottom, half.z - 0.12f}, {half.x, size.y, half.z}, color, 0.03f)
             .MirroredZ() +
         Span({-half.x + 0.05f, bottom, -half.z + 0.05f}, {half.x - 0.05f, floor, half.z - 0.05f},
              kStone);
}

Shape Rotor(float radius, int blades) {
  // One blade is laid from the hub along z and repeated around it, so the disc lies flat and turns
  // about the upright axis. Its width grows with the radius: 0.28 for a radius of 4.
  return Beam({}, {0, 0, radius}, {radius * 0.07f, 0.03f}, kCharcoal).Around(blades) +
         shape::Sphere(radius * 0.06f, kSilver, 6);
}

}  // namespace

void BuildBus(const RideYard& yard) {
  constexpr Vec3 kSize{2.2f, 2.75f, 7.2f};
  constexpr float kFloor = 0.62f, kSill = 1.3f, kEaves = 2.35f;
  // The seats, stops, body and windows are filled in below, before the whole is handed over.
  Service bus{.name = "CityBus",
              .size = kSize,
              .wheelbase = 4.4f,
              .wheelRadius = 0.42f,
              .door = {-1.6f, 0, 0.5f},
              .lane = plan::OuterLane(1.5f),
              .dwell = 10};
  for (const plan::Spot& stop : plan::kBusStops) bus.stops.push_back(stop.position);

  // The door is a gap in the left side ahead of the middle, between the two arches.
  constexpr float kDoorRear = 0.45f, kDoorFront = 1.65f;
  const float end = kSize.z / 2;
  // x is the outer face of the wall, and its sign tells which way is out. The panel is 0.1 thick
  // and centred 0.05 inwards, so the right wall fills 1.0 to 1.1. The cream stripe starts just
  // under the surface and stands 0.012 proud, which keeps the two faces from coinciding.
  const auto side = [&](float x, float rear, float front) {
    const float out = x > 0 ? 1 : -1;
    return ExtrudeSide(BusSide(rear, front, 0.3f, kSill, bus.wheelRadius, bus.wheelbase), 0.1f,
                       kTeal, 0.035f)
               .At({x - out * 0.05f, 0, 0})
               .DarkenedBelow(0.82f) +
           Span({x - out * 0.002f, 1.0f, rear + 0.04f}, {x + out * 0.012f, 1.14f, front - 0.04f},
                kCream);
  };
  // x is the pillar's right face, not its middle. That is why the left row is asked for at -1.02:
  // it then fills -1.10 to -1.02, flush with the wall.
  const auto pillar = [&](float x, float z) {
    return Span({x - 0.08f, kSill, z - 0.06f}, {x, kEaves, z + 0.06f}, kCream);
  };
  // The right side is one piece and the left is two, with the doorway between them. The ends and
  // the floor are 2 wide, just filling the space between the walls' inner faces at ±1.0.
  Shape body = side(1.1f, -end, end) + side(-1.1f, -end, kDoorRear) + side(-1.1f, kDoorFront, end) +
               // The front and the back, and the floor with the housings of the wheels.
               Span({-1.0f, 0.3f, end - 0.1f}, {1.0f, kSill, end}, kTeal, 0.03f).MirroredZ() +
               Span({-1.0f, 0.3f, -end + 0.1f}, {1.0f, kFloor, end - 0.1f}, kStone) +
               Span({0.8f, kFloor, -0.5f}, {1.0f, 0.9f, 0.5f}, kSlate, 0.04f)
                   .At({0, 0, bus.wheelbase / 2})
                   .MirroredZ()
                   .MirroredX() +
               Span({-1.0f, 0.3f, kDoorRear}, {-0.75f, 0.46f, kDoorFront}, kSlate);
  // Six pillars, 7.08 / 5 = 1.416 apart, from -3.54 to 3.54. The fourth, at 0.708, would stand in
  // the doorway and is left out on the left side.
  for (int i = 0; i < 6; ++i) {
    const float z = -end + 0.06f + i * (kSize.z - 0.12f) / 5;
    body += pillar(1.1f, z);
    if (z < kDoorRear || z > kDoorFront) body += pillar(-1.02f, z);
  }
  // Two glazed leaves in bright frames.
  const Shape leaf = Span({-1.12f, 0.32f, 0}, {-1.08f, kEaves, 0.05f}, kSilver) +
                     Span({-1.12f, 0.32f, 0.55f}, {-1.08f, kEaves, 0.6f}, kSilver) +
                     Span({-1.12f, 0.32f, 0}, {-1.08f, 0.5f, 0.6f}, kSilver) +
                     Span({-1.12f, kEaves - 0.08f, 0}, {-1.08f, kEaves, 0.6f}, kSilver) +
                     Span({-1.125f, 1.0f, 0}, {-1.11f, 1.05f, 0.6f}, kSlate);
  // Each leaf is 0.6 wide, so the two fill the gap from 0.45 to 1.65 exactly. A wider door needs
  // wider leaves and a wider pane than the 1.2 used below.
  body += leaf.At({0, 0, kDoorRear}) + leaf.At({0, 0, kDoorRear + 0.6f});
  // The roof's 1.1 and 3.6 are half of the bus's width and length written out, so they have to
  // change along with kSize.
  bus.body = body + Span({-1.1f, kEaves, -3.6f}, {1.1f, kSize.y, 3.6f}, kCream, 0.14f) +
             Block({1.3f, 0.18f, 1.8f}, kSilver, 0.06f).At({0, kSize.y, -1}) +
             Box({1.3f, 0.2f, 0.06f}, kOrange).At({0, 2.52f, 3.58f}).MirroredZ().Glowing() +
             Box({0.3f, 0.03f, 6}, kLamp).At({0, kEaves - 0.02f, 0}).Glowing() +
             Lamps(kSize, 0.72f) + Block({2, 0.6f, 0.4f}, kSlate, 0.05f).At({0, kFloor, 3.25f}) +
             Rod({-0.2f, kFloor, 0.9f}, {-0.2f, kEaves, 0.9f}, 0.02f, kOrange);
  // Kept apart from the body because glass is drawn with its own see-through material. The left
  // side has one pane behind the door, 4.05 wide around -1.575, and one ahead of it, 1.95 wide
  // around 2.625. The door's pane reaches from 0.5 to 2.27, the space between the bottom and top
  // rails of the leaves.
  bus.windows =
      Panel({7.1f, kEaves - kSill}, kGlass).Yawed(-90).At({1.07f, (kSill + kEaves) / 2, 0}) +
      Panel({kDoorRear + end, kEaves - kSill}, kGlass)
          .Yawed(90)
          .At({-1.07f, (kSill + kEaves) / 2, (kDoorRear - end) / 2}) +
      Panel({end - kDoorFront, kEaves - kSill}, kGlass)
          .Yawed(90)
          .At({-1.07f, (kSill + kEaves) / 2, (kDoorFront + end) / 2}) +
      Panel({1.2f, kEaves - 0.58f}, kGlass)
          .Yawed(90)
          .At({-1.1f, (0.5f + kEaves - 0.08f) / 2, (kDoorRear + kDoorFront) / 2}) +
      Panel({2.1f, kEaves - kSill}, kGlass).At({0, (kSill + kEaves) / 2, -3.56f}).MirroredZ();
  // Eight seats, from front to back and left before right. At ±0.55 and 0.5 wide they leave an
  // aisle of 0.6 and end at 0.8, where the wheel housings begin.
  for (const float z : {0.2f, -0.85f, -1.9f, -2.95f}) {
    for (const float x : {-0.55f, 0.55f}) {
      bus.seats.emplace_back(x, kFloor, z);
      // Draws the seat at the very point just stored, so passengers and furniture cannot drift
      // apart.
      bus.body += Seat(kBlue).At(bus.seats.back());
    }
  }
  BuildService(yard, bus);
}

void BuildTaxi(const RideYard& yard) {
  constexpr Vec3 kSize{1.76f, 1.8f, 4.4f};
  constexpr float kFloor = 0.27f, kSill = 0.95f, kEaves = 1.7f;
  // Three places for passengers, although four seats are drawn in the body: the front right one at
  // (0.4, 0.3) is not offered.
  Service taxi{.name = "Taxi",
               .size = kSize,
               .wheelbase = 2.7f,
               .wheelRadius = 0.32f,
               .seats = {{-0.4f, kFloor, 0.3f}, {-0.4f, kFloor, -0.7f}, {0.4f, kFloor, -0.7f}},
               .door = {-1.4f, 0, -0.3f},
               .lane = plan::InnerLane(1.5f),
               .dwell = 20};
  // The rank comes first, so the taxi begins its run just short of it.
  taxi.stops = {plan::kTaxiRank.position, {0, 0, plan::kLoop.north - plan::kLaneOffset}};

  const Shape bonnet =
      ExtrudeSide({{0.95f, 0.24f}, {2.2f, 0.24f}, {2.2f, 0.76f}, {2, 0.85f}, {0.95f, 0.95f}},
                  kSize.x, kYellow, 0.05f);
  const Shape boot = ExtrudeSide({{-1.25f, 0.24f}, {-2.2f, 0.24f}, {-2.2f, 0.88f}, {-1.25f, 0.95f}},
                                 kSize.x, kYellow, 0.05f);
  // Takes the z of the foot and of the top. The pillar leans inwards from 0.83 to 0.74, and the
  // window corners below repeat these numbers.
  const auto pillar = [&](float low, float high) {
    return Beam({0.83f, kSill, low}, {0.74f, kEaves, high}, {0.07f, 0.09f}, kYellow);
  };
  // Squares 0.14 long at steps of 0.28 leave gaps of their own length. The second row, shifted by
  // 0.14 and lowered by 0.07, fills those gaps to make a chequered band.
  const Shape checks =
      Box({0.02f, 0.07f, 0.14f}, kInk).Row(8, {0, 0, 0.28f}).At({0.88f, 0.76f, -0.2f});
  // The tub covers -1.4 to 1.1 in z and so overlaps the boot and the bonnet by 0.15 each, leaving
  // no gap at the joints.
  taxi.body =
      Tub({kSize.x, kSill, 2.5f}, 0.24f, kFloor, kYellow).At({0, 0, -0.15f}) + bonnet + boot +
      (pillar(1.05f, 0.6f) + pillar(-0.15f, -0.15f) + pillar(-1.35f, -1.08f) + checks +
       checks.At({0, -0.07f, 0.14f}))
          .MirroredX() +
      Span({-0.79f, kEaves - 0.02f, -1.16f}, {0.79f, kSize.y - 0.02f, 0.68f}, kYellow, 0.04f) +
      Block({0.42f, 0.17f, 0.16f}, kWhite, 0.04f).At({0, kSize.y - 0.02f, -0.1f}).Glowing() +
      Box({0.6f, 0.14f, 0.04f}, kCharcoal).At({0, 0.62f, 2.2f}) + Lamps(kSize, 0.62f) +
      Seat(kCream).Row(2, {0.8f, 0, 0}).Row(2, {0, 0, 1}).At({0, kFloor, -0.2f});
  taxi.windows.AddFace({{0.83f, kSill, -1.35f},
                        {0.74f, kEaves, -1.08f},
                        {0.74f, kEaves, 0.6f},
                        {0.83f, kSill, 1.05f}},
                       kGlass);
  // Mirror the side window before adding the windscreen and the rear window. Those already span
  // both sides, and mirroring them too would lay a second pane over each.
  taxi.windows = taxi.windows.MirroredX();
  taxi.windows.AddFace({{0.83f, kSill, 1.05f},
                        {0.74f, kEaves, 0.6f},
                        {-0.74f, kEaves, 0.6f},
                        {-0.83f, kSill, 1.05f}},
                       kGlass);
  taxi.windows.AddFace({{-0.83f, kSill, -1.35f},
                        {-0.74f, kEaves, -1.08f},
                        {0.74f, kEaves, -1.08f},
                        {0.83f, kSill, -1.35f}},
                       kGlass);
  BuildService(yard, taxi);
}

Object& BuildTrain(const RideYard& yard, float side) {
  constexpr float kCarLength = 12;
  const Color livery = side > 0 ? kGreen : kOrange;
  // One side of a car. Windows and doors share a step of 2.9 and so alternate: windows at ±1.45
  // and ±4.35, doors at 0 and ±2.9.
  const Shape flank =
      Box({0.02f, 0.28f, kCarLength - 0.6f}, livery).At({1.3f, 1.5f, 0}) +
      Box({0.03f, 0.85f, 1.7f}, kGlass).Row(4, {0, 0, 2.9f}).At({1.3f, 2.25f, 0}).Glowing() +
      Box({0.04f, 1.9f, 0.95f}, kSilver).Row(3, {0, 0, 2.9f}).At({1.3f, 1.85f, 0});
  const Shape cab =
      Box({2.1f, 0.95f, 0.04f}, kSlate).At({0, 2.3f, kCarLength / 2}) +
      Box({2.3f, 0.28f, 0.03f}, livery).At({0, 1.5f, kCarLength / 2}) +
      Box({0.3f, 0.18f, 0.05f}, kLamp).At({0.8f, 1.15f, kCarLength / 2}).MirroredX().Glowing();
  const Shape bogie =
      Block({1.5f, 0.45f, 2.2f}, kCharcoal).At({0, 0.3f, 0}) +
      Wheels(0.36f, plan::kRailGauge + 0.25f).Row(2, {0, 0, 1.4f}).At({0, 0.36f, 0});
  // The cab front and the bogie are mirrored to both ends, so a car looks the same whichever way
  // it travels. The wheels are part of this one mesh and do not turn on their own.
  const Shape car = Block({2.6f, 2.55f, kCarLength}, kCream, 0.18f).At({0, 0.75f, 0}) +
                    flank.MirroredX() + (cab + bogie.At({0, 0, 3.8f})).MirroredZ() +
                    Block({1.4f, 0.25f, 2.2f}, kSilver, 0.08f).Row(2, {0, 0, 5}).At({0, 3.3f, 0});

  // The parent draws nothing itself: it carries the follower, which moves the three cars as a
  // list.
  Object& train = Object::Create("Train");
  auto& route = train.Add<TrackFollower>();
  for (int i = 0; i < 3; ++i)
    route.cars.emplace_back(yard.Show(train.AddChild("Car"), car).Owner());
  // It turns round out of sight, well inside the tunnels.
  const Vec3 west(plan::kWestTunnelX - 45, plan::kRailHeight,
                  plan::kRailwayZ + side * plan::kTrackOffset);
  const Vec3 east(plan::kEastTunnelX + 45, west.y, west.z);
  // The order of the points sets the direction of travel: west to east for side 1, the reverse for
  // -1.
  route.track =
      Track(side > 0 ? std::vector{west, east} : std::vector{east, west}, Track::Ends::kOpen);
  // Leaves a gap of 0.4 between cars.
  route.carSpacing = kCarLength + 0.4f;
  // Must match the bogies, which sit at ±3.8 in the car's mesh.
  route.wheelbase = 7.6f;
  route.topSpeed = 16;
  // The stop is one car spacing, 12.4, past the station's centre. If the distance is that of the
  // leading car, this puts the middle one of the three at the centre.
  route.stops = {route.track.DistanceOf(plan::kStation.Center()) + route.carSpacing};
  // Different starting distances keep the two trains from setting out in step.
  route.distance = side > 0 ? 100 : 0;
  // The sound comes from the middle car, so it is centred on the train.
  route.sound = RideYard::Hum(*route.cars[1], "Train", 55);
  return train;
}

void BuildHelicopter(const RideYard& yard) {
  // Lofted from the thin tail at z = -5, through the cabin, widest near 0.5, to the nose at 2.05.
  // Colour is chosen for each vertex: red below a height of 1, white from there up.
  const Shape hull =
      Loft(shape::Curve({{{0, 1.75f, -5}, {0.1f, 0.14f}},
                         {{0, 1.6f, -2.2f}, {0.22f, 0.26f}},
                         {{0, 1.3f, -0.9f}, {0.75f, 0.75f}},
                         {{0, 1.2f, 0.5f}, {0.85f, 0.85f}},
                         {{0, 1, 1.6f}, {0.55f, 0.52f}},
                         {{0, 0.92f, 2.05f}, {0.08f, 0.08f}}},
                        2),
           kWhite, 12)
          .PaintedBy([](const Vertex& at) { return at.position.y < 1 ? kRed : kWhite; });
  const Shape skid =
      Tube({{0.8f, 0.05f, -1.1f}, {0.8f, 0.05f, 1.2f}, {0.8f, 0.22f, 1.55f}}, 0.045f, kSlate) +
      Rod({0.8f, 0.05f, 0}, {0.45f, 0.6f, 0}, 0.035f, kSlate).Row(2, {0, 0, 1.3f});
  const Shape body =
      hull + skid.MirroredX() +
      shape::Sphere(0.74f, kSky, 12).Scaled({1, 0.85f, 1.25f}).At({0, 1.38f, 0.85f}) +
      ExtrudeSide({{-4.4f, 1.7f}, {-5, 2.7f}, {-5.3f, 2.7f}, {-5, 1.2f}}, 0.08f, kRed) +
      Box({1.4f, 0.05f, 0.4f}, kRed).At({0, 1.72f, -4}) +
      Block({0.7f, 0.35f, 1.3f}, kRed, 0.12f).At({0, 1.92f, -0.4f}) +
      Cylinder(0.06f, 0.4f, kSlate).At({0, 2.2f, -0.2f}) +
      shape::Sphere(0.12f, kLamp, 6).At({0, 0.42f, 1.1f}).Glowing();

  Object& helicopter = RideYard::Place("Helicopter", plan::kHelicopter);
  yard.Show(helicopter, body);
  // Rotors are children with their own meshes so that they can spin while the hull stays still.
  // This one shares the mast's z of -0.2.
  Object& rotor = helicopter.AddChild("Rotor", {0, 2.6f, -0.2f});
  yard.Show(rotor, Rotor(4, 4));
  auto& spin = rotor.Add<rotator>();
  spin.direction = kUp;
  spin.speed = 1000;
  // The tail rotor is first built flat like the main one. Turning its mesh by 90 about x stands
  // the disc upright, and the child's yaw of 90 then points its axle sideways.
  Object& tailRotor = helicopter.AddChild("TailRotor", {0.14f, 1.85f, -4.9f}, Euler(0, 90, 0));
  yard.Show(tailRotor, Rotor(0.7f, 2).Turned({90, 0, 0}));
  tailRotor.Add<FerrisWheel_Rotation>().speed = 1500;
  RideYard::Hum(helicopter, "Rotor", 38);

  helicopter.SetLayer(Layer::IgnoreRaycast);
  // Only the Default layer is left to collide with, so the helicopter passes through things on
  // other layers, such as the player. The sphere's lowest point is level with the object's origin.
  helicopter.Add<SphereCollider>(1.2f, kUp * 1.2f).excludeLayers =
      LayerMask::All().Without(Layer::Default);
  auto& airframe = helicopter.Add<RigidBody>();
  airframe.mass = 7;
  airframe.drag = 1.6f;
  // Collisions cannot tip or spin the body, as physics may only move it and not turn it.
  airframe.frozenRotation = RigidBody::kAllAxes;
  // Looked up once, here, so the player must exist and carry its tag before the rides are built.
  helicopter.Add<Heli>().player = Object::FindWithTag("Player");
}
