/*
 * Builds the places that the player can use on the street: a front, a room behind it and mostly
 * flats and a roof above. A shop's function describes its Shell and passes it to OpenShop,
 * directly or through OpenEatery, which cuts door and windows and gives back a Shop. The function
 * then dresses the front, stacks the upper floors and returns the room's Site, and BuildShops
 * gathers these by name. Door and glazing follow the lot in the plan, but signs, awnings and props
 * are plain numbers that fit its present size, so a changed lot means going through that shop's
 * numbers by hand.
 */
#include "content/town/districts/districts.h"
#include "content/town/kit/doors.h"
#include "content/town/kit/facade.h"
#include "content/town/kit/shell.h"
#include "content/town/props/motion.h"
#include "content/town/props/plants.h"
#include "content/town/props/street_furniture.h"

namespace town {
namespace {

/// A shop while it is being built: the street's view of its lot, and its room.
struct Shop {
  // On the ground at the middle of the front, with local x along it, negative z towards the street
  // and positive z into the building.
  Site front;
  // What Build returned for the shell; it is handed on to the caller of BuildShops.
  Site room;
  // The lot's size: width along the front, height of the ground floor, depth.
  Vec3 size;

  /// Adds flats over it, and gives the site of their roof.
  Site Upstairs(int storeys, Color wall, Surface surface = kPlain) const {
    // The flats start one wall thickness above the ground floor's height, which leaves room for
    // its ceiling. With 2.9 to a storey, two storeys rise 5.8 above that. Although const, this
    // builds as it goes, so it may be called just once for a shop; the callers do so while passing
    // the result to a roof.
    const Site floor = front.At({0, size.y + kWallThickness, 0});
    Build(floor, Storeys{{size.x, 2.9f * storeys, size.z}, wall, surface, storeys});
    Drainpipe(front.At({size.x / 2 - 0.15f, 0, 0}), size.y + 2.9f * storeys);
    AirConditioner(front.At({1, 0, size.z}, 180));
    return floor.At({0, 2.9f * storeys, 0});
  }
  // The roof covers the same footprint as the shop and rises by `rise`.
  Vec3 Roof(float rise) const { return {size.x, rise, size.z}; }
};

/// Glazes the front on both sides of the door.
Shop OpenShop(const Site& world, const plan::Lot& lot, Shell shell, float sill,
              DoorStyle door = DoorStyle::kGlazed) {
  // Width of solid wall kept between door and window, and between window and corner.
  constexpr float kPier = 0.45f;
  // `shell` is a copy of the caller's. Its size and front are set here, so values given for them
  // by a caller would be lost; windows in the side walls are kept.
  shell.size = lot.size;
  shell.front = {Doorway(lot.doorX)};
  for (const float side : {-1.0f, 1.0f}) {
    // `from` is the end next to the door and `to` the end at the corner, on either side. If the
    // door were 2 wide at x 0 in a lot of 10, the right side would run from 1.45 to 4.55: a window
    // 3.1 wide centred at 3.
    const float from = lot.doorX + side * (kDoorWidth / 2 + kPier),
                to = side * (lot.size.x / 2 - kPier);
    // Multiplying by `side` makes the width positive on the left as well. It falls below zero when
    // the door is close to a corner, so this test drops both negative widths and panes of 1 or
    // less.
    if ((to - from) * side > 1)
      shell.front.push_back(Window((from + to) / 2, std::abs(to - from), sill));
  }
  const Site front = world.At(lot.front);
  SlidingDoor(front.At({lot.doorX, 0, 0}), door);
  ShopEntrance(front.At({lot.doorX, 0, 0}), kDoorWidth,
               door == DoorStyle::kGlazed ? kCharcoal : kDarkWood);
  return {front, Build(front, shell), lot.size};
}

/// Upright wooden bars before a window.
void Lattice(const Site& wall, float x, float width) {
  // The bars start 0.9 up, the sill height that OpenEatery uses. The cast cuts off the fraction: a
  // width of 3.4 gives 14 bars, which at 0.24 apart span 3.12.
  wall.Add(Block({0.05f, 1.7f, 0.04f}, kDarkWood)
               .At({x, 0.9f, -0.05f})
               .Row(static_cast<int>(width / 0.24f), {0.24f, 0, 0}));
}

Site ConvenienceStore(const Site& world) {
  // The fields of a Shell are named here; C++ wants such names in the order in which the struct
  // declares them, so a new one has to go in at its place.
  const Shop shop = OpenShop(world, plan::kConvenienceStore,
                             {.name = "ConvenienceStore",
                              .wall = kWhite,
                              .dado = kMint,
                              .floor = kWhite,
                              .floorSurface = kFloorTiles,
                              .right = {Window(3, 4, 0.5f)}},
                             0.5f);
  const Shape band = Block({14.3f, 0.16f, 11.3f}, kYellow).Glowing().At({0, 0, 5.5f});
  // The same sign goes on the front and on the right wall. On the front it is shifted to -1.5 to
  // make room for the smaller board at 4.4. The extra 1.5 in the second site cancels that shift,
  // so on the side wall it hangs in the middle, at z 5.5.
  for (const Site& wall : {shop.front, shop.front.At({7, 0, 5.5f}, 270).At({1.5f, 0, 0})}) {
    wall.Board({"ひだまりマート", kTeal, kWhite, true}, {-1.5f, 3.45f, -0.12f}, {6.5f, 0.95f});
  }
  // The teal band is the yellow one scaled to three times its height, 0.48. It starts at 3.78,
  // which is 3.62 plus the yellow band's 0.16, so the two meet.
  shop.front.Add(band.At({0, 3.62f, 0}) + band.Painted(kTeal).Scaled({1, 3, 1}).At({0, 3.78f, 0}) +
                 Box({14.2f, 0.5f, 0.12f}, kWhite).Glowing().At({0, 3.2f, -0.06f}));
  shop.front.Board({"24時間", kYellow, kNavy, true}, {4.4f, 3.2f, -0.12f}, {1.8f, 0.55f});
  FlatRoof(shop.Upstairs(2, kCream, kPavers), shop.Roof(0.6f), kSand);
  LitterBins(shop.front.At({0.6f, 0, -0.3f}));
  Banner(shop.front.At({-6.4f, 0, -0.7f}), {"おにぎり", kYellow, kRed});
  ParkedBicycle(shop.front.At({-3, 0, -0.5f}, 80));
  return shop.room;
}

Site DrugStore(const Site& world) {
  const Shop shop = OpenShop(world, plan::kDrugStore,
                             {.name = "DrugStore",
                              .wall = kWhite,
                              .dado = kSky,
                              .floor = kCream,
                              .floorSurface = kFloorTiles},
                             0.6f);
  shop.front.Board({"くすりのミドリ", kYellow, kGreen, true}, {0, 3.45f, 0}, {8, 1.2f}, 0.25f);
  ProjectingSign(shop.front.At({-4.9f, 3.9f, 0}), {"くすり", kGreen, kWhite, true}, 2.2f);
  // The roof's last colour repeats that of the flats, so that the gable ends continue the wall
  // below. The other gabled shops do the same; change both together.
  GableRoof(shop.Upstairs(1, kMint), shop.Roof(2), kSlate, kMint);
  Banner(shop.front.At({2, 0, -0.7f}), {"大特価", kRed, kYellow});
  // A trolley of tissue boxes on offer.
  const Site trolley = shop.front.At({-3.4f, 0, -0.4f});
  trolley.Solid(Block({2.4f, 0.6f, 0.6f}, kSilver), kRibs);
  // Four stacks 0.6 apart, from x -0.9 to 0.9. With boxes 0.5 wide they cover -1.15 to 1.15, just
  // inside the trolley's 2.4.
  float x = -0.9f;
  for (const Color box : {kPink, kSky, kYellow, kMint}) {
    // The boxes start at 0.6, the top of the trolley. The second layer is one box higher and 0.02
    // to the side, so that the pile looks stacked by hand.
    trolley.Detail(Block({0.5f, 0.2f, 0.4f}, box)
                       .DarkenedBelow()
                       .At({x, 0.6f, 0})
                       .Repeated(2, {0.02f, 0.2f, 0}));
    x += 0.6f;
  }
  return shop.room;
}

void BarbersPole(const Site& site) {
  // Sixteen steps of 45 degrees make two full turns while the line climbs 16 * 0.05 = 0.8, the
  // height of the white cylinder.
  std::vector<Vec3> helix;
  for (int i = 0; i <= 16; ++i)
    helix.push_back(Euler(0, 45.0f * i, 0) * Vec3(0.085f, 0.05f * i, 0));
  // Caps and bracket go straight to the site and stay still; the stripes alone become the prop
  // that is spun.
  site.Add(Cylinder(0.15f, 0.12f, kSilver, 8).At({0, -0.1f, 0}).Repeated(2, {0, 0.88f, 0}) +
           Box({0.08f, 0.08f, 0.3f}, kSilver).At({0, -0.05f, 0.15f}));
  // At radius 0.085 with a thickness of 0.04 the bands stand out to 0.125, beyond the cylinder's
  // 0.1. Blue is the same helix turned by half a circle, which puts it midway between the turns of
  // the red.
  const Shape stripes = Cylinder(0.1f, 0.8f, kWhite, 8) + Tube(helix, 0.04f, kRed, 4) +
                        Tube(helix, 0.04f, kBlue, 4).Yawed(180);
  Spin(site.Prop("BarbersPole", stripes.Glowing()), {0, 120, 0});
}

Site HairSalon(const Site& world) {
  const Shop shop = OpenShop(world, plan::kHairSalon,
                             {.name = "HairSalon",
                              .wall = kLavender,
                              .frames = kWhite,
                              .lining = Lerp(kWhite, kLavender, 0.3f),
                              .dado = kLavender},
                             0.6f);
  Awning(shop.front.At({0, 2.7f, 0}), 8.4f, kPurple);
  shop.front.Board({"美容室そよかぜ", kWhite, kPurple, true}, {0, 3.75f, 0}, {5.5f, 0.85f});
  HipRoof(shop.Upstairs(1, kWhite), shop.Roof(2), kBrick);
  BarbersPole(shop.front.At({-4.15f, 1.4f, -0.3f}));
  Planter(shop.front.At({1.8f, 0, -0.4f}), 3);
  return shop.room;
}

// Stacked from the bottom up, with each layer starting where the one below ends: 0.3, 0.52, 0.58,
// 0.72 and 0.84. A thicker layer means raising those above it. The flattened dome brings the total
// to 1.46.
Shape GiantBurger() {
  return Cylinder(0.95f, 0.3f, kOrange, 12) +
         Cylinder(1.02f, 0.22f, kDarkWood, 12).At({0, 0.3f, 0}) +
         Block({1.65f, 0.06f, 1.65f}, kYellow).Yawed(30).At({0, 0.52f, 0}) +
         Cone(1.12f, 0.9f, 0.14f, kLeaf, 9).At({0, 0.58f, 0}) +
         Cylinder(0.92f, 0.12f, kRed, 12).At({0, 0.72f, 0}) +
         Dome(1, kOrange, 12).Scaled({1, 0.62f, 1}).At({0, 0.84f, 0});
}

Site BurgerShop(const Site& world) {
  const Shop shop = OpenShop(world, plan::kBurgerShop,
                             {.name = "BurgerShop",
                              .wall = kCream,
                              .frames = kGreen,
                              .lining = Lerp(kWhite, kYellow, 0.3f),
                              .dado = kOrange,
                              .floor = kPeach,
                              .floorSurface = kFloorTiles,
                              .left = {Window(3.5f, 5)}},
                             0.8f);
  Awning(shop.front.At({0, 2.7f, 0}), 11.4f, kOrange);
  // Covers the window in the left wall, which is centred 3.5 from the front and 5 wide, with 0.2
  // to spare at either end.
  Awning(shop.front.At({-6, 2.7f, 3.5f}, 90), 5.4f, kOrange);
  // This shop has no flats, so its roof sits at a written height instead of on the site that
  // Upstairs returns.
  const Site roof = shop.front.At({0, 3.6f, 0});
  FlatRoof(roof, shop.Roof(1.1f), kGreen);
  shop.front.Board({"ぱくぱくバーガー", kGreen, kCream, true}, {0.6f, 4.1f, -0.1f}, {8, 1.15f});
  // The burger is scaled before it is moved, so it still rests on the pole's top at 1.5. Its own
  // top comes to 1.5 + 1.3 * 1.46, about 3.4 above the roof.
  roof.Add((Cylinder(0.15f, 1.5f, kSilver, 6) +
            GiantBurger().Glowing(0.7f).Scaled(1.3f).At({0, 1.5f, 0}))
               .At({-4.2f, 0, 1.6f}));
  MenuBoard(shop.front.At({2.2f, 0, -0.8f}, 70), {"新発売", kYellow, kRed});
  return shop.room;
}

Site Cafe(const Site& world) {
  const Shop shop = OpenShop(world, plan::kCafe,
                             {.name = "Cafe",
                              .wall = kBrick,
                              .wallSurface = kPavers,
                              .frames = kDarkWood,
                              .lining = kCream,
                              .dado = kWood,
                              .floor = kWood},
                             0.8f);
  Awning(shop.front.At({0, 2.7f, 0}), 9.4f, kPine, kCream);
  shop.front.Board({"喫茶こもれび", kDarkWood, kCream, true}, {0, 3.75f, 0}, {5, 0.85f});
  ProjectingSign(shop.front.At({4.5f, 3.9f, 0}), {"珈琲", kCream, kDarkWood, true}, 1.6f);
  GableRoof(shop.Upstairs(1, kCream), shop.Roof(3), kPine, kCream);
  Planter(shop.front.At({2, 0, -0.4f}), 4);
  MenuBoard(shop.front.At({-4.4f, 0, -0.8f}, 60), {"ケーキ", kCharcoal, kWhite});
  return shop.room;
}

Site Boutique(const Site& world) {
  const Shop shop = OpenShop(world, plan::kBoutique,
                             {.name = "Boutique",
                              .wall = kSakura,
                              .frames = kWhite,
                              .lining = Lerp(kWhite, kSakura, 0.5f),
                              .dado = kPink},
                             0.35f);
  // Two awnings in place of one: they cover 1.55 to 5.15 on either side and leave the middle of
  // the front open, with the potted plants at its edges.
  for (const float x : {-3.35f, 3.35f}) Awning(shop.front.At({x, 2.7f, 0}), 3.6f, kPink);
  shop.front.Board({"ブティックはなや", kWhite, kPink, true}, {0, 3.7f, 0}, {6, 0.85f});
  FlatRoof(shop.Upstairs(2, kPeach), shop.Roof(0.5f), kWhite);
  Balcony(shop.front.At({0, 6.6f, 0}), 9.5f, kWhite);
  for (const float x : {-1.6f, 1.6f}) PottedPlant(shop.front.At({x, 0, -0.35f}));
  return shop.room;
}

/// A timber front under a tiled eave, with a lantern on either side of the door.
Shop OpenEatery(const Site& world, const plan::Lot& lot, Shell shell, Color lanterns) {
  // These three are the look that the eateries share, and they replace what a caller put in the
  // same fields.
  shell.wallSurface = kPlanks;
  shell.frames = kDarkWood;
  shell.lining = kCream;
  const Shop shop = OpenShop(world, lot, std::move(shell), 0.9f, DoorStyle::kLattice);
  // The eave reaches 0.15 past the lot at both ends. The lanterns are placed just under it and
  // follow the lot's doorX.
  Eave(shop.front.At({0, 2.95f, 0}), lot.size.x + 0.3f, 1.1f, kSlate);
  for (const float x : {-1.75f, 1.75f})
    Lantern(shop.front.At({lot.doorX + x, 2.85f, -0.55f}), lanterns);
  return shop;
}

Site SushiBar(const Site& world) {
  const Shop shop = OpenEatery(world, plan::kSushiBar,
                               {.name = "SushiBar",
                                .wall = kPaleWood,
                                .dado = kPaleWood,
                                .floor = Lerp(kConcrete, kSand, 0.4f),
                                .floorSurface = kFloorTiles},
                               kLamp);
  // Placed by the lot's doorX, so it moves with the door; the curtains of the diner and the ramen
  // bar are fixed at x 0.
  ShopCurtain(shop.front.At({plan::kSushiBar.doorX, 2.65f, 0}), {"す", "し", "処"}, kNavy);
  shop.front.Board({"回転寿司 うみねこ", kPaleWood, kInk, true}, {0, 3.95f, -0.1f}, {6.5f, 0.95f});
  HipRoof(shop.Upstairs(1, kWhite), shop.Roof(2.4f), kSlate, 0.9f);
  Banner(shop.front.At({5.2f, 0, -1.3f}), {"本日大漁", kBlue, kWhite});
  return shop.room;
}

Site Diner(const Site& world) {
  const Shop shop =
      OpenEatery(world, plan::kDiner, {.name = "Diner", .wall = kDarkWood, .dado = kWood}, kLamp);
  ShopCurtain(shop.front.At({0, 2.65f, 0}), {"お", "食", "事", "処"}, kPine);
  shop.front.Board({"まんぷく食堂", kWhite, kWine, true}, {0, 3.95f, -0.1f}, {5, 0.95f});
  // Centres and width are chosen to match the windows that OpenShop cuts on both sides of the
  // door, so they have to follow a change of the lot.
  for (const float x : {-3.35f, 3.35f}) Lattice(shop.front, x, 3.4f);
  GableRoof(shop.Upstairs(1, kSand), shop.Roof(2.4f), Lerp(kSlate, kBlue, 0.3f), kSand);
  ProjectingSign(shop.front.At({5, 4, 0}), {"定食", kYellow, kInk, true}, 1.7f);
  // Half turned to the street: seen edge-on from there, its column of letters looks laid down.
  MenuBoard(shop.front.At({2.4f, 0, -0.8f}, -30), {"営業中", kPaleWood, kInk});
  return shop.room;
}

Site RamenBar(const Site& world) {
  const Shop shop = OpenEatery(world, plan::kRamenBar,
                               {.name = "RamenBar",
                                .wall = kWood,
                                .dado = kWine,
                                .floor = kBrick,
                                .floorSurface = kFloorTiles,
                                .left = {Window(3, 3)}},
                               kRed);
  ShopCurtain(shop.front.At({0, 2.65f, 0}), {"ら", "ー", "め", "ん"}, kRed);
  shop.front.Board({"らーめん 赤とんぼ", kRed, kWhite, true}, {0, 3.95f, -0.1f}, {6, 0.95f});
  ProjectingSign(shop.front.At({-4.1f, 3.6f, 0}), {"中華そば", kYellow, kRed, true}, 2.4f);
  // A frame for the left wall, turned by 90 so that local x runs along it. The eave and the five
  // lanterns can then be placed as on a front, with the middle of the wall at x 0.
  const Site side = shop.front.At({-4.5f, 0, 4.5f}, 90);
  Eave(side.At({0, 2.95f, 0}), 9, 0.9f, kSlate);
  for (const float x : {-3.0f, -1.5f, 0.0f, 1.5f, 3.0f}) Lantern(side.At({x, 2.85f, -0.55f}));
  GableRoof(shop.Upstairs(1, kCream), shop.Roof(2.2f), kSlate, kCream);
  Banner(shop.front.At({3.2f, 0, -0.7f}), {"ぎょうざ", kRed, kWhite});
  return shop.room;
}

Site PoliceBox(const Site& world) {
  const Shop box = OpenShop(world, plan::kPoliceBox,
                            {.name = "PoliceBox",
                             .wall = kConcrete,
                             .wallSurface = kPavers,
                             .frames = kNavy,
                             .lining = Lerp(kWhite, kGlass, 0.4f),
                             .dado = kSilver,
                             .floor = kSilver,
                             .floorSurface = kFloorTiles,
                             .right = {Window(3, 2.4f)}},
                            1);
  box.front.Board({"交番", kNavy, kWhite, true}, {0, 3.1f, -0.02f}, {2.2f, 0.65f});
  HipRoof(box.Upstairs(1, kWhite), box.Roof(2.2f), kTeal);
  // Mirrored in x, which gives a lamp on either side of the board; the board reaches 1.1 from the
  // middle and the lamps are at 1.6.
  box.front.Add(Sphere(0.22f, kRed, 8).Glowing().At({1.6f, 3.1f, -0.25f}).MirroredX());
  ParkedBicycle(box.front.At({-2.5f, 0, -0.5f}, 95));
  return box.room;
}

// An open stall without a shell or a room, so it does not go through OpenShop and returns the site
// of the stall itself.
Site TakoyakiStall(const Site& world) {
  const Site stall = world.At(plan::kTakoyakiStall.front);
  stall.Solid(Span({-1.9f, 0, 0}, {1.9f, 0.9f, 0.8f}, kWood), kPlanks);
  // One post is mirrored to the other side and the pair repeated 2.8 further back, which makes
  // four. The roof's ridge is at 1.4, halfway between front and back posts, and its slopes reach
  // 0.6 past the front and 0.4 past the back.
  stall.Add(Block({0.08f, 2.7f, 0.08f}, kPaleWood)
                .At({1.9f, 0, 0})
                .MirroredX()
                .Repeated(2, {0, 0, 2.8f}) +
            ExtrudeSide({{-0.6f, 2.65f}, {1.4f, 3.3f}, {3.2f, 2.65f}}, 4.4f, kRed) +
            Block({1.3f, 0.08f, 0.5f}, kCharcoal).At({-0.7f, 0.9f, 0.4f}) +
            Block({0.3f, 0.22f, 0.2f}, kCream).At({1, 0.9f, 0.4f}).Row(2, {0.4f, 0, 0}));
  // Two rows of seven on the hot plate. 0.98 is the counter's 0.9 plus the plate's 0.08; the steam
  // starts slightly higher over the same spot.
  stall.Detail(
      Dome(0.055f, kGold, 5).At({-0.7f, 0.98f, 0.4f}).Row(7, {0.16f, 0, 0}).Row(2, {0, 0, 0.2f}));
  stall.Blade({"たこ焼き", kYellow, kRed, true}, {0, 2.42f, -0.58f}, {4.2f, 0.62f}, 0.02f);
  stall.Show(Sign{"あつあつ", kRed, kWhite}, {0, 0.5f, -0.015f}, {2.4f, 0.55f});
  for (const float x : {-2.1f, 2.1f}) Lantern(stall.At({x, 2.15f, -0.5f}));
  Steam(stall.Place("Steam", {-0.7f, 1.05f, 0.4f}));
  return stall;
}

}  // namespace

// Calling this builds the shops, in the order listed, since a braced list is evaluated from left
// to right; the map itself is sorted by name. The keys repeat the names given to the shells and
// have to be unique, as a map keeps the first of two equal keys and drops the second.
std::map<std::string, Site> BuildShops(const Site& world) {
  return {{"ConvenienceStore", ConvenienceStore(world)},
          {"DrugStore", DrugStore(world)},
          {"HairSalon", HairSalon(world)},
          {"BurgerShop", BurgerShop(world)},
          {"Cafe", Cafe(world)},
          {"Boutique", Boutique(world)},
          {"SushiBar", SushiBar(world)},
          {"Diner", Diner(world)},
          {"RamenBar", RamenBar(world)},
          {"TakoyakiStall", TakoyakiStall(world)},
          {"PoliceBox", PoliceBox(world)}};
}

}  // namespace town
