/*
 * Builds the furniture that shops share, in metres about a site: against a wall the pieces grow
 * towards -Z, and at a table the sitter faces +Z. Drawn shapes and solid boxes are often given
 * separately, so a box can be smaller than what is seen and leave room for legs. ShopCounter and
 * Cupboards return a site on their top, ready for goods. Both table layouts seat people through
 * AddDiningSeat, which makes the place, its solid seat and its menu, and lists it in the shop's
 * spots.
 */
#include "content/town/interiors/fittings.h"

#include "content/cast/roster.h"
#include "content/clips/measures.h"
#include "content/town/kit/facilities.h"
#include "content/town/props/motion.h"

namespace town {
namespace {

using namespace measures;

/// A table is solid from here on, which leaves room for the sitter and holds up a plate.
constexpr float kTableSolidFrom = 0.31f;

/// Its keys face +Z.
Shape Till() {
  // The keys step down 0.02 for every 0.062 forward, the slope of the wedge beneath them, which
  // falls 0.11 over 0.34.
  return Block({0.42f, 0.1f, 0.4f}, kSlate) +
         ExtrudeSide({{-0.16f, 0.1f}, {0.18f, 0.1f}, {0.18f, 0.13f}, {-0.16f, 0.24f}}, 0.36f,
                     kCream) +
         Box({0.05f, 0.02f, 0.04f}, kOrange)
             .At({0, 0.17f, 0.06f})
             .Row(4, {0.075f, 0, 0})
             .Row(3, {0, -0.02f, 0.062f}) +
         Block({0.26f, 0.14f, 0.05f}, kCharcoal).At({0, 0.24f, -0.13f}) +
         Panel({0.21f, 0.08f}, kLime).Glowing().At({0, 0.31f, -0.16f});
}

}  // namespace

Site ShopCounter(const Premises& shop, Color body, Color top, float left, Surface surface) {
  // The till is out of the clerk's reach, or whoever came to it would be talked to instead.
  constexpr float kTillX = 2.5f, kEnd = kTillX + 0.4f;
  const Site counter = shop.At(0, shop.size.z - 2.1f);
  // Stops 0.05 below the full height; the slab above it is just drawn, so the Barrier further down
  // closes those last 5 cm.
  counter.Solid(
      Span({left, 0, -0.28f}, {kEnd, kCounterHeight - 0.05f, 0.28f}, body).DarkenedBelow(),
      surface);
  counter.Add(Span({left - 0.04f, kCounterHeight - 0.05f, -0.34f},
                   {kEnd + 0.04f, kCounterHeight, 0.3f}, top, 0.015f) +
              Span({left - 0.01f, 0, -0.29f}, {kEnd + 0.01f, 0.1f, 0.29f}, body.Shaded(0.55f)) +
              Till().At({kTillX, kCounterHeight, 0}) +
              Block({0.2f, 0.015f, 0.14f}, kBlue).At({kTillX - 0.45f, kCounterHeight, -0.15f}));
  counter.Barrier({left, kCounterHeight - 0.05f, -0.28f}, {kEnd, kCounterHeight, 0.28f});
  AddTillPoint(counter.At({kTillX, 0, 0.7f}, 180), 300, 1500);
  for (const float x : {-2.0f, 2.0f}) {
    shop.Spots().stands.push_back(counter.Place("Queue", {x, 0, -0.85f}));
  }
  // Callers get the top, not the floor, and have to take kCounterHeight off again to reach the
  // ground.
  return counter.At({0, kCounterHeight, 0});
}

Site Cupboards(const Site& wall, float width, Color doors, Color top, float depth) {
  constexpr float kHeight = 0.86f;
  // Rounds down, so doors are at least 0.55 wide from that width up: 3.4 gives six of 0.567. The
  // minimum of one keeps a narrow run from dividing by zero.
  const int count = std::max(1, static_cast<int>(width / 0.55f));
  const float pitch = width / count;
  wall.Solid(Block({width, kHeight, depth}, doors.Shaded(0.75f)).At({0, 0, -depth / 2}));
  wall.Add(Block({width + 0.03f, 0.03f, depth + 0.03f}, top).At({0, kHeight - 0.02f, -depth / 2}) +
           (Panel({pitch - 0.03f, 0.7f}, doors).At({0, 0.46f, -depth - 0.005f}) +
            Panel({0.16f, 0.025f}, kSlate).At({0, 0.72f, -depth - 0.01f}))
               .Row(count, {pitch, 0, 0}));
  return wall.At({0, kHeight + 0.01f, -depth / 2});
}

void Range(const Site& wall, float depth) {
  const Site hob = Cupboards(wall, 1.2f, kSilver, kCharcoal, depth);
  hob.Add(CookingPot(0.19f, 0.34f).At({-0.28f, 0, 0}) +
          CookingPot(0.16f, 0.14f, kRed).At({0.3f, 0, 0}));
  Steam(hob.Place("Steam", {0, 0.3f, 0}), 0.6f);
  wall.Add(ExtrudeSide({{0, 1.95f}, {-0.6f, 1.95f}, {-0.6f, 2.05f}, {-0.3f, 2.4f}, {0, 2.4f}}, 1.3f,
                       kSilver) +
           Block({0.4f, 0.85f, 0.3f}, kSilver).At({0, 2.35f, -0.15f}));
}

void Refrigerator(const Site& wall, Color color, float depth) {
  const float front = -depth - 0.005f;
  wall.Solid(Block({0.8f, 1.8f, depth}, color, 0.04f).DarkenedBelow(0.88f).At({0, 0, -depth / 2}));
  wall.Add(Panel({0.74f, 0.02f}, kSlate).At({0, 1.15f, front}) +
           Box({0.04f, 0.3f, 0.06f}, kWhite).At({-0.28f, 1.15f, front}).Row(2, {0, 0.45f, 0}) +
           Panel({0.16f, 0.2f}, kYellow).At({0.14f, 1.45f, front}));
}

Shape Stool(Color seat) {
  return Lathe({{0.17f, 0}, {0.03f, 0.04f}, {0.03f, kSeatHeight - 0.07f}}, kSilver, 6) +
         Cylinder(0.2f, 0.07f, seat, 10).At({0, kSeatHeight - 0.07f, 0});
}

Shape Cushion(Vec3 size, Color cloth, float roundness) {
  const Vec2 half(size.x / 2, size.y / 2);
  const float end = size.z / 2;
  // The end rings are smaller by 0.6 of the roundness on every side; at 0.05 that is 0.03.
  // Roundness has to stay within half the length, or the two inner rings would pass each other.
  const auto ring = [&](float z, float scale) {
    return Ring{{0, 0, z}, half - (1 - scale) * Vec2(roundness), {}, 0.7f};
  };
  return Loft(
      {ring(-end, 0.4f), ring(roundness - end, 1), ring(end - roundness, 1), ring(end, 0.4f)},
      cloth, 12);
}

Shape Sofa(float width, Color cloth) {
  // Callers repeat kFront and the outer width in their own solid boxes, so a change here has to be
  // carried over there.
  constexpr float kFront = 0.23f, kBack = -0.4f, kArm = 0.13f, kFeet = 0.08f;
  const Color frame = cloth.Shaded(0.86f);
  const float outside = width / 2 + kArm - 0.02f;
  // Rounds to the nearest: 0.5 gives one cushion, 1.6 and 1.9 give two.
  const int cushions = std::max(1, static_cast<int>(std::lround(width / 0.9f)));
  const float pitch = width / cushions;
  const float seatDepth = kFront - kSeatBack, base = kSeatHeight - 0.14f;
  const Shape seat = Cushion({pitch - 0.012f, 0.14f, seatDepth}, cloth, 0.05f)
                         .At({0, base + 0.07f, kFront - seatDepth / 2});
  // The first turn stands the 0.44 m length upright, the second leans it by 9 degrees; after that
  // it is moved into place.
  const Shape back = Cushion({pitch - 0.012f, 0.13f, 0.44f}, cloth, 0.05f)
                         .Turned({90, 0, 0})
                         .Turned({-9, 0, 0})
                         .At({0, kSeatHeight + 0.22f, kSeatBack - 0.065f});
  return Span({-outside, kFeet, kBack}, {outside, base, kFront}, frame, 0.03f) +
         Span({-outside, base, kBack}, {outside, 0.84f, kSeatBack - 0.12f}, frame, 0.04f) +
         (seat + back).Row(cushions, {pitch, 0, 0}) +
         (Cushion({kArm, 0.5f, kFront - kBack + 0.01f}, frame, 0.06f)
              .At({outside - kArm / 2, kFeet + 0.25f, (kFront + kBack) / 2}) +
          Block({0.06f, kFeet, kFront - kBack - 0.1f}, kDarkWood)
              .At({outside - 0.06f, 0, (kFront + kBack) / 2}))
             .MirroredX();
}

Object& AddDiningSeat(const Premises& shop, const Site& sitter) {
  Object& seat = AddStayPoint(sitter, shop.name + "Seat", {Stay::IsSit}, "StayPoint",
                              kSeatRoom.Left(-0.6f).Right(0.6f).Ahead(kDeskEdge));
  SolidSeat(sitter, seat);
  // The shop's name is also the key to its menu, so renaming the premises changes what can be
  // ordered.
  OfferMenu(seat, cast::ArticlesOf(shop.name));
  shop.Spots().seats.push_back(seat);
  return seat;
}

void TableForTwo(const Premises& shop, const Site& middle, const TableStyle& style) {
  constexpr Vec2 kTop{0.85f, 0.8f};
  constexpr float kSitter = kTop.y / 2 + kDeskEdge;
  middle.Add(Box({kTop.x, 0.05f, kTop.y}, style.top, 0.015f).At({0, kDeskHeight - 0.025f, 0}) +
             Lathe({{0.24f, 0}, {0.04f, 0.05f}, {0.04f, kDeskHeight - 0.05f}}, style.legs, 8) +
             style.centrepiece.At({0.3f, kDeskHeight, 0}));
  // kSitter is the distance from the middle to each sitter, so taking off 0.31 ends the solid part
  // that far from both of them.
  const Vec3 half(kTop.x / 2, 0, kSitter - kTableSolidFrom);
  middle.Barrier(-half, half + kUp * kDeskHeight);
  middle.Shade(Arc({}, 0.25f, 0, 315, 7), 0.35f);
  for (const float yaw : {0.0f, 180.0f}) {
    // Turns first and steps back second, so both sitters end up facing the middle from opposite
    // sides.
    const Site sitter = middle.At({}, yaw).At({0, 0, -kSitter});
    sitter.Add(style.seat);
    AddDiningSeat(shop, sitter);
  }
}

void SeatsInARow(const Premises& shop, const Site& middle, int count, const TableStyle& style) {
  constexpr float kPitch = 1.3f, kDepth = 0.5f;
  const float half = kPitch * count / 2, far = kDeskEdge + kDepth;
  middle.Add(Span({-half, kDeskHeight - 0.06f, kDeskEdge}, {half, kDeskHeight, far}, style.top) +
             Span({-half, 0, far - 0.12f}, {half, kDeskHeight - 0.06f, far - 0.02f}, style.legs)
                 .DarkenedBelow());
  middle.Barrier({-half, 0, kTableSolidFrom}, {half, kDeskHeight, far});
  for (int i = 0; i < count; ++i) {
    // Centres the row: with three seats, half is 1.95 and the sitters are at -1.3, 0 and 1.3. The
    // pitch of 1.3 exceeds the 1.2 that each seat's room is wide, which keeps neighbours apart.
    const Site sitter = middle.At({kPitch * (i + 0.5f) - half, 0, 0});
    sitter.Add(style.seat + style.centrepiece.At({0.45f, kDeskHeight, far - 0.12f}));
    AddDiningSeat(shop, sitter);
  }
}

Shape Cruet() {
  return Block({0.1f, 0.012f, 0.26f}, kDarkWood) +
         Cone(0.03f, 0.015f, 0.1f, kInk, 5).At({0, 0, 0.08f}) +
         Cone(0.025f, 0.02f, 0.07f, kRed, 5) +
         Cone(0.03f, 0.03f, 0.1f, kLeaf, 5).At({0, 0, -0.08f}) +
         Cone(0.015f, 0.028f, 0.2f, kPaleWood, 4).At({0, 0, -0.08f});
}

}  // namespace town
