/*
 * Builds stocked shelves from a few flat pictures instead of modelled goods. Shelves puts up the
 * frame against a wall, then fills it row by row with pictures from Facing, which has DrawPacket
 * paint one packet four times over. Gondola stands two such units back to back and closes the ends
 * with signs. The wall is at z 0 and everything grows towards -z.
 */
#include "content/town/interiors/fittings.h"

namespace town {
namespace {

constexpr float kRowHeight = 0.36f;
constexpr float kShelfDepth = 0.4f;
constexpr float kPlinth = 0.16f;
constexpr float kBoard = 0.045f;  // thickness of a shelf board
/// Between stock and the board it stands on, so that the two never share a plane.
constexpr float kStanding = 0.003f;
/// One product, four packets of it side by side.
constexpr Vec2 kFacing{0.6f, 0.28f};
// Four of these make 120 by 56, the same proportions as kFacing, so a packet is not stretched at
// full size.
constexpr Vec2 kPacketPixels{30, 56};
constexpr Color kBrands[] = {kRed, kYellow, kSky, kGreen, kPink, kOrange};

// Paints inside one cell of kPacketPixels from the current origin. Later fills cover earlier ones,
// so the order within a case matters.
void DrawPacket(Drawing& d, Wares wares, Color brand) {
  switch (wares) {
    case Wares::kSnacks:
      d.Fill(
          Path::Polygon({{2, 4}, {28, 4}, {26, 12}, {29, 34}, {28, 56}, {2, 56}, {1, 34}, {4, 12}}),
          brand);
      d.Fill(Path::Star({15, 36}, 11, 8, 9), kCream).Fill(Path::Circle({15, 36}, 5), kGold);
      d.Fill(Path::Rect({6, 14}, {18, 7}, 3), kWhite);
      break;
    case Wares::kDrinks:
      d.Fill(Path::Rect({11, 2}, {8, 14}, 2), kWhite).Fill(Path::Rect({4, 10}, {22, 46}, 8), brand);
      d.Fill(Path::Rect({4, 26}, {22, 16}), kWhite).Fill(Path::Circle({15, 34}, 5), brand);
      d.Fill(Path::Rect({8, 14}, {3, 9}, 1), kWhite.WithAlpha(0.7f));
      break;
    case Wares::kLunches:
      for (const float y : {2.0f, 29.0f}) {
        d.Fill(Path::Blob({{15, y + 1}, {28, y + 23}, {15, y + 26}, {2, y + 23}}), kWhite);
        d.Fill(Path::Rect({9, y + 15}, {12, 11}), kInk).Fill(Path::Circle({15, y + 9}, 4), brand);
      }
      break;
    case Wares::kRemedies:
      d.Fill(Path::Rect({2, 8}, {26, 48}), kWhite).Fill(Path::Rect({2, 8}, {26, 14}), brand);
      d.Stroke(Path::Line({{10, 40}, {20, 31}}), brand, 8);
      d.Fill(Path::Rect({6, 49}, {18, 2}), kSlate);
      break;
    case Wares::kMagazines:
      d.Fill(Path::Rect({1, 6}, {28, 50}), brand).Fill(Path::Rect({4, 9}, {22, 8}), kWhite);
      d.Fill(Path::Circle({16, 32}, 10), kDarkWood).Fill(Path::Circle({16, 35}, 7), kSkin);
      d.Fill(Path::Rect({6, 44}, {20, 12}, 5), kWhite);
      break;
  }
}

Picture Facing(Wares wares, size_t brand) {
  // The name carries both values that change the drawing, so two different pictures never share
  // one. The lambda copies them because it outlives this call.
  return {fmt::format("wares {} {}", static_cast<int>(wares), brand), kPacketPixels * Vec2(4, 1),
          [=](Drawing& d) {
            d.Fill(Lerp(kSlate, kBrands[brand], 0.2f));
            for (int i = 0; i < 4; ++i) {
              DrawPacket(d, wares, kBrands[brand]);
              // The shifts add up, which puts the packets at x 0, 30, 60 and 90.
              d.Translate({kPacketPixels.x, 0});
            }
          }};
}

}  // namespace

void Shelves(const Site& wall, float width, int rows, Wares wares, Color frame) {
  // The top face of the highest board: 5 rows give 0.16 + 5 * 0.36 = 1.96.
  const float height = kPlinth + kRowHeight * rows;
  wall.Barrier({-width / 2, 0, -kShelfDepth}, {width / 2, height, 0});
  // The back stops inside the top board, whose upper face is then the only one up there.
  wall.Add(Block({width, height - kBoard / 2, 0.04f}, frame.Shaded(0.85f)).At({0, 0, -0.02f}) +
           Block({0.04f, height + 0.02f, kShelfDepth}, frame)
               .At({width / 2, 0, -kShelfDepth / 2})
               .MirroredX() +
           Block({width, kPlinth - 0.04f, 0.3f}, kSlate).At({0, 0, -0.17f}) +
           Box({width, kBoard, kShelfDepth - 0.01f}, frame)
               .At({0, kPlinth - kBoard / 2, -kShelfDepth / 2})
               .Repeated(rows + 1, {0, kRowHeight, 0}));

  // The two sides of a Gondola share one origin; a step of 1 forwards gives each its own point to
  // take dice from. An added or reordered draw below changes the stock that follows it.
  RandomSource dice = wall.At({0, 0, -1}).Dice();
  // A width of 4 gives 6 columns, each 3.94 / 6 = 0.657 wide. The minimum of 1 keeps the division
  // for pitch valid on a very narrow unit.
  const int columns = std::max(1, static_cast<int>(width / kFacing.x));
  const float pitch = (width - 0.06f) / columns;
  for (int i = 0; i < rows * columns; ++i) {
    const int column = i % columns, row = i / columns;
    const size_t brand = dice.Index(std::size(kBrands));
    // At most 0.28 high, which fits the 0.315 left between two boards.
    const Vec2 size(pitch - 0.03f, kFacing.y * dice.Between(0.85f, 1.0f));
    // Columns are centred: six of them run from -2.5 to 2.5 pitches. The random depth keeps the
    // stock 0.04 to 0.1 behind the shelf edge.
    const Site front =
        wall.At({pitch * (column - (columns - 1) / 2.0f), kPlinth + kRowHeight * row + kStanding,
                 dice.Between(-0.36f, -0.3f)});
    front.Show(Facing(wares, brand), {0, size.y / 2, 0}, size);
    // The picture has no thickness, so this lid, starting at its front edge, makes it look like a
    // solid row of packets.
    front.Add(Tile({size.x, 0.28f}, kBrands[brand].Shaded(0.85f)).At({0, size.y, 0.14f}));
    // Price labels go on the wall's site, not on front, so they stay in line on the board's edge
    // whatever depth the stock has.
    wall.Add(Panel({0.12f, 0.04f}, i % 3 ? kYellow : kRed)
                 .At({pitch * (column - (columns - 1) / 2.0f),
                      kPlinth + kRowHeight * row - kBoard / 2, -kShelfDepth - 0.002f}));
  }
}

void Gondola(const Site& middle, float length, Wares wares, const Sign& sign) {
  constexpr int kRows = 3;
  for (const float yaw : {0.0f, 180.0f}) Shelves(middle.At({}, yaw), length, kRows, wares);
  middle.Shade(RoundedRectangle({length, 2 * kShelfDepth}, 0.01f, 1), 0.35f);
  for (const float side : {-1.0f, 1.0f}) {
    // The side frame is 0.04 thick and centred on the end of the shelf, so 0.02 further out is its
    // outer face. The turn makes -z point away from the gondola at either end.
    const Site end = middle.At({side * (length / 2 + 0.02f), 0, 0}, -90 * side);
    end.Add(Panel({0.8f, 0.7f}, Lerp(sign.board, kWhite, 0.55f)).At({0, 0.4f, -0.005f}));
    end.Board(sign, {0, 1, 0}, {0.72f, 0.3f}, 0.02f);
  }
}

}  // namespace town
