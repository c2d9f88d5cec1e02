/*
 * Makes the outsides of buildings: a block with a grid of painted windows on four sides, three
 * kinds of roof, and fittings for the walls. Build turns a site for each side so that its -Z
 * points outwards, which the window code relies on. Roofs take a site at the top front edge and
 * move to the middle of the depth before they add anything. Variety comes from the site's dice,
 * which choose curtains, lit windows, futons and the side of a water tank.
 */
#include "content/town/kit/facade.h"

#include <fmt/format.h>

namespace town {
namespace {

constexpr Color kCurtains[] = {kWhite, kSakura, kMint, kCream};

// The name holds both inputs, so each of the eight combinations has its own. The drawing captures
// by value, so it does not depend on this call's variables.
Picture WindowPicture(int curtain, bool lit) {
  return {
      fmt::format("window {} {}", curtain, lit), {128, 96}, [=](Drawing& d) {
        const Color frame = lit ? kSlate.Shaded(0.7f) : kWhite.Shaded(0.93f);
        d.Fill(frame);
        // Everything after this stays inside a border of 5, which leaves the frame's colour
        // showing round the pane.
        d.Clip(Path::Rect({5, 5}, {118, 86}));
        d.Fill(lit ? Paint::Linear({0, 0}, {0, 96}, {kLamp, kYellow})
                   : Paint::Linear({0, 0}, {30, 96}, {Lerp(kBlue, kSlate, 0.5f), kSky, kGlass}));
        const Color cloth = lit ? kCurtains[curtain] * kPeach : kCurtains[curtain].Shaded(0.94f);
        // The curtain's index also sets how far the left cloth is drawn, from 20 for the first to
        // 41 for the fourth. The right one stays at 24.
        const float drawn = 20.0f + 7 * curtain;
        d.Fill(Path::Polygon({{0, 0}, {drawn, 0}, {drawn - 8, 60}, {drawn - 5, 96}, {0, 96}}),
               cloth);
        d.Fill(Path::Polygon({{128, 0}, {104, 0}, {113, 60}, {110, 96}, {128, 96}}), cloth);
        if (!lit) {
          const Color glint = kWhite.WithAlpha(0.3f);
          d.Fill(Path::Polygon({{78, 0}, {98, 0}, {52, 96}, {32, 96}}), glint);
          d.Fill(Path::Polygon({{103, 0}, {108, 0}, {62, 96}, {57, 96}}), glint);
          d.Fill(Path::Rect({0, 0}, {128, 12}), kNavy.WithAlpha(0.25f));
        }
        // The bar comes last, so that it covers the curtains and the glints.
        d.Fill(Path::Rect({62, 0}, {4, 96}), frame);
      }};
}

void WindowRows(const Site& wall, float length, const Storeys& storeys, int firstStorey) {
  // A wall shorter than one pitch still gets a window. A length of 10 at a pitch of 3.2 gives 3,
  // centred at -3.33, 0 and 3.33.
  const int count = std::max(1, static_cast<int>(length / storeys.windowPitch));
  const float storey = storeys.size.y / storeys.count;
  for (int row = firstStorey; row < storeys.count; ++row) {
    for (int i = 0; i < count; ++i) {
      PaintedWindow(wall, {length * ((i + 0.5f) / count - 0.5f), storey * (row + 0.55f), 0},
                    {storeys.windowPitch * 0.55f, storey * 0.42f});
    }
  }
}

/// One slope of a roof, from its eave at z = 0 up to its ridge.
Shape Slope(float eaveWidth, float ridgeWidth, float run, float rise, Color color) {
  // A ridge width of 0 turns the face into a triangle, as HipRoof needs for its ends.
  Shape slope;
  slope.AddFace({{-eaveWidth / 2, 0, 0},
                 {-ridgeWidth / 2, rise, run},
                 {ridgeWidth / 2, rise, run},
                 {eaveWidth / 2, 0, 0}},
                color);
  return slope;
}

}  // namespace

void PaintedWindow(const Site& wall, Vec3 center, Vec2 size) {
  const Site site = wall.At(center);
  RandomSource dice = site.Dice();
  // Rolled once for both pictures, so a window keeps its curtain when it lights up.
  const int curtain = dice.Index(std::size(kCurtains));
  site.Show(WindowPicture(curtain, false), {0, 0, -0.02f}, size);
  if (dice.Between(0, 10) < 6) {
    // The lit picture lies 0.015 ahead of the daytime one, so it covers it whenever it is shown.
    site.Add(site.Print(WindowPicture(curtain, true), size).At({0, 0, -0.035f}).Glowing(),
             kNightPrint);
  }
  site.Detail(Box({size.x + 0.16f, 0.06f, 0.14f}, kSilver).At({0, -size.y / 2 - 0.03f, -0.07f}));
}

void Build(const Site& lot, const Storeys& storeys) {
  const Vec3 size = storeys.size;
  const Vec3 middle(0, 0, size.z / 2);
  lot.Solid(Block(size, storeys.wall).DarkenedBelow(0.92f).At(middle), storeys.surface);
  const Shape band =
      Block({size.x + 0.08f, 0.22f, size.z + 0.08f}, Lerp(storeys.wall, kStone, 0.55f));
  // One band at the foot of each storey and none at the top, where the roof goes. It stands out by
  // 0.04 on each side.
  lot.Add(band.At(middle + kDown * 0.03f).Repeated(storeys.count, {0, size.y / storeys.count, 0}));
  // A blank front skips just the ground storey. The other three sides keep their full rows.
  WindowRows(lot, size.x, storeys, storeys.blankFront ? 1 : 0);
  WindowRows(lot.At({0, 0, size.z}, 180), size.x, storeys, 0);
  WindowRows(lot.At(middle - kRight * (size.x / 2), 90), size.z, storeys, 0);
  WindowRows(lot.At(middle + kRight * (size.x / 2), 270), size.z, storeys, 0);
}

void GableRoof(const Site& top, Vec3 size, Color tiles, Color gable, Surface surface) {
  const Site middle = top.At({0, 0, size.z / 2});
  const float eaves = 0.65f, half = size.z / 2, run = half + eaves, width = size.x + 1;
  // How far the roof falls beyond the wall at the same pitch. For a depth of 6 and a rise of 2 it
  // is 0.65 * 2 / 3 = 0.43, so the slope still passes along the top of the wall.
  const float drop = eaves * size.y / half;
  const Shape attic = ExtrudeSide({{-half, 0}, {0, size.y}, {half, 0}}, size.x, gable);
  middle.Add(attic);
  middle.Hull(attic);
  const float low = 0.02f - drop, high = size.y + 0.02f;
  middle.Add(ExtrudeSide({{-run, low},
                          {0, high},
                          {run, low},
                          {run, low + 0.16f},
                          {0, high + 0.16f},
                          {-run, low + 0.16f}},
                         width, tiles.Shaded(0.72f)) +
             Box({width + 0.1f, 0.22f, 0.3f}, tiles.Shaded(0.85f)).At({0, high + 0.22f, 0}));
  // The tiles lie 0.02 above the slab, whose top is at low + 0.16. The mirrored copy makes the
  // other slope.
  middle.Add(Slope(width, width, run, high - low, tiles).At({0, low + 0.18f, -run}).MirroredZ(),
             surface);
}

void HipRoof(const Site& top, Vec3 size, Color tiles, float eaves) {
  const bool deep = size.z > size.x;
  // The quarter turn makes local X follow the longer side, so the ridge length below cannot be
  // negative.
  const Site middle = top.At({0, 0.14f, size.z / 2}, deep ? 90 : 0);
  const float length = std::max(size.x, size.z) + 2 * eaves;
  // Equals the longer side less the shorter. For 12 by 8 with eaves of 0.7, the length is 13.4,
  // the run 4.7 and the ridge 4. A square gives 0 and so a pyramid.
  const float run = std::min(size.x, size.z) / 2 + eaves, ridge = length - 2 * run;
  const Shape roof =
      Slope(length, ridge, run, size.y, tiles).At({0, 0, -run}).Around(2) +
      Slope(2 * run, 0, run, size.y, tiles).At({0, 0, -length / 2}).Yawed(90).Around(2);
  middle.Add(roof, kRoofTiles);
  middle.Hull(roof);
  const Color trim = tiles.Shaded(0.8f);
  middle.Add(Box({length, 0.16f, 2 * run}, Lerp(trim, kWhite, 0.4f)).At({0, -0.08f, 0}) +
             Box({ridge + 0.4f, 0.26f, 0.3f}, trim).At({0, size.y + 0.03f, 0}) +
             Beam({length / 2, 0.03f, run}, {ridge / 2, size.y, 0}, {0.2f, 0.14f}, trim)
                 .MirroredX()
                 .MirroredZ());
}

void FlatRoof(const Site& top, Vec3 size, Color parapet) {
  const Site middle = top.At({0, 0, size.z / 2});
  // The front and back walls take the corners. The side walls are 0.4 shorter than the depth, so
  // they end just where those two begin.
  middle.Add(
      Block({size.x + 0.2f, size.y, 0.3f}, parapet).At({0, 0, size.z / 2 - 0.05f}).MirroredZ() +
      Block({0.3f, size.y, size.z - 0.4f}, parapet).At({size.x / 2 - 0.05f, 0, 0}).MirroredX() +
      Tile({size.x, size.z}, kStone).At({0, 0.02f, 0}));
  const float side = top.Dice().Between(0, 2) ? 1 : -1;
  middle.Solid(
      (Block({1.3f, 0.5f, 1.3f}, kSlate) + Cylinder(0.8f, 1.3f, kCream, 8).At({0, 0.5f, 0}))
          .At({side * size.x / 4, 0, size.z / 5}));
  middle.Detail((Block({0.05f, 2.6f, 0.05f}, kSlate) +
                 Box({0.9f, 0.03f, 0.03f}, kSlate).At({0, 2.2f, 0}).Row(3, {0, 0.22f, 0}))
                    .At({-side * size.x / 3, 0, -size.z / 4}));
}

void Eave(const Site& wall, float width, float depth, Color tiles) {
  const float rise = depth * 0.42f;
  wall.Add(ExtrudeSide({{-depth, -0.12f}, {-depth, -0.02f}, {0, rise - 0.02f}, {0, -0.05f}}, width,
                       Lerp(tiles, kDarkWood, 0.6f)));
  wall.Add(Slope(width + 0.1f, width + 0.1f, depth, rise, tiles).At({0, 0, -depth}), kRoofTiles);
}

void Awning(const Site& wall, float width, Color stripe, Color other) {
  // An odd number, so both ends have the `stripe` colour. A width of 5 gives 4 * 2 + 1 = 9
  // stripes.
  const int stripes = static_cast<int>(width / 1.1f) * 2 + 1;
  const float each = width / stripes, reach = 1.3f, rise = 0.5f;
  Shape awning;
  for (int i = 0; i < stripes; ++i) {
    const Color color = i % 2 ? other : stripe;
    const Shape scallop = Polygon({{-each / 2, 0},
                                   {each / 2, 0},
                                   {each / 2, -0.16f},
                                   {each / 4, -0.24f},
                                   {-each / 4, -0.24f},
                                   {-each / 2, -0.16f}},
                                  color);
    awning += (Slope(each, each, reach, rise, color) + scallop)
                  .At({each * (i + 0.5f) - width / 2, 0, -reach});
  }
  wall.Add(awning.TwoSided());
}

void Balcony(const Site& wall, float width, Color color) {
  wall.Add(Span({-width / 2, -0.15f, -1}, {width / 2, 0, 0}, kConcrete) +
           Span({-width / 2, 0, -1}, {width / 2, 0.8f, -0.93f}, color) +
           Span({width / 2 - 0.07f, 0, -0.93f}, {width / 2, 0.8f, 0}, color).MirroredX() +
           Box({width, 0.05f, 0.06f}, kSlate).At({0, 0.98f, -0.96f}));
  RandomSource dice = wall.Dice();
  // This skips nothing but the futon, so anything that every balcony needs must be added above.
  if (dice.Between(0, 2) == 0) return;
  // A futon hung out to air.
  wall.Add(Box({1.1f, 0.85f, 0.18f}, Pick(dice, {kWhite, kSakura, kSky, kYellow}), 0.06f)
               .At({dice.Between(-0.25f, 0.25f) * width, 0.62f, -0.96f}));
}

void AirConditioner(const Site& wall) {
  wall.Detail(Block({0.8f, 0.56f, 0.3f}, kWhite.Shaded(0.94f)).At({0, 0.08f, -0.2f}) +
              Disc(0.21f, kSlate, 10).At({-0.12f, 0.36f, -0.355f}) +
              Disc(0.07f, kSilver, 6).At({-0.12f, 0.36f, -0.36f}) +
              Block({0.07f, 1.7f, 0.07f}, kCream).At({0.46f, 0.3f, -0.04f}));
}

void Drainpipe(const Site& wall, float height) {
  wall.Detail(Block({0.08f, height, 0.08f}, kStone).At({0, 0, -0.07f}));
}

void ShopCurtain(const Site& wall, const std::vector<std::string>& letters, Color cloth) {
  // Three letters give flaps of 0.8 centred at -0.8, 0 and 0.8. With no letters the loop does not
  // run and just the rod is left.
  const float flap = 2.4f / letters.size();
  wall.Add(Rod({-1.35f, 0, -0.16f}, {1.35f, 0, -0.16f}, 0.025f, kPaleWood));
  for (size_t i = 0; i < letters.size(); ++i) {
    const Picture picture{
        "curtain " + letters[i], {56, 56}, [&](Drawing& d) {
          d.Fill(cloth).Text(letters[i], {28, 30}, {.size = 38, .color = kWhite, .bold = true});
        }};
    wall.Add(wall.Print(picture, {flap - 0.03f, 0.55f})
                 .TwoSided()
                 .At({flap * (i + 0.5f) - 1.2f, -0.28f, -0.16f}),
             kPrinted);
  }
}

void Lantern(const Site& hook, Color paper) {
  hook.Add(
      Lathe({{0.11f, -0.62f}, {0.2f, -0.53f}, {0.23f, -0.38f}, {0.2f, -0.22f}, {0.11f, -0.13f}},
            paper, 8)
          .Glowing());
  // The two caps sit at -0.66 and -0.14. They are slightly wider than the paper's open ends, which
  // they close.
  hook.Detail(Cylinder(0.115f, 0.05f, kInk, 6).At({0, -0.66f, 0}).Repeated(2, {0, 0.52f, 0}) +
              Block({0.02f, 0.1f, 0.02f}, kInk).At({0, -0.1f, 0}));
}

void ProjectingSign(const Site& wall, const Sign& sign, float height) {
  // Turned to face along the street, the blade reaches from 0.2 to 0.9 out. The brackets below
  // bridge the gap to the wall.
  wall.At({0, height / 2, -0.55f}, 90).Blade(sign, {}, {0.7f, height}, 0.18f);
  wall.Detail(
      Box({0.05f, 0.05f, 0.3f}, kSlate).At({0, height / 2, -0.1f}).Row(2, {0, height * 0.7f, 0}));
}

}  // namespace town
