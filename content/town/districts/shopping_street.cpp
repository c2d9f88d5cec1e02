/*
 * Lays out the shopping street that crosses the loop from west to east, with the avenue and the
 * station square that join it, and puts up the shops that cannot be entered. BuildShoppingStreet
 * paves first, then furnishes street, corners, avenue and square, and last builds one shop for
 * each entry of kNeighbours. The street runs along x with its middle at z 0, and much of the code
 * works on one half and mirrors it with a `side` of -1 or 1. Positions are mostly plain numbers
 * that have to agree between functions, above all the shops' outer walls and what hangs on them.
 */
#include "content/town/districts/districts.h"
#include "content/town/kit/doors.h"
#include "content/town/kit/facade.h"
#include "content/town/kit/paving.h"
#include "content/town/props/furniture.h"
#include "content/town/props/motion.h"
#include "content/town/props/ornaments.h"
#include "content/town/props/plants.h"
#include "content/town/props/street_furniture.h"

namespace town {
namespace {

using plan::kRoadHalfWidth;

// Distance from the middle of the street to the shop fronts on either side. The bunting is also
// strung to this width.
constexpr float kFrontage = 7.5f;
// Where the street meets the inner edge of the loop's road. It is used as -kEnd too, which takes
// the loop to reach as far west of x 0 as east.
constexpr float kEnd = plan::kLoop.east - kRoadHalfWidth;

void PaveStreet(const Site& world) {
  const plan::Area street{-kEnd, -kFrontage, kEnd, kFrontage};
  const plan::Area road{-kEnd, -kRoadHalfWidth, kEnd, kRoadHalfWidth};
  // Without cuts the listed areas out of the first, so concrete goes down just where no brick or
  // roadway will follow. The later steps cut away the street and then the road in the same manner,
  // which avoids two pavings over one spot.
  for (const plan::Area piece :
       Without(plan::kLoop, {street, plan::kAvenue, plan::kStationSquare})) {
    Pave(world, piece, {kConcrete, kGrit, level::kGround});
  }
  const Paving brick{Lerp(kPeach, kBrick, 0.22f), kPavers, level::kPath};
  for (const plan::Area area : {plan::kAvenue, plan::kStationSquare}) {
    for (const plan::Area piece : Without(area, {street})) Pave(world, piece, brick);
  }
  for (const plan::Area piece : Without(street, {road})) Pave(world, piece, brick);
  Pave(world, road, kRoadway);

  for (const float side : {-1.0f, 1.0f}) {
    // x takes the values 6, 9 and so on to 51, so sixteen pieces run from 6 to 54 on each side.
    // The middle stays open for the wide crossing and the avenue, and the ends stop short of the
    // crossings centred at 56.5.
    for (float x = 6; x < 52; x += 3) {
      for (const float z : {-kRoadHalfWidth, kRoadHalfWidth}) {
        Kerb(world, {side * x, 0, z}, {side * (x + 3), 0, z});
        PaintLine(world, {{side * x, 0, z * 0.89f}, {side * (x + 3), 0, z * 0.89f}}, 0.12f);
      }
    }
    PaintLine(world, {{side * 7, 0, 0}, {side * 30, 0, 0}, {side * 53, 0, 0}}, 0.15f, kOrange);
    ZebraCrossing(world.At({side * 56.5f, 0, 0}), 3, 2 * kRoadHalfWidth);
  }
  // The crossing in the middle is 7 wide, from x -3.5 to 3.5, and so fits the 12 units left
  // without kerb.
  ZebraCrossing(world, 7, 2 * kRoadHalfWidth);
}

/// The arch at either end, high enough for a bus.
void BuildArch(const Site& site) {
  constexpr float kHalf = 5.1f;
  std::vector<Vec3> bow;
  // The bow is part of a circle of radius 9 centred 1.5 below the ground. At 55 and 125 degrees it
  // is at x 5.16 and -5.16 and 5.87 high, which meets the columns near their tops; its crown is at
  // 7.5. A change to kHalf needs a new arc.
  for (const Vec2 point : Arc({0, -1.5f}, 9, 55, 125, 8)) bow.emplace_back(point, 0);
  site.Add(Cylinder(0.2f, 6.1f, kWhite, 8).At({kHalf, 0, 0}).MirroredX() + Tube(bow, 0.13f, kPink) +
           Box({2 * kHalf, 0.14f, 0.14f}, kPink).At({0, 5.5f, 0}) +
           Sphere(0.32f, kLamp, 8).Glowing().At({kHalf, 6.35f, 0}).MirroredX());
  site.Blade({"さくら通り商店街", kWhite, kWine, true}, {0, 6.2f, 0}, {6.4f, 1.1f}, 0.3f);
  for (const float x : {-kHalf, kHalf}) site.At({x, 0, 0}).Post(0.2f, 6);
}

/// Pennants on a string over the road.
void Bunting(const Site& site) {
  constexpr Color kFlags[] = {kRed, kYellow, kSky, kWhite, kPink, kLeaf};
  std::vector<Vec3> string;
  Shape flags;
  for (int i = 0; i <= 18; ++i) {
    // t runs from -1 to 1 over 19 points. The square of t makes the string sag: 6.2 high at the
    // shop fronts, where t is -1 or 1, and 5.3 over the middle of the road.
    const float t = i / 9.0f - 1;
    string.emplace_back(t * kFrontage, 5.3f + 0.9f * t * t, 0);
    flags += Polygon({{-0.22f, 0}, {0.22f, 0}, {0, -0.5f}}, kFlags[i % 6]).At(string.back());
  }
  // The flags are flat triangles, so they are made two-sided to be seen from both ends of the
  // street; the string is a tube and needs no such treatment.
  site.Add(flags.TwoSided() + Tube(string, 0.012f, kSlate, 3));
}

/// A shop that sells nothing to the player: its goods are painted behind its window.
struct Neighbour {
  // Middle of the shop front at ground level. Local x runs along the front and local z into the
  // building, so things at negative z stand towards the street.
  plan::Spot front;
  float width;
  int storeys;
  Color wall, trim;
  const char* name;
  const char* trade;
  // Colours for the stand outside. The picture in the window draws on the trim and a fixed set of
  // colours instead.
  std::vector<Color> goods;
};

Picture GoodsPicture(const Neighbour& shop) {
  // The lambda refers to `shop` and does not copy it, so the Neighbour must live for as long as
  // the picture may be drawn. The entries of kNeighbours last for the whole program.
  return {std::string("goods ") + shop.name, {256, 96}, [&](Drawing& d) {
            // Seeded from the trim's red, so a shop gets the same goods however often it is drawn,
            // and both of its windows match.
            RandomSource dice(shop.trim.r * 1000);
            d.Fill(Paint::Linear({0, 0}, {0, 96}, {kLamp, kSand}));
            // Shelves come at y 30, 58 and 86. y grows downwards, so goods start at y minus their
            // height and stand on the shelf. At most 20 high, they stay clear of the shelf above;
            // the last of 19 starts at x 242 and ends at 253, inside the 256 of the picture.
            for (float y = 30; y < 96; y += 28) {
              for (float x = 8; x < 246; x += 13) {
                const float height = dice.Between(11.0f, 20.0f);
                d.Fill(Path::Rect({x, y - height}, {11, height}, 3),
                       Pick(dice, {shop.trim, kWhite, kOrange, kPink, kSky, kLeaf}));
              }
              d.Fill(Path::Rect({0, y}, {256, 4}), kWood);
            }
            d.Fill(Path::Polygon({{70, 0}, {110, 0}, {60, 96}, {20, 96}}), kWhite.WithAlpha(0.25f));
            for (float x = 0; x < 256; x += 64) d.Stroke(Path::Rect({x, 0}, {64, 96}), kSilver, 3);
          }};
}

/// A steel shutter rolled down over the way in, with the day's notice taped to it: from the street
/// it reads as a shop that is shut, not as a door to try.
void RolledDownShutter(const Site& wall) {
  constexpr float kWidth = 1.3f, kHeight = 2.3f, kSlat = 0.1f;
  // Flat slats in two shades, which read as ridges at a fraction of the triangles.
  Shape slats;
  // 2.3 / 0.1 should give 23 slats. Rounding guards against a quotient just under 23, where a
  // plain cast would lose the top slat.
  for (int i = 0; i < std::lround(kHeight / kSlat); ++i) {
    const Color steel = i % 2 ? kSilver : Lerp(kSilver, kStone, 0.35f);
    slats += Panel({kWidth, kSlat}, steel).At({0, kSlat * (i + 0.5f), -0.03f});
  }
  wall.Add(slats + Block({kWidth + 0.16f, 0.32f, 0.3f}, kSlate).At({0, kHeight, -0.15f}) +
           Block({0.06f, kHeight, 0.08f}, kSlate).At({kWidth / 2 + 0.03f, 0, -0.04f}).MirroredX() +
           Box({kWidth, 0.05f, 0.06f}, kCharcoal).At({0, 0.025f, -0.05f}));
  // The notices lie at -0.05, in front of the slats at -0.03, so that the steel does not hide
  // them.
  wall.Board({"本日定休日", kWhite, kRed}, {0, 1.55f, -0.05f}, {0.78f, 0.22f}, 0.01f);
  wall.Board({"CLOSED TODAY", kWhite, kInk}, {0, 1.34f, -0.05f}, {0.78f, 0.14f}, 0.01f);
}

void BuildNeighbour(const Site& world, const Neighbour& shop) {
  const Site front = world.At(shop.front);
  // A storey is 3.3 high, so two make 6.6 and three make 9.9. Depth is 10 for each shop, which
  // DressCorners counts on.
  const Vec3 size(shop.width, 3.3f * shop.storeys, 10);
  Build(front, Storeys{size, shop.wall, kPlain, shop.storeys, true});
  const Site top = front.At({0, size.y, 0});
  if (shop.storeys > 2) {
    FlatRoof(top, {size.x, 0.5f, size.z}, shop.trim);
  } else {
    GableRoof(top, {size.x, 2.2f, size.z}, Lerp(kSlate, shop.trim, 0.3f), shop.wall);
  }
  const float half = shop.width / 2;
  // The two windows leave room for the shutter at x 1. Whatever the width, the left one ends at
  // -0.1 and the right one starts at 2.2. With a width of 12 they cover -5.5 to -0.1 and 2.2 to
  // 5.6. The right one is half the width less 2.6, so a shop must be wider than 5.2.
  front.Add(front.Print(GoodsPicture(shop), {half - 0.6f, 1.9f})
                .Glowing()
                .At({0.2f - half / 2, 1.45f, -0.06f}),
            kPrinted);
  front.Add(front.Print(GoodsPicture(shop), {half - 2.6f, 1.9f})
                .Glowing()
                .At({half / 2 + 0.9f, 1.45f, -0.06f}),
            kPrinted);
  RolledDownShutter(front.At({1, 0, 0}));
  MarketStand(front.At({-half / 2, 0, -0.45f}), shop.goods);
  Banner(front.At({half - 1.2f, 0, -1.5f}), {shop.trade, shop.trim, kWhite});
  BottleCrates(front.At({1, 0, size.z + 0.3f}));
  Awning(front.At({0, 2.65f, 0}), shop.width - 0.8f, shop.trim);
  front.Board({shop.name, shop.trim, kWhite, true}, {0, 3.7f, 0}, {5, 0.85f});
  ProjectingSign(front.At({0.5f - half, 4, 0}), {shop.trade, kWhite, shop.trim, true}, 2);
  AirConditioner(front.At({-2, 0, size.z}, 180));
}

// Shops at negative z are turned by 180 so that local z still leads away from the street. The
// outermost ones end at x -54 or 54, for example 48 + 12 / 2 and 49 + 10 / 2. DressCorners hangs
// hoardings on those walls, so a new width or position here has to be carried over there.
const Neighbour kNeighbours[] = {
    {{{-48.5f, 0, kFrontage}, 0},
     11,
     3,
     kLamp,
     kNavy,
     "ふくろう書店",
     "本",
     {kNavy, kCream, kWine}},
    {{{48, 0, kFrontage}, 0},
     12,
     2,
     kWhite,
     kGreen,
     "花のアトリエ",
     "生花",
     {kPink, kYellow, kLavender, kRed, kWhite}},
    {{{-48, 0, -kFrontage}, 180},
     12,
     2,
     kPeach,
     kRust,
     "こむぎベーカリー",
     "パン",
     {kGold, kWood, kSand, kGold}},
    {{{27, 0, -kFrontage}, 180},
     10,
     2,
     kCream,
     kLeaf,
     "八百屋まるいち",
     "青果",
     {kRed, kOrange, kLeaf, kPurple, kYellow, kLime}},
    {{{38, 0, -kFrontage}, 180}, 10, 3, kGlass, kBlue, "ぴかぴか電器", "でんき", {kLamp, kWhite}},
    {{{49, 0, -kFrontage}, 180},
     10,
     2,
     kSakura,
     kWine,
     "和菓子つきみ堂",
     "だんご",
     {kSakura, kWhite, kLime}},
};

void FurnishPavements(const Site& world) {
  for (const float x : {-44.0f, -31.5f, -19.0f, -6.6f, 6.6f, 19.0f, 31.5f, 44.0f}) {
    StreetLamp(world.At({x, 0, kRoadHalfWidth + 0.45f}, 270), true);
    StreetLamp(world.At({x, 0, -kRoadHalfWidth - 0.45f}, 90), true);
  }
  // Bunting and arches are built along local x; the yaw of 90 turns that across the street.
  for (const float x : {-36.0f, -22.0f, 26.0f, 38.0f}) Bunting(world.At({x, 0, 0}, 90));
  for (const float x : {-53.0f, 53.0f}) BuildArch(world.At({x, 0, 0}, 90));
  PostBox(world.At({-5, 0, 8}, 330));
  VendingMachine(world.At({14.2f, 0, -8.2f}, 180), kRed);
  VendingMachine(world.At({21, 0, -8.2f}, 180), kBlue);
  VendingMachine(world.At({-5.55f, 0, 14.5f}, 270), kWhite);
  VendingMachine(world.At({-5.55f, 0, 15.7f}, 270), kGreen);
}

/// The walls that face the loop and the avenue, and the ground before them.
void DressCorners(const Site& world) {
  // Hung on the outer walls of the end shops. z 12.5 is the middle of a wall that starts at 7.5
  // and is 10 deep.
  Hoarding(world.At({-54, 5, 12.5f}, 90), Advert::kFestival, 5.6f);
  Hoarding(world.At({-54, 4.7f, -12.5f}, 90), Advert::kRamen, 5.2f);
  Hoarding(world.At({54, 4.7f, 12.5f}, 270), Advert::kHotSpring, 5.2f);
  Hoarding(world.At({54, 4.7f, -12.5f}, 270), Advert::kFestival, 5.2f);
  Hoarding(world.At({6, 1.9f, 16}, 90), Advert::kHotSpring, 3);
  for (const float side : {-1.0f, 1.0f}) {
    for (const float z : {-12.5f, 12.5f}) {
      Planter(world.At({side * 54.6f, 0, z}, 90), 6);
      OfferCover(world.At({side * 54.6f, 0, z}, 90), 0.8f);
    }
  }
  CapsuleToys(world.At({-19.3f, 0, 7.2f}));
  // Sits on top of the post box that FurnishPavements puts at the same x and z, so the two move
  // together.
  Cat(world.At({-5, 1.36f, 8}, 300));
  BottleCrates(world.At({-5.7f, 0, -15}, 90));

  // West of the middle the lids lie at z 1.6 and east of it at -1.6, which puts them in opposite
  // lanes.
  for (const float x : {-40.0f, -12.0f, 13.0f, 42.0f})
    Manhole(world.At({x, 0, x < 0 ? 1.6f : -1.6f}));
}

void BuildAvenue(const Site& world) {
  for (const float side : {-1.0f, 1.0f}) {
    for (const float z : {21.5f, 32.0f}) CherryTree(world.At({side * 4.6f, 0, z}));
    CherryTree(world.At({side * 8.2f, 0, -26}));
    // The benches stand between the two cherry trees of their side, at z 21.5 and 32. The yaw
    // takes the sign of `side`, so the two rows mirror each other.
    for (const float z : {25.2f, 28.2f})
      Bench(world.At({side * 4.8f, 0, z}, -90 * side), world.Spots().streetSeats);
    StreetLamp(world.At({side * 5.2f, 0, 35.5f}));
    Hedge(world.At({side * 6, 0, 27.5f}, 90), 15);
  }
  FallingPetals(world.At({0, 0, 26}), 12);
  FallingPetals(world.At({0, 0, -24}), 16);
}

void BuildStationSquare(const Site& world) {
  for (const float side : {-1.0f, 1.0f}) {
    for (const float x : {10.0f, 13.0f})
      Bench(world.At({side * x, 0, -21.2f}, 180), world.Spots().streetSeats);
    Planter(world.At({side * 11.5f, 0, -20.2f}), 6);
    OfferCover(world.At({side * 11.5f, 0, -20.2f}), 0.8f);
    LeafyTree(world.At({side * 20, 0, -22.5f}));
    StreetLamp(world.At({side * 7.5f, 0, -21}));
  }
  // Eight bicycles, from x 14 to 20.3.
  for (float x = 14; x < 21; x += 0.9f) ParkedBicycle(world.At({x, 0, -29}));
  NoticeBoard(world.At({-13.5f, 0, -29.5f}, 180), {"ようこそ まちなかへ", kSky, kNavy}, {3, 0.8f});
  // Cherry trees go to x -32 and 32, leafy ones to the others. The comparison with 32 is exact,
  // which works because x comes straight from this list. As the function is picked by a
  // conditional, default arguments do not apply and the size must be written out.
  for (const float x : {-46.0f, -32.0f, -20.0f, 20.0f, 32.0f, 46.0f}) {
    const Site verge = world.At({x, 0, -44.5f});
    Pave(verge, {-4.5f, -2.5f, 4.5f, 2}, kLawn);
    (std::abs(x) == 32 ? CherryTree : LeafyTree)(verge, 0.95f);
    for (const float side : {-1.0f, 1.0f}) Bush(verge.At({side * 3, 0, -1}), 1.3f);
  }
  // The same choice by distance: the gardens at -48 and 46 get cherry trees, those at -36 and 34
  // leafy ones.
  for (const float x : {-48.0f, -36.0f, 34.0f, 46.0f}) {
    const Site garden = world.At({x, 0, -24.5f});
    Pave(garden, {-5, -4, 5, 4}, kLawn);
    (std::abs(x) > 40 ? CherryTree : LeafyTree)(garden, 1.1f);
    Bush(garden.At({3, 0, 1.5f}), 1.3f);
    Bush(garden.At({-3, 0, -1}));
  }
}

}  // namespace

void BuildShoppingStreet(const Site& world) {
  PaveStreet(world);
  FurnishPavements(world);
  DressCorners(world);
  BuildAvenue(world);
  BuildStationSquare(world);
  for (const Neighbour& shop : kNeighbours) BuildNeighbour(world, shop);
}

}  // namespace town
