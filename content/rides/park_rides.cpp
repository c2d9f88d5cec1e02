/*
 * Builds four fairground rides: a swing, a seesaw, a roundabout and a Ferris wheel. Each builder
 * places a root at its spot in the town plan, shows the visible shapes through the RideYard, adds
 * plain colliders and triggers, and fills a ride component with seats. Moving parts are child
 * objects, so that stands and posts stay still while the seats are carried along. Seat objects lie
 * at the level of the rider's feet, kSeatHeight below the surface sat on.
 */
#include "vehicles/park/park_rides.h"
#include "content/clips/measures.h"
#include "content/modelling/primitives.h"
#include "content/palette.h"
#include "content/rides/rides.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/physics.h"
#include "vehicles/park/ride_motions.h"

using namespace palette;
using namespace shape;
using measures::kSeatHeight;

namespace {

constexpr Color kFairColors[] = {kRed, kYellow, kSky, kPink, kLeaf};

/// A bench for someone who faces +Z.
Shape Bench(float width, Color color) {
  return Block({width, kSeatHeight, 0.42f}, color, 0.04f) +
         Block({width, 0.8f, 0.08f}, color, 0.03f).At({0, 0, measures::kSeatBack - 0.05f});
}

/// A striped, pointed roof that stands on its rim.
Shape Canopy(float radius, float height, Color color, int stripes) {
  Shape roof;
  // Two panels to a stripe make the number even, so colours still alternate where the last panel
  // meets the first. Each spans 180 / stripes degrees: 5 stripes give 10 panels of 36.
  for (int i = 0; i < 2 * stripes; ++i) {
    const Vec3 from = Euler(0, 180.0f * i / stripes, 0) * kForward * radius;
    const Vec3 to = Euler(0, 180.0f * (i + 1) / stripes, 0) * kForward * radius;
    const Vec3 hem = kDown * radius * 0.09f;
    roof.AddFace({from, to, kUp * height}, i % 2 ? kWhite : color);
    roof.AddFace({from, from + hem * 0.6f, (from + to) / 2.0f + hem, to + hem * 0.6f, to},
                 i % 2 ? kWhite : color);
  }
  return roof.TwoSided();
}

void AddPost(Object& object, Vec3 from, Vec3 to, float thickness) {
  // Collision alone, with nothing drawn. A box is square to its own object, so a slanting post
  // needs a child turned to lie along it.
  object.AddChild("Post", (from + to) / 2.0f, RotationBetween(kUp, to - from))
      .Add<BoxCollider>(Vec3(thickness, Distance(from, to), thickness));
}

// Of a gondola: from the pivot to the floor, and the cup. Wide enough that two riders who face
// each other keep their knees apart.
constexpr float kGondolaDrop = 2.25f, kGondolaRadius = 1.2f;
// Half the depth of the railed space under the Ferris wheel, which keeps the passing gondolas clear
// of anyone on foot, and how high its rail stands.
constexpr float kPlatformHalfDepth = 1.6f, kRailHeight = 0.9f;

void BuildGondola(const RideYard& yard, Object& gondola, Color color) {
  constexpr float kDrop = kGondolaDrop, kRadius = kGondolaRadius;
  // Benches deep enough for a bag worn on the back.
  constexpr float kSeat = 0.6f, kBack = -0.36f;
  // The outline goes out along the bottom, over the lip and back along the inner floor at height
  // 0, so the cup has thickness and an inside.
  const Shape cup = Lathe({{0, -0.08f},
                           {kRadius * 0.7f, -0.08f},
                           {kRadius * 0.95f, 0.2f},
                           {kRadius, 0.62f},
                           {kRadius * 0.95f, 0.62f},
                           {kRadius * 0.72f, 0},
                           {0, 0}},
                          color, 12);
  const Shape bench = Block({0.8f, kSeatHeight, 0.56f}, kCream, 0.04f).At({0, 0, -0.07f}) +
                      Block({0.8f, 0.8f, 0.08f}, kCream, 0.03f).At({0, 0, kBack});
  // Mirrored along z and then turned a quarter, the benches end up at x = -0.6 and 0.6, where the
  // seats go.
  const Shape benches = bench.At({0, 0, -kSeat}).MirroredZ().Yawed(90);
  // In the cabin's colour, so that they read as its own and not as the wheel's white spokes.
  const Shape posts = Rod({0.82f, 0.6f, 0.82f}, {0.76f, 1.9f, 0.76f}, 0.025f, color, 4).Around(4);
  yard.Show(gondola,
            (cup + benches + posts + Canopy(kRadius + 0.05f, 0.45f, color, 5).At({0, 1.85f, 0}))
                .At(kDown * kDrop));

  gondola.SetTag("AmusementVehicle");
  // Reaches out over the rail on both sides, so that whoever waits there is offered the gondola
  // at the bottom.
  constexpr float kReach = kPlatformHalfDepth + 0.7f, kTall = 2.4f;
  // Spans z to 1.6 + 0.7 = 2.3 on both sides. The centre, 2.25 - 1.2 = 1.05 below the pivot, puts
  // the bottom of the box at the cabin's floor.
  gondola.Add<BoxCollider>(Vec3(2 * kRadius - 0.2f, kTall, 2 * kReach), kDown * (kDrop - kTall / 2))
      .SetTrigger(true);
  auto& ride = gondola.Add<AmusementVehicle>();
  for (const float side : {-1, 1}) {
    // The seat on the +x side is yawed by -90 and the other by 90, so the two riders face each
    // other.
    ride.seat.emplace_back(
        gondola.AddChild("Seat", {side * kSeat, -kDrop, 0}, Euler(0, -side * 90, 0)));
  }
  ride.passenger.resize(1);
}

/// A rail round the foot of the Ferris wheel, where the gondolas sweep low; riders board over its
/// long sides.
void BuildBoardingRail(const RideYard& yard, Object& frame) {
  constexpr float kHalfWidth = 6.4f, kPost = 1.6f;
  const auto rail = [](Vec3 from, Vec3 to) {
    Shape bars = Rod(from + kUp * kRailHeight, to + kUp * kRailHeight, 0.04f, kYellow, 6) +
                 Rod(from + kUp * 0.45f, to + kUp * 0.45f, 0.025f, kWhite, 4);
    // The long rails, 12.8, get 8 gaps and so 9 posts; the short ones, 3.2, get 2 gaps. A rail
    // must be at least kPost long, since posts is also the divisor below.
    const int posts = static_cast<int>(Distance(from, to) / kPost);
    for (int i = 0; i <= posts; ++i) {
      const Vec3 foot = Lerp(from, to, static_cast<float>(i) / static_cast<float>(posts));
      bars += Rod(foot, foot + kUp * kRailHeight, 0.035f, kWhite, 6);
    }
    return bars;
  };
  const Vec3 front(kHalfWidth, 0, kPlatformHalfDepth), back = front * Vec3(1, 1, -1);
  const Vec3 flip(-1, 1, 1);
  yard.Show(frame, rail(front, front * flip) + rail(back, back * flip) + rail(front, back) +
                       rail(front * flip, back * flip));
  for (const float side : {-1, 1}) {
    frame.AddChild("Rail", {0, kRailHeight / 2, side * kPlatformHalfDepth})
        .Add<BoxCollider>(Vec3(2 * kHalfWidth, kRailHeight, 0.1f));
    frame.AddChild("Rail", {side * kHalfWidth, kRailHeight / 2, 0})
        .Add<BoxCollider>(Vec3(0.1f, kRailHeight, 2 * kPlatformHalfDepth));
  }
}

}  // namespace

void BuildSwing(const RideYard& yard) {
  constexpr float kHeight = 2.7f, kRope = 2.1f;
  Object& swing = RideYard::Place("Branko", plan::kSwing);
  const Shape legs = Rod({1.25f, 0, 1}, {1.15f, kHeight, 0}, 0.05f, kSky, 8).MirroredZ();
  yard.Show(swing, (legs + Sphere(0.1f, kYellow, 8).At({1.2f, kHeight, 0})).MirroredX() +
                       Rod({-1.2f, kHeight, 0}, {1.2f, kHeight, 0}, 0.05f, kYellow, 8));
  for (const Vec3 foot : {Vec3(1.25f, 0, 1), {1.25f, 0, -1}, {-1.25f, 0, 1}, {-1.25f, 0, -1}}) {
    AddPost(swing, foot, {foot.x, kHeight, 0}, 0.1f);
  }
  swing.Add<BoxCollider>(Vec3(1.6f, 2, 2), kUp).SetTrigger(true);

  // The pivot is at the crossbar, so turning this object swings ropes, board and seats together.
  Object& arm = swing.AddChild("Arm", kUp * kHeight);
  yard.Show(arm, Rod({0.6f, 0, 0}, {0.6f, -kRope, 0}, 0.014f, kSilver).MirroredX() +
                     Box({1.3f, 0.05f, 0.38f}, kRed, 0.015f).At(kDown * (kRope + 0.025f)));
  auto& rope = arm.Add<MoveRope>();
  rope.limitAngle = 35;
  rope.SetEnabled(false);

  auto& ride = swing.Add<Branko>();
  const auto seat = [&](float x) -> Object& {
    return arm.AddChild("Seat", {x, -kRope - kSeatHeight, 0});
  };
  ride.brankoArm = arm;
  ride.seatPrimary = seat(0);
  ride.seat = {seat(0.28f), seat(-0.28f)};
  ride.passenger.resize(1);
  ride.manual = yard.manual;
}

void BuildSeesaw(const RideYard& yard) {
  constexpr float kPivot = 0.7f, kReach = 1.6f, kTilt = 9, kPeriod = 2.6f;
  Object& stand = RideYard::Place("SeesawStand", plan::kSeesaw);
  yard.Show(
      stand,
      ExtrudeSide({{-0.4f, 0}, {0.4f, 0}, {0.08f, kPivot - 0.06f}, {-0.08f, kPivot - 0.06f}}, 0.4f,
                  kBlue, 0.03f) +
          Torus(0.2f, 0.08f, kCharcoal, 10).Turned({0, 0, 90}).At({0, 0.05f, kReach}).MirroredZ());
  stand.Add<BoxCollider>(Vec3(0.4f, kPivot, 2 * kReach), kUp * (kPivot / 2));

  // Starts at the tilt of the clip's first key, so that the plank does not jump when the clip
  // begins.
  Object& plank = stand.AddChild("Seesaw", kUp * kPivot, Euler(kTilt, 0, 0));
  const Shape end = Box({0.36f, 0.05f, 0.42f}, kRed, 0.02f).At({0, -0.02f, kReach}) +
                    Rod({0, 0, kReach - 0.42f}, {0, 0.3f, kReach - 0.42f}, 0.018f, kSilver) +
                    Rod({-0.16f, 0.3f, kReach - 0.42f}, {0.16f, 0.3f, kReach - 0.42f}, 0.02f, kRed);
  yard.Show(plank, Box({0.22f, 0.07f, 2 * kReach + 0.4f}, kYellow, 0.015f).At(kDown * 0.05f) +
                       end.MirroredZ());
  plank.Add<BoxCollider>(Vec3(1.8f, 2, 2 * kReach + 1)).SetTrigger(true);

  auto rocking = std::make_shared<Clip>(kPeriod, Clip::Repeat::kLoop);
  // First and last key agree, so the loop joins up, and easing slows the plank at each end of its
  // travel. With a reach of 1.6, 9 degrees moves an end about 0.25 up and down.
  rocking->Turn(
      "", EasedKeys({{0, {kTilt, 0, 0}}, {kPeriod / 2, {-kTilt, 0, 0}}, {kPeriod, {kTilt, 0, 0}}}));
  plank.Add<ClipPlayer>().AddClip("Rock", rocking);

  auto& ride = plank.Add<Seesaw>();
  // The seat at +z is turned round so that both riders face the pivot.
  ride.seat = {plank.AddChild("Seat", {0, -kSeatHeight, kReach}, Euler(0, 180, 0)),
               plank.AddChild("Seat", {0, -kSeatHeight, -kReach})};
  ride.passenger.resize(1);
  ride.manual = yard.manual;
}

void BuildRoundabout(const RideYard& yard) {
  constexpr float kRadius = 3.2f, kDeck = 0.12f, kRoof = 3.3f, kPeriod = 14;
  // The base stays put while the deck turns, so the middle post's collider goes on the base
  // further down.
  Object& deck = RideYard::Place("RoundaboutBase", plan::kRoundabout).AddChild("Roundabout");
  const Shape floor = Cone(kRadius, kRadius - 0.25f, kDeck, kPaleWood, 20);
  Shape body =
      floor + Canopy(kRadius + 0.3f, 1.3f, kPink, 10).At(kUp * kRoof) +
      Lathe({{0.6f, 0}, {0.6f, 0.5f}, {0.3f, 0.7f}, {0.3f, 2.7f}, {0.7f, kRoof + 0.3f}}, kMint) +
      Sphere(0.18f, kGold, 8).At(kUp * (kRoof + 1.4f)) +
      Sphere(0.07f, kLamp, 5).At({kRadius + 0.3f, kRoof, 0}).Around(20).Glowing() +
      Rod({2.8f, kDeck, 0}, {2.8f, kRoof + 0.2f, 0}, 0.035f, kGold).Yawed(45).Around(4);

  auto& ride = deck.Add<AmusementVehicle>();
  for (int place = 0; place < 4; ++place) {
    // Each faces the way it travels, with the outside to its right, where its rider gets off.
    const Quat turn = Euler(0, 90.0f * place, 0);
    const Shape swan =
        Bench(0.8f, kFairColors[place]) +
        Sphere(0.5f, kWhite).Scaled({0.16f, 0.6f, 1.3f}).At({0.45f, 0.36f, 0.05f}).MirroredX() +
        Tube(Curve({{0, 0, 0.7f}, {0, 0.3f, 0.9f}, {0, 0.7f, 0.8f}, {0, 0.98f, 0.88f}}), 0.07f,
             kWhite) +
        Sphere(0.11f, kWhite, 8).At({0, 1, 0.9f}) +
        Cone(0.05f, 0, 0.16f, kOrange, 5).Turned({100, 0, 0}).At({0, 0.99f, 0.98f}) +
        Sphere(0.018f, kInk, 5).At({0.085f, 1.03f, 0.95f}).MirroredX();
    // Moved out first and turned afterwards, so the swan swings round to its quarter of the deck.
    // The seat gets the same offset and turn, which keeps it on the bench.
    body += swan.At({2.1f, kDeck, 0}).Turned(turn);
    ride.seat.emplace_back(deck.AddChild("Seat", turn * Vec3(2.1f, kDeck, 0), turn));
  }
  yard.Show(deck, body);
  ride.passenger.resize(3);

  deck.SetTag("ParkVehicle");
  // The clip moves the deck, so physics must not push it about.
  deck.Add<RigidBody>().SetKinematic(true);
  deck.Add<MeshCollider>(floor.ToMesh(), true);
  deck.Add<SphereCollider>(kRadius + 0.2f).SetTrigger(true);
  AddPost(*deck.Parent(), {}, kUp * kRoof, 0.7f);

  auto turning = std::make_shared<Clip>(kPeriod, Clip::Repeat::kLoop);
  // Linear keys keep the speed even through the loop's seam, where -360 and 0 are the same
  // heading. A turn in 14 s is about 26 degrees a second.
  turning->Turn("", LinearKeys({{0, {}}, {kPeriod, {0, -360, 0}}}));
  ride.anim = deck.Add<ClipPlayer>();
  ride.anim->AddClip("Turn", turning);
  ride.anim->playsAtStart = true;
}

void BuildFerrisWheel(const RideYard& yard) {
  // The gondolas hang between the wheel's two faces, which stand well wide of them: the spokes
  // and rims pass beside the cabins, and a rider's camera, two metres off, stays inside them too.
  constexpr float kRadius = 8.5f, kAxle = kRadius + 2.5f, kRim = kGondolaRadius + 1.1f;
  constexpr int kGondolas = 10;
  Object& frame = RideYard::Place("FerrisWheel", plan::kFerrisWheel);
  const Vec3 foot(5, 0, kRim + 1.4f), hub(0, kAxle, kRim + 0.4f);
  const Shape leg =
      Beam(foot, hub, {0.32f, 0.32f}, kWhite) + Block({1, 0.4f, 1}, kConcrete, 0.05f).At(foot);
  yard.Show(frame, leg.MirroredX().MirroredZ() + Rod(hub, hub * Vec3(1, 1, -1), 0.3f, kSlate, 8));
  for (const Vec3 mirror : {Vec3(1, 1, 1), {-1, 1, 1}, {1, 1, -1}, {-1, 1, -1}}) {
    AddPost(frame, foot * mirror, hub * mirror, 0.4f);
  }
  BuildBoardingRail(yard, frame);

  Object& wheel = frame.AddChild("Wheel", kUp * kAxle);
  // Built lying flat, with the spokes set round the upright axis, then stood up as a whole by the
  // quarter turn at the end.
  const Shape face =
      (Torus(kRadius, 0.09f, kPink, 30, 4) + Torus(kRadius * 0.55f, 0.06f, kSky, 20, 4) +
       Rod({}, kForward * kRadius, 0.05f, kWhite, 4).Around(kGondolas) +
       Cylinder(0.9f, 0.25f, kYellow) +
       Box(Vec3(0.2f), kLamp)
           .Repeated(4, kForward * 2.0f)
           .At(kForward * 2.5f)
           .Around(kGondolas)
           .Glowing())
          .Turned({90, 0, 0});
  // A crossbar joins the two faces at each hanging point. Bars are counted from the top and
  // gondolas from the bottom, so they meet because kGondolas is even; an odd number would leave
  // the gondolas between bars.
  yard.Show(wheel, face.At(kForward * kRim).MirroredZ() +
                       Rod({0, kRadius, -kRim}, {0, kRadius, kRim}, 0.05f, kWhite, 4)
                           .Around(kGondolas, kForward));
  auto& turning = wheel.Add<FerrisWheel_Rotation>();
  turning.speed = 5;
  for (int i = 0; i < kGondolas; ++i) {
    // Gondola 0 hangs lowest: axle 11, less radius 8.5, less the drop of 2.25, leaves its floor
    // 0.25 above the ground. A drop much longer would ground it.
    Object& gondola =
        wheel.AddChild("Gondola", Euler(0, 0, 360.0f * i / kGondolas) * kDown * kRadius);
    gondola.Add<FerrisWheel_SeatsPos>().ferrisWheel_Rotation = turning;
    // Ten gondolas and five colours put the same colour at opposite ends of the wheel.
    BuildGondola(yard, gondola, kFairColors[i % std::size(kFairColors)]);
  }
}
