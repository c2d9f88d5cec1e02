/*
 * Lays out the harbour: quay, containers, crane, boats, landing pad, fence, three warehouses and a
 * merchant's stall. BuildDocks runs the builders from the world's origin, and they place small
 * props through Sites that carry position and turn. Areas and lots come from the plan, but many
 * props have fixed world coordinates and don't follow when the plan changes. BuildWarehouse
 * returns its room, and the third one goes straight on to FurnishBossesCorner, which fills the
 * back with an office. Pieces made for a wall have it at z = 0 and reach into the room along
 * negative z.
 */
#include "content/clips/measures.h"
#include "content/town/districts/districts.h"
#include "content/town/interiors/fittings.h"
#include "content/town/kit/facade.h"
#include "content/town/kit/paving.h"
#include "content/town/kit/shell.h"
#include "content/town/props/fences.h"
#include "content/town/props/ornaments.h"
#include "content/town/props/plants.h"
#include "content/town/props/street_furniture.h"

namespace town {
namespace {

using namespace measures;

// Length, height and depth of one container. The trim and the stacking follow from it, but the
// label's offset in Containers is written by hand to suit a depth of 2.4.
constexpr Vec3 kContainer{6, 2.6f, 2.4f};

void Containers(const Site& site, int high) {
  // Paint and labels draw on the same random source in turn, so one more draw, or another order,
  // changes the look of what comes after it.
  RandomSource dice = site.Dice();
  for (int i = 0; i < high; ++i) {
    const Color paint = Pick(dice, {kRust, kBlue, kTeal, kOrange, kWine, kGreen});
    const Site box = site.At({0, kContainer.y * i, 0});
    box.Solid(Block(kContainer, paint).DarkenedBelow(0.85f), kRibs);
    box.Add(Block({0.16f, kContainer.y, kContainer.z + 0.06f}, paint.Shaded(0.75f))
                .Row(2, {kContainer.x - 0.1f, 0, 0}) +
            Block({kContainer.x - 0.2f, 0.12f, 0.05f}, paint.Shaded(0.75f))
                .At({0, 0, kContainer.z / 2})
                .MirroredZ()
                .Repeated(2, {0, kContainer.y - 0.12f, 0}));
    // A draw of 0 leaves the container plain. Otherwise the label sits at z = -1.22, which is 0.02
    // clear of the side at -1.2, and Around(2) puts a second one on the opposite side.
    if (dice.Between(0, 2))
      box.Add(box.Print(Sign{"かもめ海運", kWhite, kNavy}, {2.2f, 0.55f})
                  .At({1.3f, 1.8f, -1.22f})
                  .Around(2),
              kPrinted);
  }
}

void PalletRack(const Site& wall) {
  wall.Add(
      Block({0.1f, 4, 0.1f}, kOrange).At({0, 0, -0.6f}).Row(2, {4, 0, 0}).Row(2, {0, 0, 1.05f}) +
      Box({4, 0.12f, 1.1f}, kBlue).At({0, 0.2f, -0.6f}).Repeated(3, {0, 1.5f, 0}));
  // One barrier covers the whole rack up to its full height, so the loads on the shelves are only
  // drawn and can vary freely.
  wall.Barrier({-2, 0, -1.15f}, {2, 4, 0});
  RandomSource dice = wall.Dice();
  // Starts on top of the lowest shelf, 0.2 + 0.06, and climbs by the shelf spacing: 0.26, 1.76 and
  // 3.26, then 4.76 ends the loop. A load of at most 1.1 fits the 1.38 between two shelves.
  for (float y = 0.26f; y < 4; y += 1.5f) {
    for (const float x : {-1.25f, 0.0f, 1.25f}) {
      const float height = dice.Between(0.5f, 1.1f);
      wall.Add(Block({1, height, 0.9f}, Pick(dice, {kPaleWood, kSand, kWood}))
                   .DarkenedBelow()
                   .At({x, y, -0.6f}));
    }
  }
}

// The lot's front is the middle of the front wall, so the sides lie at plus and minus size.x / 2.
// The result is the room inside, which a caller may furnish or ignore.
Site BuildWarehouse(const Site& world, const plan::Lot& lot, Color wall, const char* name) {
  const Site front = world.At(lot.front);
  const Vec3 size = lot.size;
  const std::vector<Opening> high = {Window(5, 5, 4.6f, 5.8f), Window(13, 5, 4.6f, 5.8f)};
  const Site room =
      Build(front, Shell{.name = "Warehouse",
                         .size = size,
                         .wall = wall,
                         .wallSurface = kRibs,
                         .frames = kSlate,
                         .lining = kSilver,
                         .dado = kStone,
                         .floor = kStone,
                         .floorSurface = kGrit,
                         .front = {Doorway(0, 8, 4.8f)},
                         .back = {Window(-6, 6, 4.6f, 5.8f), Window(6, 6, 4.6f, 5.8f)},
                         .left = high,
                         .right = high,
                         .seenFrom = 24});
  // The roof is turned by 90 degrees, so its width is the building's depth and the other way
  // about. That is why size.z and size.x change places.
  GableRoof(front.At({-size.x / 2, size.y + kWallThickness, size.z / 2}, 90), {size.z, 3, size.x},
            kSlate, wall, kRibs);
  // The door leaves stand open beside the doorway: each is 3.6 wide round 5.9, so it begins at
  // 4.1, just clear of an opening that ends at 4.
  front.Add(Block({3.6f, 4.9f, 0.12f}, wall.Shaded(0.72f)).At({5.9f, 0, -0.1f}).MirroredX(), kRibs);
  front.Add(Box({16, 0.2f, 0.3f}, kSlate).At({0, 5, -0.15f}));
  for (const Site& face : {front, front.At({0, 0, size.z}, 180)})
    face.Board({name, kWhite, kNavy}, {0, 6.5f, 0}, {5, 1.2f});
  for (const float x : {-8.5f, 8.5f})
    front.Add(Box({0.5f, 0.2f, 0.4f}, kLamp).Glowing().At({x, 4.4f, -0.2f}));
  front.Lamp({0, 4.5f, -3}, 14);
  // Racks are 4 wide and stand 5 apart, which leaves a gap of 1 between neighbours. The turns of
  // 270 and 90 make both rows face the middle of the room.
  for (const float z : {4.0f, 9.0f, 14.0f}) {
    PalletRack(room.At({-size.x / 2 + kWallThickness, 0, z}, 270));
    PalletRack(room.At({size.x / 2 - kWallThickness, 0, z}, 90));
  }
  return room;
}

/// A framed sheet of brushwork; `center` is on the wall.
void Calligraphy(const Site& wall, const std::string& words, Vec3 center, Vec2 size) {
  // Three layers step out from the wall: wood to -0.04, gold to -0.05 and the sheet at -0.052. As
  // each is smaller than the last, 0.05 of wood and 0.02 of gold stay visible round the words.
  wall.Add(Box({size.x + 0.14f, size.y + 0.14f, 0.04f}, kDarkWood, 0.01f)
               .At(center + Vec3(0, 0, -0.02f)) +
           Box({size.x + 0.04f, size.y + 0.04f, 0.01f}, kGold).At(center + Vec3(0, 0, -0.045f)));
  wall.Show(Sign{words, kCream, kInk}, center + Vec3(0, 0, -0.052f), size);
}

/// A cloth that hangs from a rod, with the gang's crest in gold.
Shape CrestBanner(float height) {
  // The small wine square lies over the gold one and matches the cloth, so it looks like a hole
  // cut through the crest. The steps of 0.002 keep the layers in that order.
  const Shape crest = Torus(0.26f, 0.025f, kGold, 20, 4).Turned(Vec3(90, 0, 0)) +
                      Panel({0.26f, 0.26f}, kGold).Turned(Vec3(0, 0, 45)).At({0, 0, -0.002f}) +
                      Panel({0.12f, 0.12f}, kWine).Turned(Vec3(0, 0, 45)).At({0, 0, -0.004f});
  // The height is that of the cloth's top edge. With 3.1 the cloth hangs down to 1.1 and the crest
  // sits at 2.4.
  return Panel({0.8f, 2}, kWine).At({0, height - 1, 0}) +
         Panel({0.8f, 0.08f}, kGold).At({0, height - 1.9f, -0.002f}) +
         Rod({-0.5f, height + 0.02f, 0.02f}, {0.5f, height + 0.02f, 0.02f}, 0.02f, kDarkWood) +
         crest.At({0, height - 0.7f, -0.01f});
}

/// The boss's office, from the site at the middle of the back wall, facing into the room.
void BossesDesk(const Site& desk) {
  const Shape pedestal =
      Block({0.45f, 0.7f, 0.72f}, kDarkWood, 0.02f) +
      Panel({0.36f, 0.2f}, kWood).At({0, 0.56f, -0.365f}).Repeated(3, {0, -0.22f, 0}) +
      Box({0.1f, 0.02f, 0.02f}, kGold).At({0, 0.56f, -0.375f}).Repeated(3, {0, -0.22f, 0});
  const Shape lamp = Cylinder(0.07f, 0.02f, kGold, 8) +
                     Rod({0, 0, 0}, {0, 0.3f, 0}, 0.012f, kGold) +
                     Cone(0.1f, 0.05f, 0.08f, kGreen, 8).Turned(Vec3(0, 0, 180)).At({0, 0.38f, 0}) +
                     Cylinder(0.045f, 0.01f, kLamp, 8).Glowing().At({0, 0.3f, 0});
  // The desktop is 0.06 thick round kDeskHeight + 0.01, so its upper face is at kDeskHeight +
  // 0.04. Lamp and inkstand use that height and must move with it.
  desk.Add(Box({1.9f, 0.06f, 0.86f}, kDarkWood, 0.02f).At({0, kDeskHeight + 0.01f, 0}) +
           pedestal.At({0.7f, 0, 0}).MirroredX() +
           Block({1, 0.55f, 0.04f}, kWood).At({0, 0.15f, -0.3f}) +
           lamp.At({-0.65f, kDeskHeight + 0.04f, 0.1f}) +
           Box({0.3f, 0.01f, 0.22f}, kCream)
               .Turned(Vec3(0, 12, 0))
               .At({0.1f, kDeskHeight + 0.045f, -0.05f}) +
           Block({0.18f, 0.06f, 0.14f}, kInk, 0.01f).At({0.6f, kDeskHeight + 0.04f, 0.12f}));
  desk.Barrier({-0.95f, 0, -0.43f}, {0.95f, kDeskHeight + 0.04f, 0.43f});
  // A high-backed chair behind it, against the wall.
  desk.At({0, 0, 0.85f}, 180)
      .Add(Sofa(0.55f, kWine).Scaled({1, 1, 1.1f}) +
           Block({0.6f, 0.75f, 0.14f}, kWine, 0.05f).At({0, 0.85f, kSeatBack - 0.1f}));
}

/// Low doors with sake, the beckoning cat and swords on a stand along their top.
void Sideboard(const Site& wall) {
  constexpr float kHeight = 0.85f, kDepth = 0.5f, kWidth = 2.2f;
  const Shape sword =
      Rod({-0.45f, 0, 0}, {0.45f, 0.02f, 0}, 0.018f, kInk) +
      Rod({0.45f, 0.02f, 0}, {0.62f, 0.03f, 0}, 0.016f, kWine) +
      Cylinder(0.04f, 0.012f, kGold, 8).Turned(Vec3(0, 0, 90)).At({0.44f, 0.02f, 0});
  const Shape stand = (Block({0.05f, 0.34f, 0.16f}, kDarkWood).At({-0.4f, 0, 0}) +
                       Block({0.05f, 0.34f, 0.16f}, kDarkWood).At({0.4f, 0, 0})) +
                      sword.At({0, 0.2f, 0}) + sword.At({0, 0.3f, 0});
  // The worktop adds 0.04 to kHeight, which is where the ornaments stand. Four doors 0.54 apart
  // reach 1.06 from the middle and so fit the half width of 1.1.
  wall.Add(Block({kWidth, kHeight, kDepth}, kDarkWood, 0.02f).At({0, 0, -kDepth / 2}) +
           Block({kWidth + 0.04f, 0.04f, kDepth + 0.04f}, kWood).At({0, kHeight, -kDepth / 2}) +
           (Panel({0.5f, 0.66f}, kWood).At({0, 0.44f, -kDepth - 0.005f}) +
            Box({0.02f, 0.12f, 0.02f}, kGold).At({0.2f, 0.44f, -kDepth - 0.015f}))
               .Row(4, {0.54f, 0, 0}) +
           stand.At({-0.45f, kHeight + 0.04f, -0.25f}) +
           LuckyCat().At({0.55f, kHeight + 0.04f, -0.25f}) +
           Bottle(kGreen).At({0.85f, kHeight + 0.04f, -0.2f}) +
           Vase(kRed).Scaled(1.6f).At({0.25f, kHeight + 0.04f, -0.2f}));
  wall.Barrier({-kWidth / 2, 0, -kDepth}, {kWidth / 2, kHeight, 0});
}

/// A round bush in a tall glazed pot.
void OfficePlant(const Site& site) {
  // The profile turns in to radius 0 at 0.46, which closes the pot. The bush starts at 0.4, a
  // little below that, so no gap shows.
  site.Add(Lathe({{0.16f, 0}, {0.22f, 0.42f}, {0.23f, 0.46f}, {0, 0.46f}}, kNavy, 10));
  Bush(site.At({0, 0.4f, 0}), 0.55f);
}

Shape FloorLamp() {
  return Cylinder(0.16f, 0.03f, kDarkWood, 10) + Rod({0, 0, 0}, {0, 1.45f, 0}, 0.018f, kDarkWood) +
         Cone(0.26f, 0.16f, 0.32f, kCream, 10).At({0, 1.35f, 0}) +
         Sphere(0.07f, kLamp, 6).Glowing().At({0, 1.45f, 0});
}

/// The boss keeps an office at the back of his warehouse. The sofa fills the box that it always
/// has, and the rest keeps to the back wall, so that the fight has all its floor.
void FurnishBossesCorner(const Site& room) {
  // The depth of 18 is written out because only the room is passed in, not its lot. Places further
  // down, such as 15.9 and 17.8, rest on it as well, so a change to the third warehouse's depth
  // must reach them too.
  constexpr float kBack = 18 - kWallThickness;  // the inner face of the back wall
  const Site wall = room.At({0, 0, kBack});
  // Panelling up to the height of a door, with battens and a rail, over the grey ribs.
  wall.Add(Block({19.4f, 3.3f, 0.03f}, kWood).At({0, 0, -0.015f}) +
           Block({0.08f, 3.3f, 0.05f}, kDarkWood).At({0, 0, -0.03f}).Row(13, {1.6f, 0, 0}) +
           Block({19.4f, 0.1f, 0.06f}, kDarkWood).At({0, 3.25f, -0.03f}) +
           Block({19.4f, 0.14f, 0.05f}, kDarkWood).At({0, 0, -0.03f}));
  Flooring(room.At({0, 0, 14.9f}), {19.4f, 5.8f}, kDarkWood, kPlanks);
  // The two rugs lie at 0.012 and 0.018, so the smaller one shows on top and leaves a border of
  // 0.3.
  room.Add(Tile({7, 6}, kWine).At({0, 0.012f, 14}) +
           Tile({6.4f, 5.4f}, kRed.Shaded(0.75f)).At({0, 0.018f, 14}));

  // The sofa's scaling is fitted to this box. Change one and the other has to follow, or the fight
  // meets an edge that nobody can see.
  room.Barrier({-1.425f, 0, 15.9f}, {1.425f, 1, 16.975f});
  room.At({0, 0, 16.45f}, 180)
      .Add(Sofa(2.5f, kWine).Scaled({1, 1.1f, 1.4f}) +
           Box({0.42f, 0.4f, 0.12f}, kGold, 0.05f)
               .Turned(Vec3(-15, 0, 0))
               .At({-0.9f, 0.66f, -0.32f}) +
           Box({0.42f, 0.4f, 0.12f}, kCream, 0.05f)
               .Turned(Vec3(-15, 0, 0))
               .At({0.9f, 0.66f, -0.32f}));
  for (const float x : {-1.95f, 1.95f}) room.At({x, 0, kBack - 0.4f}).Add(FloorLamp());

  room.Board({"義理人情", kCream, kInk}, {0, 2.8f, 17.8f}, {4, 1.1f});
  for (const float x : {-3.2f, 3.2f}) wall.Add(CrestBanner(3.1f).At({x, 0, -0.05f}));
  for (const float x : {-4.4f, 4.4f}) {
    // The bracket reaches 0.45 out from the wall, just above the panelling, and the lantern hangs
    // 0.4 out, so it stays under the wood.
    wall.Add(Beam({x, 3.3f, 0}, {x, 3.3f, -0.45f}, {0.05f, 0.05f}, kDarkWood));
    Lantern(room.At({x, 3.28f, kBack - 0.4f}), kLamp);
  }

  BossesDesk(room.At({-6.4f, 0, kBack - 1.45f}));
  Calligraphy(wall, "仁義", {-6.4f, 2.1f, 0}, {1.3f, 0.6f});
  Sideboard(wall.At({6.4f, 0, 0}));
  Calligraphy(wall, "一家", {6.4f, 2.1f, 0}, {1.3f, 0.6f});
  for (const float x : {-8.9f, 8.9f}) OfficePlant(room.At({x, 0, kBack - 0.45f}));
}

// Negative z points out to sea. The jib is 22 long round z = -5, so it runs from 6 behind to 16 in
// front, far past the legs at -2, while the white block at 3.5 sits behind as its counterweight.
void BuildCrane(const Site& site) {
  for (const Vec3 foot : {Vec3(-4, 0, -2), {4, 0, -2}, {-4, 0, 2}, {4, 0, 2}}) {
    site.Solid(Block({0.6f, 11, 0.6f}, kRed).At(foot));
  }
  site.Add(Box({8.7f, 0.7f, 0.7f}, kWhite).At({0, 11, 2}).MirroredZ() +
           Beam({-4, 5.5f, 2}, {4, 10.6f, 2}, {0.25f, 0.25f}, kRed).MirroredX().MirroredZ() +
           Box({1.4f, 0.9f, 22}, kRed).At({0, 11.8f, -5}) +
           Block({2.4f, 2, 3}, kWhite).At({0, 12.2f, 3.5f}) +
           Beam({0, 12, 0}, {0, 17, 0}, {0.4f, 0.4f}, kWhite) +
           Beam({0, 17, 0}, {0, 12.2f, -15}, {0.1f, 0.1f}, kSlate) +
           Beam({0, 11.4f, -10}, {0, 6, -10}, {0.06f, 0.06f}, kInk) +
           Box({2.4f, 0.3f, 0.8f}, kYellow).At({0, 6, -10}) +
           Sphere(0.2f, kRed, 5).Glowing().At({0, 17.2f, 0}));
}

void FishingBoat(const Site& site, Color stripe) {
  const std::vector<Vec2> deck = {{-1.5f, -5}, {1.5f, -5}, {1.7f, 1}, {1.1f, 4},
                                  {0, 6.2f},   {-1.1f, 4}, {-1.7f, 1}};
  // The hull flares from keel to deck. It is first shrunk to 0.8 and 0.9 of the outline, then
  // widened at the top by 1.25 and 1.11, which brings it back to about 1. The slightly larger
  // stripe covers the upper edge.
  site.Add(ExtrudeUp(deck, 1.6f, kWhite)
               .Scaled({0.8f, 1, 0.9f})
               .Tapered({1.25f, 1.11f})
               .At({0, -0.3f, 0}) +
           ExtrudeUp(deck, 0.2f, stripe).Scaled({1.03f, 1, 1.02f}).At({0, 1.2f, 0}) +
           Block({2, 1.9f, 2.6f}, kWhite, 0.1f).At({0, 1.4f, -1.5f}) +
           Block({2.04f, 0.5f, 2.2f}, kNavy).At({0, 2.5f, -1.25f}) +
           Block({0.08f, 4.5f, 0.08f}, kSilver).At({0, 1.4f, 1.5f}) +
           Panel({1.4f, 0.9f}, kRed).TwoSided().Yawed(90).At({0, 5.3f, 0.8f}));
}

void BuildQuay(const Site& world) {
  const float edge = plan::kTown.south;
  Pave(world, plan::kDocks, {Lerp(kConcrete, kStone, 0.45f), kGrit, level::kGround});
  Pave(world, plan::kDockRoad, kRoadway);
  // This strip and the next meet at z = -92 and don't overlap. The dashes at -97.5 run along the
  // middle of this one.
  Pave(world, {plan::kDockRoad.west, -103, plan::kDocks.east, -92},
       {Lerp(kAsphalt, kStone, 0.5f), kGrit});
  Pave(world, {plan::kDockRoad.west, -92, plan::kDockRoad.east, plan::kDockRoad.south},
       {Lerp(kAsphalt, kStone, 0.5f), kGrit});
  for (float x = 48; x < 126; x += 6) PaintLine(world, {{x, 0, -97.5f}, {x + 3, 0, -97.5f}}, 0.15f);
  PaintLine(world, {{46, 0, -91}, {72, 0, -91}, {98, 0, -91}, {127, 0, -91}}, 0.2f, kYellow);
  for (float x = 10; x < 127; x += 6) {
    world.Add((Block({3, 0.25f, 0.3f}, kYellow) + Block({3, 0.25f, 0.3f}, kCharcoal).At({3, 0, 0}))
                  .At({x, 0, edge}));
    world.Detail(Lathe({{0.2f, 0}, {0.16f, 0.35f}, {0.27f, 0.45f}, {0, 0.55f}}, kCharcoal, 7)
                     .At({x, 0, edge + 0.6f}));
  }
  // Place along the quay and number of containers in the stack. Neighbours are at least 7 apart,
  // so boxes 6 long keep a gap of 1.
  for (const auto& [x, high] : {std::pair(52.0f, 2),
                                {59.0f, 1},
                                {82.0f, 2},
                                {89.0f, 3},
                                {96.0f, 1},
                                {112.0f, 2},
                                {122.0f, 1}}) {
    Containers(world.At({x, 0, -107}), high);
  }
  for (const Vec3 at : {Vec3(18, 0, -78), {21, 0, -78}, {27, 0, -84}})
    Containers(world.At(at, 90), at.x < 20 ? 2 : 1);
  BuildCrane(world.At({70, 0, -108.5f}));
  // Turned to lie along the quay. With a half width of about 1.75, a boat 3.5 out keeps as much
  // water again between itself and the edge.
  FishingBoat(world.At({44, plan::kSeaLevel, edge - 3.5f}, 90), kBlue);
  FishingBoat(world.At({102, plan::kSeaLevel, edge - 3.5f}, 270), kTeal);

  const Site pad = world.At(plan::kHelicopter);
  PaveCircle(pad, 7.4f, {kYellow});
  // Laid over the larger yellow disc, which leaves a ring 0.4 wide.
  PaveCircle(pad, 7, {kPine, kGrit, level::kPath});
  // The bars are 3 apart and 0.7 wide, which leaves 2.3 between them, exactly the length of the
  // crossbar.
  pad.Add(Tile({0.7f, 5}, kWhite).Row(2, {3, 0, 0}) + Tile({2.3f, 0.7f}, kWhite));
}

void Forklift(const Site& site) {
  const Shape wheel = Cylinder(0.3f, 0.22f, kInk, 8).Turned(Vec3(0, 0, 90)).At({0.66f, 0.3f, 0.6f});
  site.Solid(Block({1.1f, 0.7f, 1.9f}, kOrange, 0.1f).At({0, 0.25f, 0}) +
             wheel.MirroredX().MirroredZ());
  site.Add(Block({0.06f, 1.2f, 0.06f}, kCharcoal).At({0.48f, 0.9f, 0.55f}).MirroredX().MirroredZ() +
           Block({1.1f, 0.06f, 1.3f}, kCharcoal).At({0, 2.1f, 0}) +
           Block({0.5f, 0.5f, 0.12f}, kInk).At({0, 0.95f, 0.35f}) +
           (Block({0.1f, 2.3f, 0.1f}, kSlate).At({0.3f, 0.1f, -1.02f}) +
            Block({0.12f, 0.05f, 1}, kSlate).At({0.3f, 0.1f, -1.55f}))
               .MirroredX());
}

void LitterYard(const Site& world) {
  Forklift(world.At({47.8f, 0, -83}, 160));
  for (const Vec3 at :
       {Vec3(52, 0, -89), {72, 0, -89}, {100, 0, -89}, {104, 0, -84}, {124.5f, 0, -89}}) {
    // A pallet is 0.15 high, 0.1 of runners and 0.05 of boards, so each copy rests on the one
    // below. The sideways step of 0.015 makes the stack lean a little.
    world.At(at).Solid((Block({1.2f, 0.05f, 1}, kPaleWood).At({0, 0.1f, 0}) +
                        Block({0.12f, 0.1f, 1}, kWood).Row(3, {0.54f, 0, 0}))
                           .Repeated(5, {0.015f, 0.15f, 0}));
  }
  for (const Vec3 at : {Vec3(35.3f, 0, -66.5f),
                        {45.7f, 0, -66.5f},
                        {64, 0, -105.5f},
                        {76, 0, -105.5f},
                        {31, 0, -93},
                        {31, 0, -103}}) {
    TrafficCone(world.At(at));
  }
  for (const Vec3 at : {Vec3(104, 0, -110), {38, 0, -110.4f}}) {
    // Each ring is 0.28 thick but rises by only 0.24, so the rings press into one another and no
    // light shows between them.
    world.At(at).Solid(
        Torus(0.36f, 0.14f, kCharcoal, 8, 4).At({0, 0.12f, 0}).Repeated(3, {0.03f, 0.24f, 0}));
  }
  for (const Vec3 at : {Vec3(58, 0, -98), {84, 0, -95}, {109, 0, -100}, {40, 0, -96}}) {
    // The turn comes from x, so that the patches don't all lie the same way: 58 * 7 is 406, or 46
    // degrees.
    world.At(at, at.x * 7).Shade(RoundedRectangle({2.6f, 1.4f}, 0.65f, 2), 0.15f);
  }
  Gulls(world.At({66, 13, -108}), 10);
  Cat(world.At({77.6f, 0.7f, -72.6f}, 120));
}

void BuildFence(const Site& world) {
  const float north = plan::kDocks.north;
  // The west side is in two runs, which leaves an opening from z = -87 to -80. The north side
  // breaks off likewise for the dock road and the alley.
  ChainLinkFence(world, {{plan::kDocks.west, 0, -106}, {plan::kDocks.west, 0, -87}});
  ChainLinkFence(world, {{plan::kDocks.west, 0, -80},
                         {plan::kDocks.west, 0, north},
                         {plan::kDockRoad.west - 0.5f, 0, north}});
  ChainLinkFence(world,
                 {{plan::kDockRoad.east + 0.5f, 0, north}, {plan::kMerchantAlley.west, 0, north}});
  ChainLinkFence(world, {{plan::kMerchantAlley.east, 0, north}, {plan::kDocks.east, 0, north}});
  // Close up to the fence, so that no gap is left between them that she could walk into and wedge.
  NoticeBoard(world.At({33, 0, north + 0.15f}, 180), {"まちなか港", kNavy, kWhite, true},
              {3.4f, 0.9f});
  world.At({48, 0, north + 0.1f}, 180)
      .Board({"危険", kYellow, kInk}, {0, 1.5f, 0}, {1.2f, 0.6f}, 0.03f);
  for (const Vec3 at : {Vec3(34.5f, 0, -78), {46.5f, 0, -90}, {34, 0, -106}})
    StreetLamp(world.At(at));
}

/// The mysterious merchant's pitch, round where he stands.
void BuildMerchantStall(const Site& site) {
  // His own mat on the ground, and a striped cloth on poles over it: left plain, the one would read
  // as a hole in the paving and the other as a wall across the alley.
  site.Add(Tile({2.6f, 2.4f}, kPurple).At({0, 0.005f, 0}) +
           Tile({2.2f, 2}, kGold).At({0, 0.008f, 0}) +
           Tile({2.1f, 1.9f}, kPurple).At({0, 0.011f, 0}));
  constexpr float kWidth = 4, kDepth = 3.4f, kHeight = 3.15f;
  constexpr int kStripes = 9;
  constexpr float kEach = kWidth / kStripes;
  Shape cloth;
  // Stripe i is centred at kEach * (i + 0.5) - 2, so stripe 0 is at about -1.78 and stripe 4 at 0.
  // An odd number gives both ends the same purple. The scallop at the back is turned by 180
  // degrees to face outwards.
  for (int i = 0; i < kStripes; ++i) {
    const Color color = i % 2 ? kLavender : kPurple;
    const Shape scallop =
        Polygon({{-kEach / 2, 0}, {kEach / 2, 0}, {kEach / 4, -0.2f}, {-kEach / 4, -0.2f}}, color);
    cloth += (Box({kEach, 0.03f, kDepth}, color) + scallop.At({0, 0, kDepth / 2}) +
              scallop.Yawed(180).At({0, 0, -kDepth / 2}))
                 .At({kEach * (i + 0.5f) - kWidth / 2, 0, 0});
  }
  site.Add(cloth.TwoSided().At({0, kHeight, 0}));
  for (const Vec3 corner : {Vec3(1.8f, 0, 1.45f), {1.8f, 0, -1.45f}}) {
    // The listed corners have positive x, and the product with -1 adds their mirror images, which
    // makes four poles. They stand inside the cloth's edge.
    for (const Vec3 pole : {corner, corner * Vec3(-1, 1, 1)}) {
      site.Add(Cylinder(0.04f, kHeight, kDarkWood, 6).At(pole));
      site.At(pole).Post(0.05f, kHeight);
    }
  }
  site.Solid(Block({0.7f, 0.7f, 1.5f}, kWood).At({1.6f, 0, 0}), kPlanks);
  ProjectingSign(site.At({2, 0.9f, 1.9f}, 90), {"よろず屋", kInk, kGold, true}, 1.8f);
  Lantern(site.At({-1.5f, 3.1f, 1.4f}), kLavender);
  site.Lamp({0, 2.3f, 1}, 6, kLavender);
}

}  // namespace

// The first two warehouses stay as BuildWarehouse leaves them. The office has to go into index 2,
// whose depth FurnishBossesCorner takes for granted.
void BuildDocks(const Site& world) {
  BuildQuay(world);
  BuildFence(world);
  LitterYard(world);
  BuildWarehouse(world, plan::kWarehouses[0], Lerp(kSky, kSilver, 0.5f), "第一倉庫");
  BuildWarehouse(world, plan::kWarehouses[1], Lerp(kMint, kStone, 0.4f), "第二倉庫");
  FurnishBossesCorner(BuildWarehouse(world, plan::kWarehouses[2], kBrick, "第三倉庫"));
  BuildMerchantStall(world.At(plan::kMerchant));
}

}  // namespace town
