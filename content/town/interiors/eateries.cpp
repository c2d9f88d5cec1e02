/*
 * Furnishes four eating rooms and a takoyaki stall. Each public function takes its Premises and
 * asks it for sites on the floor, the walls or the ceiling, then fills them with kitchen units,
 * seating and decoration. ShopCounter and Cupboards hand back a site for their top, so goods set
 * on it start from height 0. The local helpers build pieces in the frame they are given and know
 * nothing of the shop. Shared pieces such as WallMenu and TableForTwo receive the shop's name or
 * the Premises itself.
 */
#include "content/town/interiors/fittings.h"
#include "content/town/kit/facade.h"
#include "content/town/kit/facilities.h"
#include "content/town/props/plants.h"
#include "content/town/props/street_furniture.h"

namespace town {
namespace {

using enum Poster::Motif;

void TiledSplashback(const Site& wall, float width, Color color) {
  wall.Add(Panel({width, 1.1f}, color).At({0, 1.4f, -0.015f}), kFloorTiles);
}

Shape Stack(const Shape& piece, int count, float step) {
  // The first piece stays where it is and the others rise from it. A step smaller than the piece
  // makes them nest: five cups 0.09 tall at 0.04 apart reach only 0.25.
  return piece.Repeated(count, {0, step, 0});
}

Shape Bowl(Color color) { return Cone(0.05f, 0.11f, 0.08f, color, 8); }

void SodaFountain(const Site& top) {
  top.Add(Block({0.9f, 0.6f, 0.3f}, kSilver, 0.02f).At({0, 0, 0.05f}) +
          Panel({0.8f, 0.24f}, kCharcoal).At({0, 0.16f, -0.105f}) +
          Stack(Cup(kRed), 5, 0.04f).At({0.6f, 0, 0}).Repeated(2, {0.12f, 0, 0}));
  float x = -0.3f;
  for (const Color soda : {kRed, kOrange, kLime, kPurple}) {
    top.Add(Panel({0.16f, 0.2f}, soda).Glowing().At({x, 0.44f, -0.105f}));
    x += 0.2f;
  }
}

void Checkerboard(const Site& middle, int columns, int rows, Color color) {
  constexpr float kSquare = 0.5f;
  // Only the coloured squares are laid, and the floor shows through as the others. A pair touches
  // corner to corner and repeats once a metre both ways, so 3 columns and 8 rows cover 3 by 8
  // metres.
  const Shape pair = Tile(Vec2(kSquare), color).Row(2, {kSquare, 0, kSquare});
  middle.Add(
      pair.Row(columns, {2 * kSquare, 0, 0}).Row(rows, {0, 0, 2 * kSquare}).At({0, 0.006f, 0}));
}

void CakeCase(const Site& top) {
  top.Add(Block({1.5f, 0.03f, 0.46f}, kWhite) +
          Block({1.5f, 0.02f, 0.46f}, kGold).At({0, 0.34f, 0}));
  float x = -0.54f;
  for (const char* cake : {"StrawberryCake", "CheeseCake", "Donut", "Croissant"}) {
    top.Add(Sample(cake, 0.24f).At({x, 0.03f, -0.03f}));
    x += 0.36f;
  }
  // The pane is 0.02 smaller than the base and the lid each way, so their sides do not coincide.
  // Samples are at most 0.24 high and stand on 0.03, which keeps them below the lid at 0.34.
  top.Add(Block({1.48f, 0.34f, 0.44f}, kGlass.WithAlpha(0.18f)), kPane);
}

Shape EspressoMachine() {
  return Block({0.7f, 0.46f, 0.3f}, kWine, 0.03f).At({0, 0, 0.04f}) +
         Panel({0.58f, 0.2f}, kCharcoal).At({0, 0.15f, -0.115f}) +
         (Cup(kWhite).At({0, 0, -0.16f}) + Cup(kWhite).At({0, 0.46f, 0}) +
          Disc(0.04f, kGold, 8).At({0, 0.35f, -0.115f}))
             .Row(3, {0.2f, 0, 0});
}

void Piano(const Site& wall) {
  // Each pair is a z and a height, with the wall at 0 and the room on the negative side. The steps
  // in the outline form the keyboard shelf, which juts out to -0.6.
  wall.Solid(ExtrudeSide({{0, 0},
                          {-0.35f, 0},
                          {-0.35f, 0.6f},
                          {-0.6f, 0.62f},
                          {-0.6f, 0.72f},
                          {-0.35f, 0.74f},
                          {-0.35f, 1.25f},
                          {0, 1.25f}},
                         1.5f, kDarkWood));
  wall.Add(Block({1.36f, 0.03f, 0.18f}, kWhite).At({0, 0.72f, -0.49f}) +
           Tile({0.03f, 0.1f}, kInk).At({0, 0.755f, -0.45f}).Row(18, {0.072f, 0, 0}) +
           Panel({0.4f, 0.26f}, kCream).At({0, 0.98f, -0.36f}) +
           Vase(kRed).At({0.5f, 1.25f, -0.18f}));
}

void Television(const Site& wall, float height) {
  // The height given is that of the shelf's upper face, on which the set stands. The cabinet's
  // front is at -0.42 and the screen at -0.425, with the grass and the sun another 0.004 forward
  // so that they cover the sky.
  wall.Add(Box({1, 0.04f, 0.45f}, kDarkWood).At({0, height - 0.02f, -0.22f}) +
           Block({0.85f, 0.6f, 0.4f}, kCharcoal, 0.04f).At({0, height, -0.22f}) +
           (Panel({0.7f, 0.46f}, kSky) + Panel({0.7f, 0.2f}, kGrass).At({0, -0.13f, -0.004f}) +
            Disc(0.06f, kYellow, 8).At({0.2f, 0.1f, -0.004f}))
               .Glowing()
               .At({0, height + 0.3f, -0.425f}));
}

void WaterCooler(const Site& wall) {
  Cupboards(wall, 0.9f, kWood, kPaleWood)
      .Add(Cylinder(0.14f, 0.4f, kSky, 8).At({-0.2f, 0, 0}) +
           Stack(Cup(kGlass), 3, 0.05f).At({0.2f, 0, 0}).Row(2, {0.12f, 0, 0}));
  wall.Board({"お水はセルフ"}, {0, 1.55f, 0}, {0.9f, 0.22f}, 0.01f);
}

}  // namespace

void FurnishBurgerShop(const Premises& shop) {
  // Three metres wide, the chequered strip marks the aisle between the inner tables, which are
  // centred 2.7 to either side.
  Checkerboard(shop.At(0, 4.3f), 3, 8, kVermilion);
  const Site counter = ShopCounter(shop, kGreen, kCream, -3.4f, kRibs);
  const Shape tray = Block({0.5f, 0.02f, 0.36f}, kRed);
  counter.Add((tray + Sample("CheeseBurger", 0.17f).At({-0.12f, 0.02f, 0}) +
               Sample("Poteto", 0.17f).At({0.12f, 0.02f, 0}))
                  .At({-1.2f, 0, 0}) +
              Stack(tray, 4, 0.03f).At({-2.9f, 0, 0}));
  TiledSplashback(shop.Back(0), 11.6f, kWhite);
  SodaFountain(Cupboards(shop.Back(0), 5, kSilver).At({-1.4f, 0, 0}));
  Range(shop.Back(-3.4f));
  Refrigerator(shop.Back(-4.8f), kSilver);
  WallMenu(shop.Back(0.2f), shop.name, kYellow, kWine);

  // Gives eight tables: a sofa table by each wall with a lamp over it, and a chair table nearer
  // the aisle, set back by 0.4 so that the rows are staggered.
  for (const float z : {2.0f, 5.4f}) {
    for (const float side : {-1.0f, 1.0f}) {
      TableForTwo(shop, shop.At(side * 5, z), {Sofa(0.7f, kRed), kCream, kSilver, Cup(kYellow)});
      TableForTwo(shop, shop.At(side * 2.7f, z + 0.4f), {Chair(kYellow), kWhite, kSilver, {}});
      PendantLamp(shop.Ceiling(side * 5, z), kGreen);
    }
  }
  Hang(shop.Right(2), {kSunrise, "朝バーガー", kCream, kOrange});
  Hang(shop.Right(3.7f), {kStars, "ポテト増量", kGreen, kRed});
  Hang(shop.Right(5.4f), {kHeart, "おかわり自由", kYellow, kRed});
  // A width of 7.2 is exactly three of Bunting's swags of 2.4, so the string ends where a swag
  // does.
  Bunting(shop.Right(4.6f), 7.2f, 3.1f);
  Bunting(shop.Left(4.6f), 7.2f, 3.2f);
  LitterBins(shop.Left(7.6f).At({0, 0, -0.25f}));
  PottedPlant(shop.At(5.3f, 7.6f));
  // The burger is tilted before it is flattened, which makes a relief of a tilted burger. In the
  // other order it would be a thin slab leaning out of the wall.
  shop.Back(4.4f).Add(Sample("CheeseBurger", 1.3f)
                          .Turned(Vec3(-12, 0, 10))
                          .Scaled({1, 1, 0.15f})
                          .At({0, 2.1f, -0.12f}));
  HangingSign(shop.Ceiling(-2.2f, 8.9f), {"お受け取り", kGreen, kCream});
}

void FurnishCafe(const Premises& shop) {
  CeilingBeams(shop.floor, shop.size);
  const Site counter = ShopCounter(shop, kDarkWood, kWood, -3, kPlanks);
  CakeCase(counter.At({-1.9f, 0, 0}));
  counter.Add(Vase(kYellow).At({1.2f, 0, 0}));
  Cupboards(shop.Back(0), 7, kPine, kWood).Add(EspressoMachine().At({1.4f, 0, 0}));
  JarShelf(shop.Back(-1.8f), 3, 1.45f, {kDarkWood, kWood, kCream, kWine});
  WallMenu(shop.Back(0), shop.name, kPine.Shaded(0.7f), kCream, 2.45f);

  const TableStyle style{Sofa(0.52f, kWine), kDarkWood, kInk, Vase(kPink)};
  // The rug covers x from -0.8 to 4.6 and z from 0.8 to 6.4, which takes in the middles of all
  // four tables below. Move them together.
  Rug(shop.At(1.9f, 3.6f), {5.4f, 5.6f}, kPine, kGold);
  // The near tables leave the way from the door to the counter clear of the seats' standing room.
  for (const Vec2 at : {Vec2(3.6f, 2), Vec2(3.6f, 5.2f), Vec2(0.85f, 2), Vec2(0.85f, 5.2f)}) {
    TableForTwo(shop, shop.At(at.x, at.y), style);
    PendantLamp(shop.Ceiling(at.x, at.y), kOrange, 1);
  }
  Piano(shop.Left(5.6f));
  Bookshelf(shop.Left(1.5f), 1.6f);
  const Site armchair = shop.At(-4.3f, 3.5f, 90);
  armchair.Add(Sofa(0.6f, kGold));
  // This armchair has no table and so does not go through TableForTwo; its put set and its solid
  // footprint are set up here. The corners are in the chair's own frame, which is turned by 90
  // degrees.
  SolidSeat(armchair, AddPutSet(armchair), {-0.41f, -0.4f}, {0.41f, 0.23f});
  Hang(shop.Left(3.5f), {kCat, "看板ねこ", kSand, kCharcoal});
  Hang(shop.Right(2), {kMountain, "高原の朝", kGlass, kPine});
  Hang(shop.Right(5.2f), {kBlossom, "春ブレンド", kCream, kPink});
  WallClock(shop.Right(3.6f).At({0, 2.3f, 0}), 0.28f);
  PottedPlant(shop.At(4.3f, 7));
}

void FurnishRamenBar(const Premises& shop) {
  CeilingBeams(shop.floor, shop.size);
  const Site counter = ShopCounter(shop, kWine, kPaleWood, -2.9f, kPlanks);
  counter.Add(Stack(Bowl(kRed), 5, 0.035f).At({-1.7f, 0, 0}).Row(3, {0.26f, 0, 0}) +
              Sample("Ramen", 0.3f).At({-0.9f, 0, -0.05f}) + LuckyCat().At({1.5f, 0, 0}));
  TiledSplashback(shop.Back(0), 8.6f, kWhite);
  Range(shop.Back(-2.2f));
  Cupboards(shop.Back(0.6f), 4.2f, kSilver)
      .Add(CookingPot(0.2f, 0.4f).At({-1.5f, 0, 0}) +
           Block({0.5f, 0.04f, 0.3f}, kPaleWood).At({0.6f, 0, 0}));
  Refrigerator(shop.Back(-3.6f), kSilver);
  WallMenu(shop.Back(0), shop.name, kRed, kWhite);
  MenuSlips(shop.Back(2.4f), {"しょうゆ", "みそ", "しお", "とんこつ", "ぎょうざ", "替え玉"}, 2.55f);

  const TableStyle style{Stool(kRed), kRed, kDarkWood, Cruet()};
  // Negative z leads away from the wall, so each row of seats stands 0.8 into the room. The
  // lanterns below are centred on the same 3.2.
  SeatsInARow(shop, shop.Left(3.2f).At({0, 0, -0.8f}), 3, style);
  SeatsInARow(shop, shop.Right(3.2f).At({0, 0, -0.8f}), 3, style);
  for (const float x : {-1.45f, 1.45f}) TableForTwo(shop, shop.At(x, 3.4f), style);
  for (const float z : {1.9f, 3.2f, 4.5f}) {
    for (const float x : {-3.7f, 3.7f}) Lantern(shop.Ceiling(x, z));
  }
  Hang(shop.Right(1.9f), {kSunrise, "大盛無料", kCream, kRed}, 1.65f);
  Hang(shop.Right(4.5f), {kWaves, "冷やし中華", kWhite, kBlue}, 1.65f);
  shop.Right(3.2f).Board({"一杯入魂", kWhite, kInk}, {0, 1.7f, 0}, {1.4f, 0.45f}, 0.03f);
  WaterCooler(shop.Left(5.9f));
}

void FurnishDiner(const Premises& shop) {
  CeilingBeams(shop.floor, shop.size);
  const Site counter = ShopCounter(shop, kWood, kPaleWood, -3.4f, kPlanks);
  counter.Add(Sample("TempuraMeal", 0.45f).At({-1.3f, 0, 0}) +
              Sample("RoastedPork", 0.55f).At({-2.5f, 0, 0}) + LuckyCat().At({1.5f, 0, 0}));
  Range(shop.Back(-3.2f));
  Cupboards(shop.Back(0.3f), 5.6f, kWood, kSilver)
      .Add(Stack(Bowl(kWhite), 4, 0.035f).At({1.5f, 0, 0}).Row(4, {0.26f, 0, 0}) +
           (Cylinder(0.2f, 0.24f, kWhite) +
            Dome(0.2f, kSakura).Scaled({1, 0.4f, 1}).At({0, 0.24f, 0}))
               .At({-1.6f, 0, 0}));
  JarShelf(shop.Back(0.3f), 4, 1.5f, {kPine, kDarkWood, kNavy});
  WallMenu(shop.Back(0.2f), shop.name, kCream, kWine, 2.5f);
  Television(shop.Back(4.3f), 2.1f);

  const TableStyle style{Chair(kNavy, kDarkWood), kPaleWood, kDarkWood, Cruet()};
  for (const float z : {2.0f, 5.0f}) {
    for (const float x : {-4.5f, -2.2f, 2.2f, 4.5f}) TableForTwo(shop, shop.At(x, z), style);
    // 3.35 is midway between the tables at 2.2 and 4.5, so one lantern serves a pair.
    for (const float x : {-3.35f, 3.35f}) Lantern(shop.Ceiling(x, z), kLamp);
  }
  // Nine slips at a pitch of 0.3 take 2.6 metres of wall, centred on 3.5.
  MenuSlips(shop.Left(3.5f), {"焼き魚", "からあげ", "親子丼", "とんかつ", "カレー", "うどん",
                              "おでん", "冷奴", "みそ汁"});
  Hang(shop.Right(3.5f), {kMountain, "日本晴れ", kCream, kBlue}, 2, 1.4f);
  Hang(shop.Right(5.2f), {kBlossom, "春の定食", kWhite, kPink});
  Hang(shop.Right(1.8f), {kWaves, "夏まつり", kNavy, kTeal});
  WaterCooler(shop.Left(6.9f));
}

void FurnishTakoyakiStall(const Premises& stall) {
  // Everything shown on the counter is placed from this site, 0.9 above the floor.
  const Site top = stall.floor.At({0, 0.9f, 0.25f});
  top.Detail(Sample("OctopusBall", 0.26f).At({0.35f, 0, -0.05f}) +
             Bottle(kDarkWood).At({0.15f, 0, 0.35f}) + Bottle(kCream).At({0.3f, 0, 0.35f}));
  // The mascot, with a cloth round its head.
  top.Detail((Sphere(0.16f, kRed, 8).At({0, 0.24f, 0}) +
              Torus(0.14f, 0.02f, kWhite, 8, 3).At({0, 0.33f, 0}) +
              Capsule({0.05f, 0.1f, 0}, {0.18f, 0.03f, 0}, 0.035f, kRed, 4).Around(6) +
              Disc(0.02f, kInk, 6).At({0.055f, 0.26f, -0.155f}).MirroredX() +
              Rod({0, 0.19f, -0.1f}, {0, 0.19f, -0.2f}, 0.035f, kPink))
                 .At({-1.62f, 0, 0}));
  stall.floor.Lamp({0, 2.2f, 0.2f}, 5);
  const Site back = stall.At(0, 2.8f);
  // This panel does duty as the back wall and can be seen from behind, hence TwoSided. It covers
  // heights from 0.95 to 2.65, and the menu is hung at 1.75 to fall within it.
  back.Add(Panel({3.8f, 1.7f}, kCream).TwoSided().At({0, 1.8f, 0}), kRibs);
  WallMenu(back, stall.name, kYellow, kRed, 1.75f);
  back.Solid(Block({0.5f, 0.35f, 0.4f}, kYellow).At({1.3f, 0, -0.3f}).Repeated(2, {0, 0.36f, 0}),
             kRibs);
  for (const float x : {-1.5f, 1.5f}) {
    // Adds two standing places, 0.7 in front of the stall's origin, to the list that Spots()
    // holds.
    stall.Spots().stands.push_back(stall.floor.Place("Queue", {x, 0, -0.7f}));
  }
}

}  // namespace town
