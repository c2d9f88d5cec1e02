/*
 * Fits out the convenience store, the drug store and the police box. Small helpers build the
 * pieces peculiar to them, and each Furnish function places these and the shared fittings by
 * coordinates in its Premises. Pieces for a wall take a site on that wall and grow towards -z,
 * while free-standing ones take a point on the floor. Nothing here checks for overlaps: the
 * positions and widths are matched by hand, so moving or widening one piece means checking its
 * neighbours.
 */
#include "content/clips/measures.h"
#include "content/town/interiors/decor.h"
#include "content/town/interiors/fittings.h"
#include "content/town/kit/facilities.h"
#include "content/town/props/plants.h"
#include "content/town/props/street_furniture.h"

namespace town {
namespace {

using enum Poster::Motif;

/// Lit shelves behind glass doors.
void Cooler(const Site& wall, float width, Wares wares, const Sign& sign) {
  // Five rows bring the side frames up to 1.98, which is where the header block below begins.
  Shelves(wall, width, 5, wares, kSilver);
  // The posts divide the width into whole bays of at least 1: a width of 4 gives 5 posts 1 apart,
  // and 3.5 gives 4 posts about 1.17 apart. The width must be at least 1, or the bay count is
  // zero.
  wall.Add(Block({width + 0.06f, 0.45f, 0.46f}, sign.board).At({0, 1.98f, -0.23f}) +
           Block({0.05f, 1.9f, 0.04f}, kSlate)
               .At({0, 0.1f, -0.43f})
               .Row(static_cast<int>(width) + 1, {width / static_cast<int>(width), 0, 0}));
  // The glass is added apart from the opaque parts because kPane applies to a whole Add.
  wall.Add(Panel({width, 1.85f}, kGlass.WithAlpha(0.14f)).At({0, 1.05f, -0.43f}), kPane);
  wall.Show(sign, {0, 2.2f, -0.47f}, {1.8f, 0.36f});
}

void IceCreamChest(const Site& site) {
  site.Solid(Block({1.6f, 0.8f, 0.8f}, kWhite, 0.04f).DarkenedBelow(0.85f));
  site.Add(Tile({1.45f, 0.66f}, kGlass).At({0, 0.805f, 0}));
  // Four flavours 0.36 apart are centred on the chest: -0.54, -0.18, 0.18 and 0.54.
  float x = -0.54f;
  for (const Color flavour : {kPink, kMint, kYellow, kWood}) {
    site.Add(Cylinder(0.08f, 0.03f, flavour, 6).At({x, 0.8f, 0}).Row(3, {0, 0, 0.2f}));
    x += 0.36f;
  }
  site.Blade({"アイス", kSky, kWhite}, {0, 0.48f, 0}, {1.2f, 0.36f}, 0.8f);
}

void CashMachine(const Site& wall) {
  // The outline is given as depth and height: 0.6 deep up to the keypad ledge, then sloping back
  // to an upright 0.3 deep for the screen.
  wall.Solid(
      ExtrudeSide({{0, 0}, {-0.6f, 0}, {-0.6f, 0.95f}, {-0.3f, 1.1f}, {-0.3f, 1.7f}, {0, 1.7f}},
                  0.7f, kSilver));
  // Both panels float 0.005 ahead of the faces at -0.3 and -0.6, so that they don't share a plane
  // with them.
  wall.Add(Panel({0.46f, 0.3f}, kSky).Glowing().At({0, 1.3f, -0.305f}) +
           Panel({0.3f, 0.04f}, kInk).At({0, 0.8f, -0.605f}));
  wall.Show(Sign{"ATM", kGreen, kWhite, true}, {0, 1.58f, -0.305f}, {0.6f, 0.2f});
}

void Baskets(const Site& site, Color color) {
  // The baskets widen upwards and rise by only 0.09 each, so they sit inside one another: five
  // make a stack 0.22 + 4 * 0.09 = 0.58 high.
  site.Solid(Block({0.36f, 0.22f, 0.26f}, color).Tapered({1.25f, 1.25f}).Repeated(5, {0, 0.09f, 0}),
             kRibs);
}

/// A heap of one article on a low stand.
void Promotion(const Site& site, const std::string& itemId, const Sign& sign) {
  site.Solid(Block({0.9f, 0.7f, 0.6f}, kWhite).DarkenedBelow());
  site.Add(Sample(itemId, 0.34f).At({0, 0.7f, 0}).Row(3, {0.28f, 0, 0}));
  site.Show(sign, {0, 0.42f, -0.305f}, {0.84f, 0.36f});
}

void StripeRound(const Premises& shop, Color color) {
  // The caller passes the middle of a wall, and a length 0.4 short of the room leaves 0.2 free at
  // each corner. The front wall gets no stripe.
  const auto stripe = [&](const Site& wall, float length) {
    wall.Add(Panel({length, 0.22f}, color).At({0, 3.1f, -0.01f}) +
             Panel({length, 0.07f}, kYellow).At({0, 2.92f, -0.01f}));
  };
  stripe(shop.Back(0), shop.size.x - 0.4f);
  stripe(shop.Left(shop.size.z / 2), shop.size.z - 0.4f);
  stripe(shop.Right(shop.size.z / 2), shop.size.z - 0.4f);
}

}  // namespace

void FurnishConvenienceStore(const Premises& shop) {
  StripeRound(shop, kTeal);
  // The returned site lies on the counter top: goods stand at y 0, and a negative y reaches down
  // the front.
  const Site counter = ShopCounter(shop, kTeal, kWhite);
  counter.Add(Block({0.8f, 0.06f, 0.4f}, kRed).At({-1.9f, 0, 0}).Repeated(2, {0, 0.42f, 0}) +
              Dome(0.08f, kWhite, 6).At({-1.9f, 0.06f, 0}).Row(4, {0.18f, 0, 0}) +
              Sample("Onigiri", 0.12f).At({1.2f, 0, -0.1f}).Row(3, {0.16f, 0, 0}));
  // Fills the space between the two red plates exactly: the lower one ends at 0.06, the upper one
  // starts at 0.42, and this is 0.36 high around 0.24.
  counter.Add(Box({0.78f, 0.36f, 0.38f}, kLamp.WithAlpha(0.3f)).At({-1.9f, 0.24f, 0}), kPane);
  counter.Show(Sign{"いらっしゃいませ", kTeal, kWhite}, {0, -0.4f, -0.29f}, {2.2f, 0.36f});
  const Site back = Cupboards(shop.Back(0), 5.4f, kWhite);
  // The brackets join casing and door before the move and the repeat, so both ovens get both
  // parts.
  back.Add((Block({0.5f, 0.32f, 0.36f}, kSilver, 0.02f) +
            Panel({0.32f, 0.2f}, kCharcoal).At({-0.05f, 0.16f, -0.185f}))
               .At({-1.7f, 0, 0})
               .Row(2, {0.6f, 0, 0}));
  WallMenu(shop.Back(-0.2f), shop.name, kWhite, kNavy, 2.15f);

  // At 4 wide, the coolers cover z 1.6 to 5.6 and 5.8 to 9.8. Their headers are 0.06 wider, which
  // leaves 0.14 between them.
  Cooler(shop.Left(3.6f), 4, Wares::kDrinks, {"つめたい飲み物", kBlue, kWhite, true});
  Cooler(shop.Left(7.8f), 4, Wares::kLunches, {"おにぎり・お弁当", kOrange, kWhite, true});
  // Turned by 90, the gondolas run from front to back, z 3 to 6.6. They stand 2.7 apart and are
  // 0.8 deep, so the aisles are 1.9 wide.
  Gondola(shop.At(-4, 4.8f, 90), 3.6f, Wares::kSnacks, {"おかし", kPink, kWhite});
  Gondola(shop.At(-1.3f, 4.8f, 90), 3.6f, Wares::kSnacks, {"カップ麺", kRed, kWhite});
  Gondola(shop.At(1.4f, 4.8f, 90), 3.6f, Wares::kRemedies, {"日用品", kTeal, kWhite});
  Shelves(shop.Front(-2.6f).At({0, 0, -0.05f}), 5, 2, Wares::kMagazines);
  Baskets(shop.At(1.7f, 0.7f), kOrange);
  Promotion(shop.At(3.9f, 6.2f), "PotatoChips", {"新発売", kRed, kYellow});
  // Hangs over the stand placed just above, at the same x and z; move the two together.
  HangingSign(shop.Ceiling(3.9f, 6.2f), {"春のおかし祭", kPink, kWhite}, 2.2f);
  HangingSign(shop.Ceiling(-1.3f, 4), {"おにぎり 80円", kYellow, kRed}, 2.2f);
  // Covers x 3.1 to 5.5, between the cupboards, which end at 2.7, and the cash machine, which
  // starts at 5.75.
  Shelves(shop.Back(4.3f), 2.4f, 4, Wares::kSnacks);

  SeatsInARow(shop, shop.Right(3.2f).At({0, 0, -0.8f}), 3, {Stool(kYellow), kPaleWood, kWhite, {}});
  // The chest is 0.8 deep around its middle, so 0.45 from the wall leaves a gap of 0.05 behind it.
  IceCreamChest(shop.Right(7).At({0, 0, -0.45f}));
  CashMachine(shop.Back(6.1f));
  Hang(shop.Right(6.4f), {kSunrise, "新商品", kWhite, kOrange}, 1.95f);
  Hang(shop.Right(7.5f), {kFace, "バイト募集", kMint, kWood}, 1.95f);
  WallClock(shop.Back(4.9f).At({0, 2.35f, 0}), 0.25f);
}

void FurnishDrugStore(const Premises& shop) {
  StripeRound(shop, kGreen);
  const Site counter = ShopCounter(shop, kWhite, kMint);
  counter.Show(Sign{"お薬のご相談", kGreen, kWhite}, {0, -0.4f, -0.29f}, {2, 0.36f});
  counter.Add(Sample("Milk", 0.22f).At({-1.8f, 0, 0}).Row(4, {0.2f, 0, 0}));
  Shelves(shop.Back(0), 6, 4, Wares::kRemedies);
  // Four rows of shelves end at 1.6, and the menu is set at 2.3 to clear them.
  WallMenu(shop.Back(0), shop.name, kWhite, kGreen, 2.3f);
  Shelves(shop.Left(4.4f), 6, 5, Wares::kRemedies);
  // Covers z 4.1 to 7.1, and the snack shelves after it 0.9 to 3.9.
  Cooler(shop.Right(5.6f), 3, Wares::kDrinks, {"栄養ドリンク", kGreen, kYellow, true});
  Shelves(shop.Right(2.4f), 3, 5, Wares::kSnacks);
  Gondola(shop.At(-2.9f, 4.4f, 90), 3, Wares::kRemedies, {"かぜ薬", kBlue, kWhite});
  Gondola(shop.At(2.9f, 4.4f, 90), 3, Wares::kRemedies, {"ビタミン", kOrange, kWhite});
  Promotion(shop.At(-1.4f, 5.2f), "ProteinGold", {"筋力アップ", kGold, kInk});
  Promotion(shop.At(1.4f, 5.2f), "SpeedMonster", {"俊足", kSky, kNavy});
  // The stand reaches back to z 2.85, just short of the gondola's end panel at about 2.88.
  Promotion(shop.At(-2.9f, 2.55f), "StrongDouble", {"本日特売", kRed, kYellow});
  Baskets(shop.At(1.8f, 0.7f), kGreen);
  Hang(shop.Back(-4.2f), {kHeart, "健康第一", kMint, kPink});
  Hang(shop.Back(4.2f), {kStars, "ポイント５倍", kNavy, kRed});
  Bunting(shop.Left(4.6f), 7.2f, 2.75f);
  HangingSign(shop.Ceiling(-2.9f, 4.4f), {"医薬品", kBlue, kWhite});
  HangingSign(shop.Ceiling(2.9f, 4.4f), {"健康食品", kOrange, kWhite});
}

namespace {

/// The neighbourhood as the officers know it: the loop road and the cross street, the districts
/// round them, the river and the sea.
Picture BeatMap() {
  return {"beat map", {320, 240}, [](Drawing& d) {
            // Painted from the bottom up: ground, water, districts, roads, then labels. A fill
            // moved further down would hide what is drawn before it.
            d.Fill(Lerp(kCream, kWhite, 0.5f));
            d.Fill(Path::Rect({0, 200}, {320, 40}), Lerp(kSky, kWhite, 0.3f));
            d.Fill(Path::Rect({0, 0}, {26, 240}), Lerp(kSky, kWhite, 0.3f));
            d.Fill(Path::Rect({220, 40}, {80, 120}, 8), Lerp(kGrass, kWhite, 0.35f));
            d.Fill(Path::Rect({110, 14}, {100, 40}, 6), Lerp(kSakura, kWhite, 0.3f));
            d.Fill(Path::Rect({40, 150}, {70, 40}, 6), Lerp(kYellow, kWhite, 0.5f));
            d.Fill(Path::Rect({210, 168}, {90, 28}, 4), Lerp(kSlate, kWhite, 0.5f));
            d.Stroke(Path::Rect({60, 64}, {150, 96}, 14), kWhite, 11);
            // The same path again, thinner, leaves a dark line along the middle of the white road.
            d.Stroke(Path::Rect({60, 64}, {150, 96}, 14), kSlate, 1.5f);
            // The two streets cross at (135, 112), the centre of the loop. This one starts at x
            // 26, the edge of the river.
            d.Stroke(Path::Line({{26, 112}, {300, 112}}), kWhite, 8);
            d.Stroke(Path::Line({{135, 10}, {135, 200}}), kWhite, 8);
            d.Text("商店街", {135, 98}, {.size = 14, .color = kInk});
            d.Text("大学", {160, 34}, {.size = 14, .color = kInk});
            d.Text("公園", {260, 100}, {.size = 14, .color = kInk});
            d.Text("住宅地", {75, 170}, {.size = 13, .color = kInk});
            d.Text("港", {255, 182}, {.size = 13, .color = kInk});
            d.Fill(Path::Circle({150, 124}, 7), kRed);
            d.Text("交番", {176, 128}, {.size = 13, .color = kRed, .bold = true});
            d.Text("管内地図", {270, 18}, {.size = 15, .color = kNavy, .bold = true});
          }};
}

/// Steel drawers for the reports, with a tray on top. It stands in the corner behind the desk,
/// where nobody walks, and is left out of the navigation mesh and the physics.
void FilingCabinet(const Site& wall) {
  wall.Add(Block({0.5f, 1.32f, 0.6f}, kSilver).DarkenedBelow().At({0, 0, -0.3f}));
  wall.Add((Panel({0.44f, 0.3f}, Lerp(kSilver, kWhite, 0.3f)).At({0, 0.2f, -0.605f}) +
            Panel({0.16f, 0.03f}, kSlate).At({0, 0.3f, -0.61f}))
               .Row(4, {0, 0.32f, 0}) +
           Block({0.34f, 0.05f, 0.26f}, kNavy).At({0, 1.32f, -0.3f}) +
           Block({0.3f, 0.03f, 0.22f}, kWhite).At({0, 1.37f, -0.3f}));
}

/// A stand by the door, with the officer's cap and a rain cape on it.
Shape CoatStand() {
  // Built around its own origin on the floor, so the caller picks the spot. The brackets keep the
  // three parts of the cap together when it is moved to the tip of a hook, and the cape ends at
  // 1.75, the top of the pole.
  return Cylinder(0.2f, 0.03f, kCharcoal, 8) + Cylinder(0.025f, 1.75f, kCharcoal, 6) +
         Rod({0, 1.68f, 0}, {0.16f, 1.8f, 0}, 0.015f, kCharcoal).Around(4) +
         (Cylinder(0.13f, 0.07f, kNavy, 10) +
          Cylinder(0.14f, 0.015f, kInk, 10).At({0, -0.005f, 0}) +
          Block({0.08f, 0.03f, 0.05f}, kGold).At({0, 0.03f, 0.13f}))
             .At({0.12f, 1.8f, 0}) +
         Cone(0.22f, 0.08f, 0.9f, Lerp(kNavy, kSky, 0.3f), 8).At({-0.14f, 0.85f, 0});
}

}  // namespace

void FurnishPoliceBox(const Premises& box) {
  constexpr float kDesk = measures::kDeskHeight;
  // A seat looks along +z, the opposite of a wall site. Turned by 180, the officer looks towards
  // the front, with the desk and the things on it at positive z.
  const Site officer = box.At(-1.2f, 4.4f, 180);
  DeskAhead(officer, {1.6f, 0.8f}, kMint, kSlate);
  officer.Add(Chair(kNavy) + Block({0.2f, 0.08f, 0.2f}, kInk, 0.02f).At({0.55f, kDesk, 0.6f}) +
              Block({0.3f, 0.03f, 0.22f}, kWhite).At({0, kDesk, 0.5f}) +
              Cup(kTeal).At({-0.4f, kDesk, 0.5f}));
  officer.At({0, kDesk + 0.09f, 0.95f})
      .Blade({"パトロール中", kYellow, kInk}, {}, {0.7f, 0.16f}, 0.03f);
  // AddStayPoint runs first, since SolidSeat needs what it returns.
  SolidSeat(officer, AddStayPoint(officer, "PoliceDesk", {Stay::IsSit}));
  // Unturned, this chair looks towards the back, straight at the officer 1.5 away across the desk.
  const Site visitor = box.At(-1.2f, 2.9f);
  visitor.Add(Chair(kSilver));
  SolidSeat(visitor, AddPutSet(visitor));

  Cupboards(box.Back(2), 2.4f, kSilver, kWhite, 0.6f);
  box.Back(2).Board({"押収品", kWhite, kRed}, {0, 1.3f, 0}, {0.9f, 0.3f}, 0.02f);
  box.Back(-1.2f).Board({"地域の安全", kWhite, kNavy}, {0, 2.3f, 0}, {2, 0.5f}, 0.04f);
  WallClock(box.Back(2).At({0, 2.3f, 0}), 0.22f);
  Bookshelf(box.Left(4.7f), 1.6f);
  Hang(box.Left(1.4f), {kFace, "指名手配", kWhite, kCharcoal});
  Hang(box.Left(2.4f), {kCat, "迷い猫", kCream, kOrange});
  Hang(box.Left(3.3f), {kSunrise, "交通安全", kWhite, kGreen});
  PottedPlant(box.At(2.9f, 0.7f));

  // The same x as the desk puts the map behind the officer. Its board ends at 1.91, below the sign
  // at 2.3, whose lower edge is at 2.05.
  const Site map = box.Back(-1.2f);
  map.Add(Box({1.5f, 1.12f, 0.04f}, kPaleWood).At({0, 1.35f, -0.02f}));
  // 1.4 by 1.05 keeps the 4:3 shape of the 320 by 240 drawing.
  map.Show(BeatMap(), {0, 1.35f, -0.045f}, {1.4f, 1.05f});
  FilingCabinet(box.Back(-2.95f));
  box.At(-2.9f, 0.5f).Add(CoatStand());
  // Front turns its site round, so -0.14 still leads into the room; with a radius of 0.08 the
  // cylinder stands 0.06 clear of the wall.
  box.Front(1.2f).Add(Cylinder(0.08f, 0.5f, kRed, 8).At({0, 0, -0.14f}) +
                      Cylinder(0.03f, 0.1f, kCharcoal, 6).At({0, 0.5f, -0.14f}));
  Rug(box.At(0, 0.8f), {1.2f, 0.7f}, kSlate, kCharcoal);
}

}  // namespace town
