/*
 * A raised railway crosses the town from one tunnel mouth to the other, with a station in the
 * middle and bars beneath. BuildRailway walks the sorted pier positions and lays a span up to each
 * one, then adds the tunnels, platforms, bars and ticket hall. Most pieces are drawn in the frame
 * of the line, where x runs along the track and z = 0 is midway between the two tracks; the ticket
 * hall takes its place from the plan instead. The deck heights tie the parts together, since
 * piers, masts and the hall's roof are all fitted to them.
 */
#include "content/town/districts/districts.h"
#include "content/town/kit/doors.h"
#include "content/town/kit/facade.h"
#include "content/town/kit/paving.h"
#include "content/town/kit/shell.h"
#include "content/town/props/furniture.h"
#include "content/town/props/ornaments.h"
#include "content/town/props/street_furniture.h"

namespace town {
namespace {

using plan::kRailHeight;

// The rails stand on 0.1 of bed and are 0.2 high, which brings their tops to kRailHeight.
constexpr float kDeckTop = kRailHeight - 0.3f;
// The piers' caps and the slab over the ticket hall end at this height, so lowering it needs room
// beneath for the hall.
constexpr float kDeckBottom = 5.3f;
constexpr float kHalfWidth = 4.2f;
// This equals the gap between the piers at -18 and 18, the one span that carries the platforms.
constexpr float kPlatformLength = 36;

/// Along the line, clear of the roads and lanes that pass under it.
constexpr float kPiers[] = {-128, -114, -102, -88, -74, -54, -42, -30, -18,
                            18,   30,   42,   54,  74,  88,  102, 116};

void BuildSpan(const Site& line, float from, float to) {
  line.Solid(Span({from, kDeckBottom, -kHalfWidth}, {to, kDeckTop, kHalfWidth}, kConcrete)
                 .DarkenedBelow(0.85f));
  const Shape rail = Span({from, kDeckTop + 0.1f, -0.04f}, {to, kRailHeight, 0.04f}, kSlate);
  const Shape bed =
      Tile({to - from, 2.4f}, Lerp(kStone, kSoil, 0.4f)).At({(from + to) / 2, kDeckTop + 0.1f, 0});
  const Vec3 tracks(0, 0, 2 * plan::kTrackOffset);
  // The first row makes a pair of rails a gauge apart, and the second copies the pair to both
  // tracks.
  line.Add(rail.Row(2, {0, 0, plan::kRailGauge}).Row(2, tracks));
  line.Add(bed.Row(2, tracks), kRibs);
  // The sum is twice the span's middle. For -18 to 18 it is 0 and the side walls are left out, as
  // the platforms go there; for 18 to 30 it is 48, so they are built.
  if (std::abs(from + to) < kPlatformLength) return;
  line.Add(Span({from, kDeckTop - 0.2f, kHalfWidth - 0.1f},
                {to, kDeckTop + 0.6f, kHalfWidth + 0.15f}, Lerp(kTeal, kMint, 0.5f))
               .MirroredZ(),
           kRibs);
}

void BuildPier(const Site& site) {
  for (const float z : {-2.6f, 2.6f}) {
    site.Solid(
        Span({-0.5f, -2, z - 0.5f}, {0.5f, kDeckBottom, z + 0.5f}, kConcrete).DarkenedBelow(0.65f));
  }
  // The cap is 0.6 high and centred 0.3 below the deck, so its top meets the underside. The masts
  // and the beam across them rise from the deck's top.
  site.Add(Box({1.2f, 0.6f, 7.6f}, kConcrete.Shaded(0.9f)).At({0, kDeckBottom - 0.3f, 0}) +
           Block({0.14f, 5.4f, 0.14f}, kSilver).At({0, kDeckTop, kHalfWidth - 0.25f}).MirroredZ() +
           Box({0.12f, 0.2f, 2 * kHalfWidth}, kSilver).At({0, kDeckTop + 5.2f, 0}));
}

/// The hill swallows the line towards +Z.
void BuildTunnel(const Site& mouth) {
  std::vector<Vec2> arch = Arc({0, 8}, 4, 0, 180, 8);
  // The arc ends on the left at (-4, 8), so the left foot comes first and the outline goes round
  // without crossing itself.
  arch.insert(arch.end(), {{-4, kDeckTop}, {4, kDeckTop}});
  mouth.Add(Span({-6, 0, 0}, {6, 13.2f, 44}, kStone), kBlocks);
  // The opening is a dark shape painted 0.05 in front of solid-looking stone, not a hole, and the
  // shift keeps the two out of one plane.
  mouth.Add(Polygon(arch, kInk).At({0, 0, -0.05f}) +
            Span({-6.3f, 13.2f, -0.3f}, {6.3f, 13.8f, 44}, kLeaf));
}

void BuildPlatforms(const Site& line) {
  for (const float yaw : {0.0f, 180.0f}) {
    // Turning about the line's middle first and moving afterwards puts the second platform on the
    // other side of the tracks. In this frame z = 0 is the edge by the track, y = 0 is the floor
    // and -Z leads away from the rails.
    const Site edge = line.At({}, yaw).At({0, kRailHeight + 0.8f, -3.4f});
    edge.Solid(Span({-kPlatformLength / 2, -2, -2.7f}, {kPlatformLength / 2, 0, 0}, kCream));
    edge.Solid(Span({-kPlatformLength / 2, 0, -2.7f}, {kPlatformLength / 2, 1, -2.6f}, kWhite),
               kRibs);
    edge.Add(
        Block({0.14f, 3, 0.14f}, kWhite).At({0, 0, -2.4f}).Row(7, {5.5f, 0, 0}) +
        Box({kPlatformLength, 0.14f, 3.6f}, kBrick).Turned(Vec3(-10, 0, 0)).At({0, 3.1f, -1.6f}) +
        Tile({kPlatformLength, 0.3f}, kYellow).At({0, 0.01f, -0.5f}));
    // The name goes on the outer face of the platform, which is 2 deep: centred at -0.85 and 1.5
    // high, it fits between the floor and the underside.
    edge.Board({"まちなか駅", kWhite, kNavy, true}, {0, -0.85f, -2.7f}, {7, 1.5f});
    WallClock(edge.At({5.2f, -0.85f, -2.7f}), 0.7f);
  }
}

void BuildTicketHall(const Site& world) {
  const Site front = world.At(plan::kStation.front);
  // Front and back get the same openings, so the doorways line up and people can walk straight
  // through under the line.
  const std::vector<Opening> openings = {Doorway(0, 7, 3.4f), Window(-7.2f, 5), Window(7.2f, 5)};
  const Site hall = Build(front, Shell{.name = "Station",
                                       .size = plan::kStation.size,
                                       .wall = kBrick,
                                       .wallSurface = kPavers,
                                       .frames = kWhite,
                                       .dado = kTeal,
                                       .floor = kConcrete,
                                       .floorSurface = kFloorTiles,
                                       .front = openings,
                                       .back = openings,
                                       .seenFrom = 30});
  // The slab fills the space from 4.8 up to the deck's underside.
  front.Add(Span({-11.2f, 4.8f, -0.2f}, {11.2f, kDeckBottom, 12.2f}, kWhite));
  for (const Site& wall : {front, front.At({0, 0, 12}, 180)})
    Eave(wall.At({0, 3.7f, 0}), 10, 1.8f, kTeal);

  // The quarter turn makes the local X run along the side wall, so the row of gates spreads
  // through the depth of the hall. The machines mirror this on the opposite wall.
  const Site gates = hall.At({10.8f, 0, 6}, 90);
  gates.Add(Panel({5, 2.8f}, kSlate).At({0, 1.4f, -0.02f}), kPlanks);
  gates.Board({"のりば", kNavy, kWhite}, {0, 3.3f, 0}, {2.6f, 0.6f});
  gates.Solid((Block({0.25f, 0.95f, 1.4f}, kSilver, 0.04f) +
               Block({0.2f, 0.04f, 0.3f}, kSky).At({0, 0.95f, -0.45f}))
                  .At({0, 0, -1.6f})
                  .Row(6, {0.9f, 0, 0}));
  const Site machines = hall.At({-10.8f, 0, 6}, 270);
  machines.Board({"きっぷうりば", kGreen, kWhite}, {0, 2.6f, 0}, {3.4f, 0.6f});
  // The panels are 0.01 in front of the cabinet's face at -0.25. Moving the whole by -0.25 then
  // sets its back against the wall.
  machines.Solid((Block({0.9f, 1.7f, 0.5f}, kSilver, 0.04f) +
                  Panel({0.65f, 0.45f}, kSky).Glowing().At({0, 1.3f, -0.26f}) +
                  Panel({0.4f, 0.06f}, kInk).At({0, 0.85f, -0.26f}))
                     .At({0, 0, -0.25f})
                     .Row(3, {1.1f, 0, 0}));
  for (const float x : {-7.0f, 7.0f})
    Bench(hall.At({x, 0, 0.8f}), world.Spots().streetSeats, {Stay::IsSit}, kSky);
  Hoarding(hall.At({10.8f, 2, 10.1f}, 90), Advert::kHotSpring, 2.6f);
  VendingMachine(hall.At({-4.1f, 0, 11.4f}), kBlue);
  Pave(world, {-11, -48.5f, 11, -42}, {kFootway.color, kPavers, level::kPath});
}

/// Little bars, tucked in between the piers.
void BuildArches(const Site& line) {
  // Each bar is 9 wide and centred between piers 12 apart, such as -42 and -30, which leaves it
  // clear of the columns.
  const std::pair<float, const char*> bars[] = {
      {-36, "やきとり"}, {-24, "おでん"}, {24, "立ち食いそば"}};
  for (const auto& [x, name] : bars) {
    const Site front = line.At({x, 0, 3}, 180);
    Build(front, Storeys{{9, 3.4f, 6}, kDarkWood, kPlanks, 1, true});
    ShutDoor(front, kWood);
    Eave(front.At({0, 2.6f, 0}), 9.2f, 1, kSlate);
    front.Board({name, kCream, kWine, true}, {0, 3.5f, 0}, {3.6f, 0.8f});
    for (const float side : {-1.0f, 1.0f}) {
      PaintedWindow(front, {side * 2.7f, 1.5f, 0}, {2.2f, 1.2f});
      Lantern(front.At({side * 1.1f, 2.5f, -0.5f}));
    }
    BottleCrates(front.At({3.5f, 0, -0.4f}));
  }
  // The bicycles take the bay between the piers at 30 and 42, which has no bar.
  for (float x = 32; x < 41; x += 0.9f) ParkedBicycle(line.At({x, 0, 2}));
}

}  // namespace

void BuildRailway(const Site& world) {
  const Site line = world.At({0, 0, plan::kRailwayZ});
  // The end of one span becomes the start of the next, so kPiers has to stay in rising order and
  // between the tunnels. The 17 piers give 18 spans, the last laid after the loop.
  float from = plan::kWestTunnelX;
  for (const float x : kPiers) {
    BuildSpan(line, from, x);
    BuildPier(line.At({x, 0, 0}));
    from = x;
  }
  BuildSpan(line, from, plan::kEastTunnelX);
  BuildTunnel(line.At({plan::kWestTunnelX, 0, 0}, 270));
  BuildTunnel(line.At({plan::kEastTunnelX, 0, 0}, 90));
  BuildPlatforms(line);
  BuildArches(line);
  BuildTicketHall(world);
}

}  // namespace town
