/*
 * Draws the title screen's pictures in code, each on a new Drawing that Finish turns into a
 * sprite. Here y grows downwards, so what stands above its origin has negative y. The helpers
 * paint into the caller's drawing, and the town shapes all stand on the shared kGround. Later
 * pieces cover earlier ones, so the order of the calls is also the order of depth.
 */
#include "content/screens/title_art.h"

#include "content/screens/theme.h"
#include "platform/core/random.h"
#include "platform/render/drawing.h"

using theme::kAccent;
using theme::kGold;
using theme::kInk;
using theme::kWhite;

namespace {

constexpr Color kPink = Color::Hex(0xFFC2D4);
constexpr Color kRoofs = Color::Hex(0x9C9BD0);
// In Skyline's units, after its doubling: the picture is 150 high there, which leaves a strip of
// 10 below.
constexpr float kGround = 140;

std::shared_ptr<Sprite> Finish(const Drawing& drawing) {
  return std::make_shared<Sprite>(Sprite{drawing.ToTexture()});
}

/// From the origin upwards, 1 long.
Path PetalOutline() {
  Path petal;
  petal.MoveTo({0, 0}).CurveTo({-0.52f, -0.3f}, {-0.42f, -0.82f}, {-0.14f, -1});
  petal.LineTo({0, -0.82f}).LineTo({0.14f, -1});
  return petal.CurveTo({0.42f, -0.82f}, {0.52f, -0.3f}, {0, 0}).Close();
}

// Five turns of 72 degrees make a full circle, so the second loop starts from the same angle as
// the first. All outlines go down before any petal is filled; otherwise one petal's white stroke
// would cut into its neighbour. Lengths are shares of `radius`.
void DrawBlossom(Drawing& d, Vec2 center, float radius, float turn) {
  const Drawing::Scope scope(d);
  d.Translate(center).Scale(radius).Rotate(turn);
  for (int i = 0; i < 5; ++i) d.Rotate(72).Stroke(PetalOutline(), kWhite, 0.3f);
  for (int i = 0; i < 5; ++i) {
    d.Rotate(72).Fill(PetalOutline(), Paint::Radial({}, 1, {kAccent, kPink, kPink}));
  }
  d.Fill(Path::Circle({}, 0.16f), kGold);
}

void DrawHouse(Drawing& d, float left, Vec2 size, bool gabled) {
  const float top = kGround - size.y;
  // One unit taller than the house, to reach past the ground line and leave no gap.
  d.Fill(Path::Rect({left, top}, size + Vec2(0, 1)), kRoofs);
  if (gabled) {
    d.Fill(Path::Polygon({{left - 4, top + 1},
                          {left + 7, top - 10},
                          {left + size.x - 7, top - 10},
                          {left + size.x + 4, top + 1}}),
           kRoofs.Shaded(0.88f));
  }
  // Widths of 25 plus tens and heights of 22 plus twelves fit whole windows: a 25 by 22 house gets
  // two in one row, at left + 5 and left + 15.
  for (float y = top + 6; y < kGround - 8; y += 12) {
    for (float x = left + 5; x < left + size.x - 8; x += 10) {
      d.Fill(Path::Rect({x, y}, {5, 6}, 1), Color::Hex(0xFFF3D6));
    }
  }
}

void DrawFerrisWheel(Drawing& d, Vec2 hub, float radius) {
  d.Stroke(Path::Circle(hub, radius), kRoofs, 2);
  d.Stroke(Path::Line({{hub.x - 20, kGround}, hub, {hub.x + 20, kGround}}), kRoofs, 3);
  for (float angle = 0; angle < 360; angle += 30) {
    const Vec2 rim = hub + Vec2(std::cos(Radians(angle)), std::sin(Radians(angle))) * radius;
    d.Stroke(Path::Line({hub, rim}), kRoofs, 1).Fill(Path::Circle(rim, 4.5f), kAccent);
  }
}

void DrawCherryTree(Drawing& d, float x) {
  d.Stroke(Path::Line({{x, kGround}, {x, kGround - 16}}), kRoofs.Shaded(0.85f), 3);
  for (const Vec2 puff : {Vec2(-8, -19), Vec2(8, -20), Vec2(0, -28)}) {
    d.Fill(Path::Circle(Vec2(x, kGround) + puff, 10), kPink);
  }
}

}  // namespace

std::shared_ptr<Sprite> Logo() {
  struct Tile {
    const char* kana;
    Color color;
    float tilt;
    float lift;
  };
  const Tile tiles[] = {{"ま", kAccent, -7, 2},
                        {"ち", Color::Hex(0xFFB23F), 5, -6},
                        {"な", Color::Hex(0x4FC39E), -4, 3},
                        {"か", Color::Hex(0x5AA9F0), 7, -4}};
  // At a scale of 2.4 the canvas measures 480 by 190 units. Four tiles of 102, centred on 87, 189,
  // 291 and 393, fill 36 to 444, so the row is centred.
  Drawing d(1152, 456);
  d.Scale(2.4f);
  float x = 87;
  for (const Tile& tile : tiles) {
    // Undoes the tile's shift and tilt, which would otherwise add up from tile to tile.
    const Drawing::Scope scope(d);
    d.Translate({std::exchange(x, x + 102), 72 + tile.lift}).Rotate(tile.tilt);
    d.Fill(Path::Rect({-51, -46}, {102, 102}, 30), kInk.WithAlpha(0.25f));
    d.Fill(Path::Rect({-51, -51}, {102, 102}, 30), kWhite);
    const Paint gloss =
        Paint::Linear({0, -45}, {0, 45}, {Lerp(tile.color, kWhite, 0.3f), tile.color});
    d.Fill(Path::Rect({-45, -45}, {90, 90}, 25), gloss);
    const Color shade = tile.color.Shaded(0.8f);
    d.Text(tile.kana, {0, 3}, {.size = 70, .color = shade, .outline = 2.6f, .outlineColor = shade});
    d.Text(tile.kana, {0, 0}, {.size = 70, .color = kWhite, .outline = 2.2f});
  }
  d.Fill(Path::Rect({118, 138}, {244, 44}, 22), kWhite);
  d.Fill(Path::Rect({122, 142}, {236, 36}, 18), kInk);
  d.Text("M a c h i n a k a", {240, 160}, {.size = 24, .color = kWhite, .bold = true});
  DrawBlossom(d, {34, 32}, 25, 10);
  DrawBlossom(d, {446, 118}, 22, -20);
  DrawBlossom(d, {120, 148}, 13, 30);
  return Finish(d);
}

std::shared_ptr<Sprite> Petal() {
  Drawing d(48, 48);
  return Finish(d.Translate({24, 46}).Scale(44).Fill(PetalOutline(), kWhite));
}

std::shared_ptr<Sprite> MorningSky() {
  Drawing d(2, 128);
  return Finish(d.Fill(Paint::Linear(
      {0, 0}, {0, 128}, {Color::Hex(0xBFE3FA), Color::Hex(0xF1F1FC), Color::Hex(0xFFE3E6)})));
}

std::shared_ptr<Sprite> Haze() {
  Drawing d(2, 64);
  return Finish(d.Fill(Paint::Linear({0, 0}, {0, 64}, {kWhite.WithAlpha(0), kWhite})));
}

std::shared_ptr<Sprite> Skyline() {
  Drawing d(1600, 300);
  d.Scale(2);
  Path hills = Path::Curve({{-10, 80}, {110, 42}, {260, 88}, {420, 62}, {590, 92}, {810, 48}});
  d.Fill(hills.LineTo({810, 150}).LineTo({-10, 150}).Close(), Color::Hex(0xD5D8F2));
  DrawFerrisWheel(d, {680, 66}, 50);

  RandomSource random(7);
  for (float x = -8; x < 800;) {
    const bool gabled = random.Between(0, 3) > 0;
    const Vec2 size(25 + 10 * random.Between(0, 3), 22 + 12 * random.Between(0, gabled ? 2 : 5));
    // Leaves room for the wheel, whose rim spans 630 to 730. The numbers are drawn and x moves on
    // even without a house, so the loop gets across the gap.
    if (x < 600 || x > 730) DrawHouse(d, x, size, gabled);
    x += size.x + 9;
    if (random.Between(0, 3) > 0) continue;
    DrawCherryTree(d, x + 10);
    // The puffs reach 18 to each side of the trunk at x + 10, so they end where the next house
    // begins.
    x += 28;
  }
  return Finish(d.Fill(Path::Rect({0, kGround}, {800, 10}), kRoofs.Shaded(0.85f)));
}
