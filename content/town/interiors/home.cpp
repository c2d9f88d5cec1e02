/*
 * Lays out the player's home: inner walls first, then the furniture room by room. The room
 * functions all work on the one Premises that FurnishHome makes, and much of the layout uses fixed
 * coordinates, so it fits the present size and does not follow a change of it. Builders of usable
 * furniture take a site whose +Z is where the user faces, add shapes and a stay point, and tie
 * solid boxes to that point. The quilt and the shower water are separate objects linked to their
 * points.
 */
#include "content/clips/measures.h"
#include "content/town/interiors/fittings.h"
#include "content/town/kit/facilities.h"
#include "content/town/props/motion.h"
#include "content/town/props/plants.h"
#include "content/town/props/street_furniture.h"
#include "platform/render/particle_system.h"
#include "player/facilities/facility_props.h"

namespace town {
namespace {

using namespace measures;
using enum Poster::Motif;

// The bedroom, the toilet and the bathroom lie side by side behind the living room.
constexpr float kInnerWallZ = 6.4f;
// Shared by the partitions and by what is placed against them: the toilet's middle, the wash
// basin's wall and the dressing table are reckoned from these two.
constexpr float kToiletLeft = -0.9f;
constexpr float kToiletRight = 1.5f;
// Used as the height of solid blocks, not of what is drawn. The bath's rim is at 0.5 and the
// stool's top at 0.24, yet both block up to here so that nobody climbs onto them.
constexpr float kTooHighToStepOn = 0.7f;
constexpr Color kPlaster = Lerp(kWhite, kCream, 0.5f);

void BuildInnerWalls(const Premises& home) {
  const float side = home.size.x / 2 - kWallThickness, back = home.size.z - kWallThickness;
  const auto across = [&](float from, float to) {
    Partition(home.floor, {from, 0, kInnerWallZ}, {to, 0, kInnerWallZ}, home.size.y, kPlaster);
  };
  // Leaves the opening free below 2.5 m and fills the wall above it. The frame overlaps the edges:
  // each post reaches 0.02 past the opening and 0.08 into it.
  const auto doorway = [&](float from, float to, const Sign& sign) {
    const Site middle = home.At((from + to) / 2, kInnerWallZ);
    const float half = (to - from) / 2;
    middle.Solid(Span({-half, 2.5f, -0.06f}, {half, home.size.y, 0.06f}, kPlaster));
    middle.Add(Block({0.1f, 2.5f, 0.18f}, kWood).At({half - 0.03f, 0, 0}).MirroredX() +
               Box({2 * half + 0.04f, 0.1f, 0.19f}, kWood).At({0, 2.5f, 0}));
    middle.Board(sign, {0, 2.78f, -0.06f}, {0.7f, 0.24f}, 0.02f);
  };
  // Runs from left to right, each piece starting where the last one ended: -3.9, -1.5, -0.5, 1.1,
  // 2, 3.9. Moving one edge means changing the pieces on both sides of it, or a gap or an overlap
  // is left.
  across(-side, -3.9f);
  doorway(-3.9f, -1.5f, {"寝室", kSakura, kWine});
  across(-1.5f, -0.5f);
  doorway(-0.5f, 1.1f, {"トイレ", kMint, kPine});
  across(1.1f, 2);
  doorway(2, 3.9f, {"おふろ", kSky, kNavy});
  across(3.9f, side);
  for (const float x : {kToiletLeft, kToiletRight}) {
    Partition(home.floor, {x, 0, kInnerWallZ}, {x, 0, back}, home.size.y, kPlaster);
  }
}

void FurnishEntrance(const Premises& home) {
  Flooring(home.At(0, 1), {2.6f, 1.6f}, kStone, kFloorTiles);
  Rug(home.At(0, 2.25f), {1.4f, 0.75f}, kPeach, kOrange);
  Rug(home.At(0.2f, 5.2f), {6, 1.2f}, kCream, kBrick);
  PendantLamp(home.Ceiling(0, 3.6f), kYellow, 0.6f);
  // 0.06 is half the depth of the wall over the doorways, so this site lies on the near face, with
  // +Z into the wall.
  Hang(home.At(-1, kInnerWallZ - 0.06f), {kHeart, "わが家", kWhite, kPink}, 1.7f, 0.7f);
  PottedPlant(home.At(1.55f, kInnerWallZ - 0.35f));
  Cupboards(home.Front(1.7f), 1.1f, kWood, kPaleWood, 0.4f)
      .Add(Vase(kYellow).Scaled(1.4f).At({0.25f, 0, 0}) +
           LuckyCat().Scaled(0.7f).At({-0.25f, 0, 0}));
  home.floor.Add(
      Block({0.1f, 0.07f, 0.26f}, kRed, 0.025f).At({0.95f, 0, 1.3f}).Row(2, {0.13f, 0, 0}));
}

void LaptopDesk(const Site& sitter) {
  DeskAhead(sitter, {1.5f, 0.65f}, kPaleWood, kWhite);
  sitter.Add(
      Chair(kTeal) + Laptop().At({0, kDeskHeight, kKeyboard.z}) +
      Cup(kPink).At({0.36f, kDeskHeight, 0.45f}) +
      Block({0.05f, 0.24f, 0.18f}, kOrange).At({-0.55f, kDeskHeight, 0.75f}).Row(3, {0.06f, 0, 0}) +
      (Lathe({{0.08f, 0}, {0.012f, 0.02f}, {0.012f, 0.3f}}, kSlate, 6) +
       Cone(0.12f, 0.07f, 0.15f, kLamp, 8).Glowing().At({0, 0.28f, 0}))
          .At({0.58f, kDeskHeight, 0.75f}));
  // The caller places the sitter 0.98 before the middle of the inner wall, so 0.92 ahead lands on
  // its face, 0.06 short of the middle.
  sitter.At({0, 0, 0.92f})
      .Board({"ミッション報酬", kYellow, kInk}, {0, 1.45f, 0}, {1.1f, 0.26f}, 0.02f);
  SolidSeat(sitter, AddStayPoint(sitter, "MyHomeCair", {Stay::IsTyping}));
}

void FurnishLivingRoom(const Premises& home) {
  Rug(home.At(-4.2f, 2.7f), {3.4f, 3}, kMint, kTeal);
  const Site sofa = home.At(-2.7f, 2.7f, 270);
  sofa.Add(
      Sofa(1.9f, kOrange) +
      Cushion({0.32f, 0.32f, 0.11f}, kCream, 0.05f).Turned(Vec3(-15, 0, 0)).At({0, 0.6f, -0.13f}));
  sofa.Barrier({-1.05f, 0, -0.42f}, {1.05f, 0.85f, -0.32f});
  // Up to the middle, since the other half is where somebody who is carried is put down.
  for (const float side : {-1.0f, 1.0f}) {
    // Sitters are 0.55 to either side of the sofa's middle. The solid boxes below are relative to
    // them, so -0.5 to 0.55 on one side and -0.55 to 0.5 on the other meet at the middle and end
    // at 1.05.
    const Site sitter = sofa.At({side * 0.55f, 0, 0});
    // The two halves differ: the one at -X is an ordinary place to sit, which allows two poses,
    // and the other is a put-down place from AddPutSet.
    Object& spot = side < 0 ? AddStayPoint(sitter, "Sofa", {Stay::IsSit, Stay::IsSitC}, "StayPoint",
                                           {{-0.98f, -0.4f}, {0.1f, 0.7f}})
                            : AddPutSet(sitter);
    // Each half of the seat, from the middle to the outside of the arm.
    SolidSeat(sitter, spot, {side < 0 ? -0.5f : -0.55f, -0.32f}, {side < 0 ? 0.55f : 0.5f, 0.23f});
  }

  const Site table = home.At(-4.5f, 2.7f);
  // Scaled to half height, so what stands on it is raised by kDeskHeight / 2 rather than the full
  // height.
  table.Solid(Table({0.7f, 1.1f}, kWood, kDarkWood).Scaled({1, 0.5f, 1}));
  table.Add((Cone(0.08f, 0.15f, 0.06f, kPaleWood, 8) +
             Sphere(0.045f, kOrange, 6).At({0.055f, 0.08f, 0}).Around(3) +
             Cup(kSky).At({0, 0, 0.35f}))
                .At({0, kDeskHeight / 2, 0}));

  const Site television = home.Left(2.9f);
  television.Solid(Block({1.7f, 0.42f, 0.42f}, kWood, 0.02f).At({0, 0, -0.25f}));
  // The layers of the set are spaced by millimetres: its front is at -0.33, the screen at -0.335
  // and the picture 4 mm nearer still, so they do not flicker through each other.
  television.Add(
      Block({1.3f, 0.76f, 0.06f}, kInk).At({0, 0.48f, -0.3f}) +
      Block({0.3f, 0.08f, 0.16f}, kInk).At({0, 0.42f, -0.3f}) +
      (Panel({1.2f, 0.66f}, kSky) +
       Polygon({{-0.6f, -0.33f}, {-0.2f, 0.12f}, {0.1f, -0.15f}, {0.3f, -0.02f}, {0.6f, -0.33f}},
               kLeaf)
           .At({0, 0, -0.004f}) +
       Disc(0.09f, kYellow).At({0.36f, 0.18f, -0.004f}))
          .Glowing()
          .At({0, 0.86f, -0.335f}));
  Curtains(home.Left(3), 2.4f, kSakura);
  Curtains(home.Front(-4), 2.8f, kSakura);
  PendantLamp(home.Ceiling(-4.3f, 2.7f), kOrange, 0.7f);
  PottedPlant(home.At(-5.8f, 0.7f));
  LaptopDesk(home.At(-5.1f, kInnerWallZ - 0.98f));
  Hang(home.At(-5.1f, kInnerWallZ - 0.06f), {kCat, "４月", kCream, kWood}, 2.25f, 0.8f);
}

void FurnishKitchen(const Premises& home) {
  constexpr float kDepth = 0.6f;
  Flooring(home.At(5.3f, 3.3f), {2, 6.1f}, kCream, kFloorTiles);
  // The units line up along the right wall: the refrigerator fills z 0.2 to 1.0, these cupboards
  // 1.0 to 4.4 and the range 4.45 to 5.65. Widening one pushes it into the next.
  const Site top = Cupboards(home.Right(2.7f), 3.4f, kMint, kWhite, kDepth);
  top.Add(Tile({0.7f, 0.4f}, kSilver.Shaded(0.8f)).At({0, 0.004f, 0}) +
          Tube({{0, 0, 0.24f}, {0, 0.28f, 0.22f}, {0, 0.26f, 0.05f}}, 0.018f, kSilver, 4) +
          Bottle(kLime).Scaled(0.7f).At({0.5f, 0, 0.18f}) +
          CookingPot(0.13f, 0.2f, kWhite).At({-0.8f, 0, 0.1f}));
  Range(home.Right(5.05f), kDepth);
  Refrigerator(home.Right(0.6f), kSakura, 0.65f);
  Curtains(home.Front(4), 2.8f, kLime);
  const Site wall = home.At(4.9f, kInnerWallZ - 0.06f);
  JarShelf(wall, 1.6f, 1.5f, {kRed, kYellow, kLeaf, kWood});
  WallClock(wall.At({0, 2.4f, 0}), 0.22f);

  const Site table = home.At(3.2f, 3.2f);
  table.Add(Table({1.2f, 0.8f}, kPaleWood, kWood) +
            Tile({0.4f, 0.8f}, kSakura).At({0, kDeskHeight + 0.003f, 0}) +
            Vase(kRed).At({0.4f, kDeskHeight, 0}));
  // Solid to 0.33 of the 0.4 m half depth, which gives each sitter, at 0.66, another 0.33 for the
  // knees.
  table.Barrier({-0.6f, 0, -0.33f}, {0.6f, kDeskHeight, 0.33f});
  const Site own = table.At({0, 0, -0.66f}), guest = table.At({0, 0, 0.66f}, 180);
  for (const Site& sitter : {own, guest}) sitter.Add(Chair(kYellow, kWood));
  SolidSeat(own, AddStayPoint(own, "DiningChair", {Stay::IsSit}));
  SolidSeat(guest, AddPutSet(guest));
  PendantLamp(home.Ceiling(3.2f, 3.2f), kMint, 0.8f);
}

/// The sleeper's hips are over the site, and the head towards -Z.
void Bed(const Site& sleeper) {
  constexpr float kHalfWidth = 0.62f, kHead = -1, kFoot = 1.1f;
  sleeper.Add(
      Span({-kHalfWidth, 0, kHead}, {kHalfWidth, 0.25f, kFoot}, kWood).DarkenedBelow() +
      Span({-kHalfWidth, 0, kHead - 0.07f}, {kHalfWidth, 0.9f, kHead}, kWood, 0.025f) +
      Span({0.03f - kHalfWidth, 0.25f, kHead},
           {kHalfWidth - 0.03f, kBedHeight - 0.02f, kFoot - 0.03f}, kWhite, 0.04f) +
      Span({-kHalfWidth - 0.02f, 0.2f, -0.35f}, {kHalfWidth + 0.02f, kBedHeight, kFoot + 0.02f},
           kSky, 0.05f) +
      Tile({1.16f, 0.1f}, kWhite).At({0, kBedHeight + 0.003f, 0.37f}).Row(4, {0, 0, 0.38f}) +
      Block({0.62f, 0.09f, 0.38f}, kCream, 0.04f).At({0, kBedHeight - 0.04f, kPillow}));
  // The room to get up spans the bed's width and goes past its foot by kStandingRoom, but not past
  // the head, which is by the wall.
  Object& spot = AddStayPoint(
      sleeper, "Bed", {Stay::IsSleep}, "StayPoint",
      Standing::Around({2 * kHalfWidth, 0}).Behind(kHead).Ahead(kFoot + kStandingRoom));
  // Needs the spot made just above, as the block gives way while that spot is in use; the sleeper
  // lies inside its bounds.
  SolidUnlessUsed(sleeper, spot, {-kHalfWidth, 0, kHead}, {kHalfWidth, kTooHighToStepOn, kFoot});

  const auto fold = [](float z, float height, Color color) {
    return Ring{{0, kBedHeight - 0.04f, z}, {kHalfWidth, height}, color, 0.25f};
  };
  // Rings at -0.2 and -0.19 have the same size and different colours, which squeezes the change
  // from white to blue into one centimetre and makes it look like a folded edge. Towards the foot
  // the height falls from 0.37 to 0.16.
  const Shape quilt =
      Loft({fold(-0.36f, 0.33f, kWhite), fold(-0.2f, 0.37f, kWhite), fold(-0.19f, 0.37f, kSky),
            fold(0.5f, 0.37f, kSky), fold(0.92f, 0.33f, kSky), fold(kFoot, 0.16f, kSky)},
           kSky, 12);
  const Shape snore = (Box({0.14f, 0.03f, 0.03f}, kNavy).Row(2, {0, 0.14f, 0}) +
                       Beam({0.055f, -0.06f, 0}, {-0.055f, 0.06f, 0}, {0.03f, 0.03f}, kNavy));
  // The bed itself keeps its flat cover; this raised one, with space for a body under it, is shown
  // while the spot is used.
  ShowWhileUsed(sleeper.Prop("Quilt", quilt + snore.Scaled(0.7f).At({-0.2f, 1, kPillow}) +
                                          snore.At({-0.38f, 1.18f, kPillow})),
                spot);
}

void DressingTable(const Site& sitter) {
  DeskAhead(sitter, {1.1f, 0.45f}, kWhite, kSakura);
  sitter.Add(Stool(kPink) +
             Bottle(kLavender).Scaled(0.5f).At({0.38f, kDeskHeight, 0.55f}).Row(3, {0.07f, 0, 0}) +
             Vase(kPink).At({-0.42f, kDeskHeight, 0.55f}));
  // In the bedroom the sitter is 0.8 from the partition's middle, so 0.73 sets the mirror 7 cm
  // short of it. The two numbers have to change together.
  Mirror(sitter.At({0, 0, 0.73f}), {0.7f, 0.85f}, 1.3f, kSakura);
  SolidSeat(sitter, AddStayPoint(sitter, "DressingTable", {Stay::IsSit}));
}

void FurnishBedroom(const Premises& home) {
  Rug(home.At(-3.2f, 8.4f), {2.2f, 2.4f}, kLavender, kWhite);
  Bed(home.At(-5.2f, 9.7f, 180));
  Cupboards(home.Back(-4.1f), 0.6f, kPaleWood, kWood)
      .Add(Cylinder(0.05f, 0.14f, kWood, 6) + Sphere(0.13f, kLamp, 8).Glowing().At({0, 0.24f, 0}));
  Hang(home.Back(-5.2f), {kStars, "おやすみ", kNavy, kPurple}, 1.9f);
  Bunting(home.Back(-3.6f), 4.8f, 2.95f);
  Bookshelf(home.Back(-2.6f), 1.5f);
  DressingTable(home.At(kToiletLeft - 0.8f, 8.6f, 90));
  Hang(home.Left(7.6f), {kFace, "ライブ", kSky, kGold});
  Hang(home.Left(8.8f), {kWaves, "海の日", kCream, kTeal});
}

void FurnishToilet(const Premises& home) {
  constexpr float kMiddle = (kToiletLeft + kToiletRight) / 2;
  Flooring(home.At(kMiddle, 8.6f), {2.3f, 4.4f}, kMint, kFloorTiles);
  const Site sitter = home.At(kMiddle, 10.3f, 180);
  Toilet(sitter, "StayPoint");
  Rug(sitter.At({0, 0, 0.5f}), {1, 0.8f}, kSakura, kPink);
  // With this yaw, +X of the wall points towards the front of the home: the basin at 1.8 along it
  // is at z 8.2. The roll, at z 10, is 0.3 ahead of the sitter.
  const Site wall = home.At(kToiletRight - 0.06f, 10, 90);
  // The roll hangs on a spindle between two arms, under a lid that tears the paper.
  wall.Add(Rod({-0.06f, 0.7f, -0.08f}, {0.06f, 0.7f, -0.08f}, 0.06f, kWhite, 8) +
           Span({-0.1f, 0.6f, -0.015f}, {0.1f, 0.8f, 0}, kSilver, 0.005f) +
           Span({-0.085f, 0.66f, -0.1f}, {-0.07f, 0.74f, 0}, kSilver).MirroredX() +
           Rod({-0.07f, 0.7f, -0.08f}, {0.07f, 0.7f, -0.08f}, 0.012f, kSilver) +
           Span({-0.1f, 0.775f, -0.165f}, {0.1f, 0.79f, 0}, kSilver, 0.004f));
  WashBasin(wall.At({1.8f, 0, 0}));
  // Above her head, where a view past her shoulder as she stands at the back wall would be
  // pressed against it.
  JarShelf(home.Back(kMiddle), 1.2f, 1.85f, {kSky, kSakura});
  Hang(home.Back(kMiddle), {kBlossom, "一日一善", kWhite, kPink}, 2.55f, 0.7f);
}

/// The bather sits over the site with the feet towards +Z.
void Bath(const Site& bather) {
  constexpr float kHalfWidth = 0.55f, kBehind = -0.5f, kAhead = kFloorSitReach + 0.45f;
  constexpr float kRim = 0.5f, kWall = 0.11f;
  // What is left of the floor between the bath and the outer wall on its left.
  constexpr float kBesideTheWall = 0.1f;
  // The two ends are 3 mm lower than the sides, so that their tops do not flicker where they
  // cross. The water lies 0.1 under the rim and reaches halfway into the walls, which hides its
  // edge.
  bather.Add(Span({kHalfWidth - kWall, 0, kBehind}, {kHalfWidth, kRim, kAhead}, kWhite, 0.03f)
                 .MirroredX() +
             Block({2 * kHalfWidth - 0.04f, kRim - 0.003f, kWall}, kWhite, 0.03f)
                 .At({0, 0, kBehind + kWall / 2})
                 .Repeated(2, {0, 0, kAhead - kBehind - kWall}) +
             Tile({2 * kHalfWidth - kWall, kAhead - kBehind - kWall}, Lerp(kWater, kMint, 0.5f))
                 .At({0, kRim - 0.1f, (kAhead + kBehind) / 2}));
  const Shape duck = Sphere(0.07f, kYellow, 6).Scaled({1, 0.75f, 1.25f}) +
                     Sphere(0.045f, kYellow, 6).At({0, 0.08f, -0.05f}) +
                     Box({0.04f, 0.015f, 0.04f}, kOrange).At({0, 0.075f, -0.1f});
  bather.Add(duck.Yawed(30).At({0.2f, kRim - 0.08f, 0.85f}));
  Steam(bather.Place("Steam", {0, kRim, 0.6f}), 0.7f);
  Object& spot = AddStayPoint(bather, "Bath", {Stay::IsSitB}, "StayPoint",
                              Standing::Around({2 * kHalfWidth, 0})
                                  .Behind(kBehind)
                                  .Ahead(kAhead + kStandingRoom)
                                  .Left(-kHalfWidth - kBesideTheWall));
  SolidUnlessUsed(bather, spot, {-kHalfWidth, 0, kBehind}, {kHalfWidth, kTooHighToStepOn, kAhead});
}

/// A low plastic stool to sit on while washing, its sides cut into arches.
Shape BathStool() {
  constexpr float kHeight = 0.24f, kSeat = 0.035f, kHalfDepth = 0.12f;
  std::vector<Vec2> side{{kHalfDepth, 0},
                         {kHalfDepth, kHeight - kSeat},
                         {-kHalfDepth, kHeight - kSeat},
                         {-kHalfDepth, 0}};
  // The outline goes up the front, back along the top and down the rear; the arc then returns
  // along the floor from 180 to 0 degrees, which cuts the arch. Run the other way, the outline
  // would cross itself.
  for (const Vec2 point : Arc({0, 0}, 0.075f, 180, 0, 8)) side.push_back(point);
  return Block({0.34f, kSeat, 2 * kHalfDepth + 0.03f}, kYellow, 0.014f)
             .At({0, kHeight - kSeat, 0}) +
         ExtrudeSide(side, 0.03f, kYellow.Shaded(0.9f), 0.006f).At({0.15f, 0, 0}).MirroredX();
}

/// A wooden bowl for pouring water over oneself, hooped twice.
Shape WashBowl() {
  constexpr float kHeight = 0.11f;
  // The profile climbs the outside to the rim and comes back down the inside, ending 0.014 above
  // the base, so the bowl has thickness. The hoops' radii follow its flare: about 0.117 at 0.025
  // up and 0.135 at 0.09.
  return Lathe(
             {{0, 0}, {0.11f, 0}, {0.14f, kHeight}, {0.128f, kHeight}, {0.1f, 0.014f}, {0, 0.014f}},
             kPaleWood, 14) +
         Torus(0.119f, 0.004f, kSilver, 14, 4).At({0, 0.025f, 0}) +
         Torus(0.134f, 0.004f, kSilver, 14, 4).At({0, 0.09f, 0});
}

/// The wall is 0.6 m behind the site.
void ShowerStall(const Site& bather) {
  constexpr Vec3 kRose{0, 2.2f, -0.1f};
  constexpr float kRiser = 0.3f;
  bather.Add(Block({1.1f, 0.02f, 1.1f}, kWhite) + Cylinder(0.06f, 0.024f, kSlate, 8) +
             // The riser stands to one side, clear of the bather's head as seen from the door.
             Tube({{kRiser, 1, -0.56f},
                   {kRiser, 2.25f, -0.56f},
                   {kRiser * 0.5f, 2.35f, -0.35f},
                   kRose + kUp * 0.06f},
                  0.02f, kSilver, 5) +
             Cone(0.14f, 0.03f, 0.07f, kSilver).At(kRose) +
             Sphere(0.045f, kRed, 6).At({kRiser + 0.1f, 1.05f, -0.54f}) +
             Sphere(0.045f, kBlue, 6).At({kRiser - 0.1f, 1.05f, -0.54f}));
  // 260 drops a second that live 0.62 s make about 161 at a time, which is under the limit of 240;
  // raising the rate past some 387 would reach it.
  Object& water = bather.Place("ShowerWater", kRose);
  // A bell of fine drops that spreads wider than the bather's shoulders, rather than a column.
  water.Add<ParticleSystem>(ParticleSettings{.looping = true,
                                             .perSecond = 260,
                                             .maxParticles = 240,
                                             .box = {0.22f, 0, 0.22f},
                                             .direction = kDown,
                                             .coneAngle = 24,
                                             .speed = {1.8f, 2.6f},
                                             .gravity = 5,
                                             .lifetime = {0.62f},
                                             .size = {0.018f},
                                             .stretch = 0.025f,
                                             .color = {kWhite, kSky}});
  // Where it meets the head and shoulders, it splashes off them.
  water.AddChild("Splash", {0, -0.7f, 0.06f})
      .Add<ParticleSystem>(ParticleSettings{.looping = true,
                                            .perSecond = 90,
                                            .box = {0.34f, 0.2f, 0.16f},
                                            .direction = kUp,
                                            .coneAngle = 70,
                                            .speed = {0.5f, 1.1f},
                                            .gravity = 7,
                                            .lifetime = {0.3f},
                                            .size = {0.014f},
                                            .stretch = 0.02f,
                                            .color = {kWhite, kSky}});
  Steam(water.AddChild("Steam", {0, -1.6f, 0}), 0.9f);
  // Off until someone showers. Splash and steam are its children, so one switch covers all three,
  // and the Shower component below keeps the reference to it.
  water.SetActive(false);
  // The room ends 0.55 behind, just before the wall at 0.6.
  AddStayPoint(bather, "Shower_Base", {Stay::IsShower}, "StayPoint", kSeatRoom.Behind(-0.55f))
      .Add<Shower>()
      .showerParticles = water;
}

void FurnishBathroom(const Premises& home) {
  Flooring(home.At(3.9f, 8.6f), {4.7f, 4.4f}, kGlass, kFloorTiles);
  const Shape tiles = Panel({4.8f, 1.5f}, kSky).At({0, 0.75f, -0.02f});
  home.Back(3.9f).Add(tiles, kFloorTiles);
  // The same panel shortened to 4.51 m: centred at 8.66 it runs from z 6.4, the inner wall, to
  // about 10.9.
  home.Right(8.66f).Add(tiles.Scaled({0.94f, 1, 1}), kFloorTiles);
  Bath(home.At(5.65f, 10.2f, 180));
  ShowerStall(home.At(2.6f, 10.18f, 180));
  Hang(home.Right(9.4f), {kMountain, "いい湯", kGlass, kBlue}, 2.25f, 1.3f);
  JarShelf(home.Back(4), 1, 1.1f, {kPink, kWhite, kLime});
  const Site stool = home.At(4, 10.2f);
  stool.Add(BathStool() + WashBowl().At({0.4f, 0, 0.2f}));
  // One box covers both stool and bowl: the bowl reaches 0.54 along X and 0.34 along Z.
  stool.Barrier({-0.2f, 0, -0.16f}, {0.6f, kTooHighToStepOn, 0.36f});

  const Site washer = home.Right(7.1f);
  washer.Solid(Block({0.7f, 0.95f, 0.62f}, kWhite, 0.04f).At({0, 0, -0.35f}));
  washer.Add(
      Disc(0.24f, kSilver).At({0, 0.45f, -0.665f}) + Disc(0.18f, kNavy).At({0, 0.45f, -0.67f}) +
      Block({0.34f, 0.06f, 0.28f}, kPink, 0.02f).At({0, 0.95f, -0.35f}).Repeated(3, {0, 0.06f, 0}));
  Rug(home.At(3, 7.3f), {1.2f, 0.8f}, kWhite, kSky);
}

}  // namespace

void FurnishHome(const Site& room) {
  const Premises home{"PlayerHome", room, plan::kPlayerHome.size};
  BuildInnerWalls(home);
  FurnishEntrance(home);
  FurnishLivingRoom(home);
  FurnishKitchen(home);
  FurnishBedroom(home);
  FurnishToilet(home);
  FurnishBathroom(home);
}

}  // namespace town
