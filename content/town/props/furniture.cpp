/*
 * Models furniture round the measures that the sitting poses use, so that seats and table tops
 * meet the body. The functions that return a Shape only model; the others also build on a site,
 * and add solids and stay points where they are needed. Positions along Z count from the sitter,
 * or from the wall behind the piece, so moving a part can upset its solid or the standing room
 * that goes with it.
 */
#include "content/town/props/furniture.h"

#include "content/clips/measures.h"
#include "content/town/kit/facilities.h"

namespace town {
namespace {

using namespace measures;

Shape Leg(float height, Color color) { return Lathe({{0.02f, 0}, {0.02f, height}}, color, 4); }

}  // namespace

Shape Chair(Color seat, Color legs) {
  // Boxes are placed by their centres, so half the thickness comes off to put the top of the seat
  // exactly at kSeatHeight. Only the legs are mirrored; the rear one is longer, as it carries the
  // back.
  return Box({0.4f, 0.03f, 0.4f}, seat).At({0, kSeatHeight - 0.015f, 0}) +
         Box({0.4f, 0.2f, 0.025f}, seat).At({0, 0.72f, kSeatBack - 0.01f}) +
         (Leg(kSeatHeight - 0.02f, legs).At({0.17f, 0, 0.17f}) +
          Leg(0.8f, legs).At({0.17f, 0, kSeatBack - 0.035f}))
             .MirroredX();
}

Shape Table(Vec2 top, Color color, Color legs) {
  return Box({top.x, 0.04f, top.y}, color).At({0, kDeskHeight - 0.02f, 0}) +
         Box({top.x - 0.1f, 0.08f, top.y - 0.1f}, legs.Shaded(0.8f))
             .At({0, kDeskHeight - 0.08f, 0}) +
         Leg(kDeskHeight - 0.04f, legs)
             .At({top.x / 2 - 0.05f, 0, top.y / 2 - 0.05f})
             .MirroredX()
             .MirroredZ();
}

// The lid is modelled upright on its lower edge, tilted, and only then moved to the back of the
// base. Moved first, it would swing round the wrong point and come off its hinge.
Shape Laptop() {
  return Block({0.34f, 0.02f, 0.24f}, kSilver) +
         Tile({0.3f, 0.13f}, kCharcoal).At({0, 0.022f, 0.02f}) +
         (Block({0.34f, 0.24f, 0.012f}, kSilver) +
          Panel({0.3f, 0.2f}, kSky).Glowing().At({0, 0.125f, -0.008f}))
             .Turned(Vec3(15, 0, 0))
             .At({0, 0.02f, 0.12f});
}

void DeskAhead(const Site& sitter, Vec2 top, Color color, Color legs) {
  sitter.Add(Table(top, color, legs).At({0, 0, kDeskEdge + top.y / 2}));
  // Starts 0.2 behind the near edge, for the sitter's knees. A top 0.6 deep is solid over its far
  // 0.4; one of 0.2 or less would leave the barrier no depth.
  sitter.Barrier({-top.x / 2 + 0.04f, 0, kDeskEdge + 0.2f},
                 {top.x / 2 - 0.04f, kDeskHeight, kDeskEdge + top.y});
}

void Bench(const Site& site, TownSpots::Spots& seats, std::vector<Stay> poses, Color slats) {
  const Shape slat = Box({1.8f, 0.04f, 0.19f}, slats);
  const Shape end = Block({0.06f, kSeatHeight - 0.04f, 0.34f}, kSlate) +
                    Beam({0, 0, kSeatBack}, {0, 0.86f, kSeatBack - 0.1f}, {0.06f, 0.05f}, kSlate);
  site.Add(slat.At({0, kSeatHeight - 0.02f, 0}).Row(2, {0, 0, 0.21f}) +
           slat.Scaled({1, 1, 0.75f})
               .Turned(Vec3(83, 0, 0))
               .At({0, 0.69f, kSeatBack - 0.04f})
               .Row(2, {0, 0.19f, -0.022f}) +
           end.At({0.8f, 0, 0}).MirroredX());
  // Only the back rest; the seats get their solids one by one below.
  site.Barrier({-0.9f, 0, -0.42f}, {0.9f, 0.85f, -0.34f});
  // Each seat has its own end of the bench and the room before it, up to the middle.
  for (const float side : {-1.0f, 1.0f}) {
    // Seen from the seat at x = 0.45, -0.45 is the middle of the bench, and 0.92 is its end plus
    // kStandingRoom. The seat at the other end takes the mirror image, with min and max swapped as
    // well as negated, so that min stays the smaller. `poses` must not be empty, since
    // AddStayPoint reads the first.
    const Standing room = kSeatRoom.Behind(-0.34f).Left(-0.45f).Right(0.92f);
    const Site sitter = site.At({side * 0.45f, 0, 0});
    Object& seat = AddStayPoint(
        sitter, "Bench", poses, "StayPoint",
        side < 0 ? Standing{{-room.max.x, room.min.y}, {-room.min.x, room.max.y}} : room);
    SolidSeat(sitter, seat, {-0.45f, -0.34f}, {0.45f, 0.3f});
    seats.push_back(seat);
  }
}

Object& Toilet(const Site& sitter, std::string tag) {
  const Shape bowl =
      Lathe({{0.14f, 0}, {0.12f, 0.18f}, {0.19f, 0.32f}, {0.2f, kSeatHeight - 0.03f}}, kWhite, 10) +
      Torus(0.16f, 0.04f, kCream, 10, 4).At({0, kSeatHeight - 0.03f, 0}) +
      Cylinder(0.15f, 0.01f, kGlass, 8).At({0, kSeatHeight - 0.06f, 0});
  sitter.Add(bowl.Scaled({1, 1, 1.25f}) +
             Block({0.42f, 0.85f, 0.2f}, kWhite, 0.03f).At({0, 0, -0.34f}) +
             Box({0.08f, 0.03f, 0.04f}, kSilver).At({0.13f, 0.76f, -0.22f}));
  // The room stops at -0.44, the back of the cistern. With the tag "Untagged" no mark is drawn on
  // the floor.
  return AddStayPoint(sitter, "Toilet", {Stay::IsSit}, std::move(tag), kSeatRoom.Behind(-0.44f));
}

void WashBasin(const Site& wall) {
  wall.Solid(Block({0.7f, 0.82f, 0.45f}, kWhite, 0.03f).DarkenedBelow(0.85f).At({0, 0, -0.23f}));
  // The glass lies 5 mm above the basin's top, and the mirror's 5 mm before its backing, since
  // faces in the same plane would flicker.
  wall.Add(Tile({0.5f, 0.28f}, kGlass).At({0, 0.825f, -0.26f}) +
           Tube({{0, 0.8f, -0.06f}, {0, 0.98f, -0.08f}, {0, 0.97f, -0.22f}}, 0.018f, kSilver, 4) +
           Box({0.66f, 0.8f, 0.03f}, kSilver).At({0, 1.55f, -0.015f}) +
           Panel({0.6f, 0.74f}, kGlass).DarkenedBelow(0.85f).At({0, 1.55f, -0.035f}));
}

void Bookshelf(const Site& wall, float width) {
  wall.Solid(Block({width, 1.8f, 0.34f}, kWood).At({0, 0, -0.17f}));
  // The dice depend on the place alone, so a shelf keeps its books whenever it is built. One more
  // or one less draw in the loop changes all the books after it.
  RandomSource dice = wall.Dice();
  // Dark recesses 0.36 high, with their lower edges at 0.1, 0.52, 0.94 and 1.36, where the loop
  // below stands its books. The tallest book is 0.33, so it fits. Shelf front, recess and books
  // lie 5 mm apart in depth.
  Shape books =
      Panel({width - 0.1f, 0.36f}, kDarkWood).At({0, 0.28f, -0.345f}).Repeated(4, {0, 0.42f, 0});
  for (float y = 0.1f; y < 1.5f; y += 0.42f) {
    // Stops early enough for the last book to stay within the recess: at a width of 1 the centres
    // run from -0.38 to 0.39, which makes 8 books.
    for (float x = 0.12f - width / 2; x < width / 2 - 0.1f; x += 0.11f) {
      const float height = dice.Between(0.22f, 0.33f);
      books += Panel({0.095f, height}, Pick(dice, {kRed, kSky, kCream, kGreen, kNavy, kYellow}))
                   .At({x, y + height / 2, -0.35f});
    }
  }
  wall.Add(books);
}

}  // namespace town
