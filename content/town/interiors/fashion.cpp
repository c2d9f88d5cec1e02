/*
 * Furnishes a hair salon and a clothes shop by adding shapes, solid boxes and places to use onto
 * sites taken from the given premises. Small builders make one fitting each around a local site,
 * and the two public functions choose where those sites go. Against a wall, +Z runs into the wall
 * and -Z out into the room, so depths are negative. For goods, one number picks the price, the
 * thing on show and the ticket's value, which keeps the three in step.
 */
#include "content/clips/measures.h"
#include "content/town/interiors/fittings.h"
#include "content/town/kit/facilities.h"
#include "content/town/props/plants.h"
#include "content/town/props/street_furniture.h"
#include "content/wardrobe/accessories.h"
#include "content/wardrobe/catalogue.h"
#include "npc/routes/salon.h"
#include "player/facilities/facility_props.h"

namespace town {
namespace {

using enum Poster::Motif;

// Indexed by the number that is also cast to people::Hat, so the order has to follow that enum.
// Were the count to grow past six, the added hats would be priced at zero.
constexpr int kHatPrices[people::kAccessoriesOfAKind] = {300, 400, 500, 300, 800, 1000};
// Indexed by the costume's place in the list of option meshes. The length comes from the list
// itself, so it has to hold at least people::kAccessoriesOfAKind prices, the bound of the loop
// that reads it.
constexpr int kOutfitPrices[] = {800, 600, 1000, 900, 2000, 1500};
// The dummies wear them cut for the body that a new game starts with.
constexpr NetworkPlayer::CharaType kOutfitsFit = NetworkPlayer::CharaType::AOI;

/// `sitter` faces the wall, a metre and a quarter away.
void StylingStation(const Premises& shop, const Site& sitter) {
  // Undoes the caller's step: the salon passes its right wall moved by -1.25 along Z, and +1.25
  // here comes back to the wall itself.
  const Site wall = sitter.At({0, 0, 1.25f});
  Mirror(wall, {0.9f, 1.3f}, 1.55f, kGold);
  Cupboards(wall, 1.3f, kWhite, kLavender, 0.35f)
      .Add(Bottle(kPink).Scaled(0.7f).At({0.4f, 0, 0}).Row(2, {0.12f, 0, 0}) +
           Vase(kPurple).At({-0.45f, 0, 0}));
  wall.Add(
      Sphere(0.05f, kLamp, 5).Glowing().At({0.62f, 1.6f, -0.06f}).Row(3, {0, 0.4f, 0}).MirroredX());
  sitter.Add(Sofa(0.5f, kPurple) + Cylinder(0.36f, 0.05f, kSilver).At({0, 0, -0.05f}));

  Object& chair = AddStayPoint(sitter, "SalonPoint", {Stay::IsSit}, "SalonPoint");
  // Clear of the hairdresser, who stands just behind it.
  SolidSeat(sitter, chair, {-0.3f, -0.3f}, {0.3f, 0.23f});
  // The hairdresser may stand from z -0.72 to -0.52, while the solid seat ends at -0.3, which
  // leaves 0.22 m between them. The chair's component has to know this place, so the two are made
  // together.
  chair.Add<SalonPoint>().hairdresserPoint =
      AddStayPoint(sitter.At({0.05f, 0, -0.62f}), "HairdresserPoint", {Stay::IsTeach}, "Untagged",
                   Standing{Vec2(-0.1f), Vec2(0.1f)});
  shop.Spots().seats.push_back(chair);
}

// Two of these stand 1.3 m apart, and the room of each reaches 0.62 m to either side, so 0.06 m
// stays free between them. A wider room or a closer pair would make them overlap.
void HoodDryer(const Site& sitter) {
  sitter.Add(Sofa(0.55f, kSakura) + Rod({0, 0.8f, -0.36f}, {0, 1.55f, -0.3f}, 0.025f, kSilver) +
             Dome(0.24f, kWhite).TwoSided().Turned(Vec3(-20, 0, 0)).At({0, 1.42f, -0.08f}));
  // The dryers stand side by side against the wall.
  Object& seat = AddStayPoint(sitter, "Dryer", {Stay::IsSit}, "StayPoint",
                              kSeatRoom.Behind(-0.45f).Left(-0.62f).Right(0.62f));
  SolidSeat(sitter, seat, {-0.3f, -0.4f}, {0.3f, 0.23f});
}

/// A wall's site, with a place in front of it to buy from.
ClothTicket& AddTicket(const Site& wall, ClothTicket::ItemType type, int number, int price) {
  auto& ticket = wall.Trigger("ClothItem", {0, 0, -0.9f}, {0.4f, 1.6f, 0.7f}).Add<ClothTicket>();
  ticket.itemType = type;
  ticket.value = number;
  ticket.price = price;
  return ticket;
}

Sign PriceTag(int price) { return {fmt::format("{}円", price), kWhite, kWine}; }

void HatStand(const Site& wall, int number) {
  constexpr Vec3 kHead{0, 1.3f, -0.32f};
  wall.Solid(Block({0.5f, 1, 0.5f}, kWhite, 0.02f).DarkenedBelow(0.88f).At(Flat(kHead)));
  wall.Add(Lathe({{0.1f, 1}, {0.04f, 1.05f}, {0.04f, 1.2f}}, kCream, 8).At(Flat(kHead)) +
           Sphere(0.115f, kCream, 8).Scaled({1, 1.15f, 1}).At(kHead));
  wall.Show(PriceTag(kHatPrices[number]), {0, 0.82f, -0.575f}, {0.42f, 0.18f});
  BuildAccessory(wall.Place("Hat", kHead, 180), static_cast<people::Hat>(number));
  AddTicket(wall, ClothTicket::ItemType::hat_OP, number, kHatPrices[number]);
}

/// A tailor's dummy in the likeness of a costume, facing -Z.
Shape DressedDummy(const people::Costume& costume) {
  const people::Dye& dye = costume.dye;
  // The comparison relies on the order of the Sleeves enum. Shoulders are at 1.35, so a long
  // sleeve drops 0.43 m and a shorter one 0.17 m.
  const float cuff = costume.cut.sleeves >= people::Sleeves::kLong ? 0.92f : 1.18f;
  // Both variants run up under the top, which begins at 0.92: the skirt ends at 1.0 and the legs
  // at 0.97, so no gap shows at the waist.
  const Shape below =
      costume.cut.HasSkirt()
          ? Cone(0.3f, 0.14f, 0.5f, dye.bottom).Scaled({1, 1, 0.8f}).At({0, 0.5f, 0})
          : Cone(0.065f, 0.09f, 0.75f, dye.bottom, 6).At({0.08f, 0.22f, 0}).MirroredX();
  return Lathe({{0.2f, 0}, {0.02f, 0.04f}, {0.02f, 0.6f}}, kGold, 6) + below +
         Lathe({{0.17f, 0.92f}, {0.14f, 1.08f}, {0.18f, 1.3f}, {0.16f, 1.39f}, {0, 1.43f}}, dye.top)
             .Scaled({1, 1, 0.68f}) +
         Capsule({0.18f, 1.35f, 0}, {0.28f, cuff, 0}, 0.048f, dye.top, 6).MirroredX() +
         Torus(0.06f, 0.022f, dye.trim, 8, 3).At({0, 1.42f, 0}) +
         Disc(0.012f, dye.trim, 5).At({0, 1.2f, -0.122f}).Row(3, {0, 0.08f, -0.004f}) +
         Sphere(0.1f, kCream, 8).Scaled({0.9f, 1.15f, 0.9f}).At({0, 1.55f, 0});
}

void OutfitStand(const Site& wall, int number, const people::Costume& costume) {
  const int price = kOutfitPrices[number];
  wall.Add(Block({0.8f, 0.2f, 0.6f}, kWhite, 0.02f).At({0, 0, -0.32f}) +
           DressedDummy(costume).At({0, 0.2f, -0.32f}));
  wall.Barrier({-0.4f, 0, -0.6f}, {0.4f, 1.8f, 0});
  wall.Show(PriceTag(price), {0, 2.15f, -0.02f}, {0.42f, 0.18f});
  AddTicket(wall, ClothTicket::ItemType::mesh_OP, number, price).charaType = kOutfitsFit;
}

/// Along X.
void ClothesRail(const Site& site) {
  site.Add(Tube({{-0.8f, 0, 0},
                 {-0.8f, 1.4f, 0},
                 {-0.7f, 1.45f, 0},
                 {0.7f, 1.45f, 0},
                 {0.8f, 1.4f, 0},
                 {0.8f, 0, 0}},
                0.02f, kGold, 4));
  site.Barrier({-0.8f, 0, -0.25f}, {0.8f, 1.2f, 0.25f});
  RandomSource dice = site.Dice();
  // Places eight garments, from -0.6 to 0.59. The limit of 0.65 lies well between the eighth and a
  // ninth at 0.76, so rounding in the repeated sum cannot add or drop one.
  for (float x = -0.6f; x < 0.65f; x += 0.17f) {
    const float hem = dice.Between(0.5f, 0.8f);
    site.Add(ExtrudeSide({{-0.17f, hem},
                          {0.17f, hem},
                          {0.15f, 1.18f},
                          {0.27f, 1.14f},
                          {0.22f, 1.33f},
                          {0, 1.41f},
                          {-0.22f, 1.33f},
                          {-0.27f, 1.14f},
                          {-0.15f, 1.18f}},
                         0.05f, Pick(dice, {kPink, kSky, kYellow, kMint, kWhite, kLavender, kNavy}))
                 .Yawed(20)
                 .At({x, 0, 0}));
  }
}

Shape FoldedClothes(const Site& site, int piles) {
  RandomSource dice = site.Dice();
  Shape clothes;
  for (int i = 0; i < 3 * piles; ++i) {
    const int pile = i / 3;
    // Centres the piles: ten run from 0.42 * -4.5 = -1.89 to 1.89, three from -0.42 to 0.42.
    // Dividing by 2.0f matters, as whole-number division would shift an even number of piles by
    // half a step. Layers rise by 0.055 for cloth 0.05 thick.
    clothes += Block({0.3f, 0.05f, 0.26f}, Pick(dice, {kPink, kSky, kYellow, kMint, kLavender}))
                   .At({0.42f * (pile - (piles - 1) / 2.0f), 0.055f * (i % 3), 0});
  }
  return clothes;
}

}  // namespace

void FurnishHairSalon(const Premises& shop) {
  const Site counter = ShopCounter(shop, kLavender, kWhite, -1.6f);
  counter.Add(Vase(kPink).Scaled(1.5f).At({-1.1f, 0, 0}));
  // A towel cupboard closes the way round the end of the counter that faces the sofa: that way
  // led whoever wandered off from the sofa behind the counter, where the hairdresser stands in the
  // way. The till's end stays open for her, and for anybody who means to go round there.
  const float counterEnd = -1.64f, wall = kWallThickness - shop.size.x / 2;
  // The counter's site is on its top, so -kCounterHeight goes back down to the floor. The run is
  // centred in the gap between the wall and counterEnd, which is the left edge of -1.6 less the
  // slab's overhang of 0.04.
  const Site towels = Cupboards(counter.At({(counterEnd + wall) / 2, -kCounterHeight, 0.3f}),
                                counterEnd - wall, kWhite, kLavender, 0.6f);
  // Repeated stacks upward from the first towel, whereas Row spreads its copies evenly to both
  // sides.
  towels.Add(
      Block({0.3f, 0.07f, 0.24f}, kMint, 0.02f).Repeated(4, {0, 0.07f, 0}).Row(3, {0.7f, 0, 0}));
  Cupboards(shop.Back(0), 5, kWhite, kLavender)
      .Add(Block({0.3f, 0.07f, 0.24f}, kSky, 0.02f)
               .At({1.5f, 0, 0})
               .Repeated(3, {0, 0.07f, 0})
               .Row(2, {0.4f, 0, 0}));
  JarShelf(shop.Back(0), 4, 1.45f, {kPink, kMint, kLavender, kYellow});
  shop.Back(0).Board({"カット＆カラー 150円", kPurple, kWhite, true}, {0, 2.45f, 0}, {3.8f, 0.6f});
  Flooring(shop.At(2.6f, 3.7f), {3.4f, 7}, kWhite, kFloorTiles);
  for (const float z : {1.6f, 3.7f, 5.8f}) {
    StylingStation(shop, shop.Right(z).At({0, 0, -1.25f}));
    PendantLamp(shop.Ceiling(3, z), kLavender, 0.7f);
  }
  for (const float z : {5.4f, 6.7f}) HoodDryer(shop.At(-3.8f, z, 90));
  Rug(shop.At(-0.9f, 4.2f), {2.8f, 3}, kSakura, kWhite);
  const Site waiting = shop.At(-0.9f, 5.1f, 180);
  waiting.Add(Sofa(1.6f, kMint));
  waiting.Barrier({-0.9f, 0, -0.42f}, {0.9f, 0.85f, -0.32f});
  const Site sitter = waiting.At({-0.45f, 0, 0});
  // A single spot serves the sofa and sits 0.45 m off its middle, so its box is lopsided: -0.46 to
  // 1.36 here is -0.91 to 0.91 about the sofa, the outer edges of its arms.
  SolidSeat(
      sitter,
      AddStayPoint(sitter, "Sofa", {Stay::IsSit}, "StayPoint", {{-0.93f, -0.4f}, {1.83f, 0.95f}}),
      {-0.46f, -0.32f}, {1.36f, 0.23f});
  const Site table = waiting.At({0, 0, 1.5f});
  table.Solid(Table({1, 0.55f}, kWhite, kGold).Scaled({1, 0.55f, 1}));
  table.Add((Vase(kYellow) + Block({0.2f, 0.02f, 0.28f}, kPink).Yawed(15).At({0.28f, 0, 0}))
                .At({0, 0.55f * measures::kDeskHeight, 0}));
  Shelves(shop.Left(3.4f), 1.6f, 2, Wares::kMagazines, kPaleWood);
  Hang(shop.Left(2), {kFace, "ゆるふわ", kSakura, kWood}, 2);
  Hang(shop.Left(3.4f), {kFace, "さらさら", kMint, kNavy}, 2);
  Hang(shop.Left(4.8f), {kFace, "春カラー", kCream, kPink}, 2);
  WallClock(shop.Back(-3.3f).At({0, 2.3f, 0}), 0.25f);
  PottedPlant(shop.At(-3.9f, 1.6f));
}

void FurnishBoutique(const Premises& shop) {
  const Site counter = ShopCounter(shop, kSakura, kWhite, -1.8f);
  counter.Add(Vase(kRed).Scaled(1.5f).At({-1.3f, 0, 0}) +
              Block({0.28f, 0.3f, 0.1f}, kPink).At({1.3f, 0, 0.1f}).Row(2, {0.34f, 0, 0}));
  const Site back = Cupboards(shop.Back(0), 5, kWhite, kSakura);
  back.Add(FoldedClothes(back, 10));
  shop.Back(0).Board({"春の新作", kWhite, kPink, true}, {0, 2.3f, 0}, {2.6f, 0.6f});
  Bunting(shop.Back(0), 9.6f, 3.15f);
  Mirror(shop.Back(-4), {0.9f, 1.8f}, 1.15f, kGold);
  Hang(shop.Back(4), {kHeart, "SALE", kWhite, kPink});

  const std::vector<people::Costume> costumes = people::OptionMeshesOf(NetworkPlayer::Sex::FEMALE);
  for (int number = 0; number < people::kAccessoriesOfAKind; ++number) {
    const float z = 1.1f + 1.25f * number;
    HatStand(shop.Left(z), number);
    // The call to at() throws if there are fewer costumes than stands, rather than reading past
    // the end.
    OutfitStand(shop.Right(z), number, costumes.at(number));
  }
  shop.Left(4.2f).Board({"ぼうし", kPink, kWhite}, {0, 2.4f, 0}, {1.5f, 0.45f}, 0.04f);
  shop.Right(4.2f).Board({"おようふく", kPink, kWhite}, {0, 2.7f, 0}, {2, 0.45f}, 0.04f);

  Rug(shop.At(0, 3.8f), {2.2f, 6}, kPink, kWhite);
  for (const float x : {-2.2f, 2.2f}) {
    ClothesRail(shop.At(x, 5, 90));
    const Site table = shop.At(x, 2.4f, 90);
    table.Solid(Table({1.4f, 0.6f}, kWhite, kGold));
    table.Add(FoldedClothes(table, 3).At({0, measures::kDeskHeight, 0}));
    PendantLamp(shop.Ceiling(x, 3.7f), kSakura);
  }
}

}  // namespace town
