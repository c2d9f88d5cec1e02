/*
 * Paints the texture of a clothed body from a cut and a dye, and wraps it in a toon material.
 * DyeClothes makes a Dyer for one picture; PaintAll then visits each region of the atlas through
 * Within, which clips to the region and sets up its own coordinates, so the painting methods can
 * work in body measures with y pointing up. Later strokes cover earlier ones, so a method lays the
 * woven pattern first, then panels and seams, then badges. Line and shadow colours are derived
 * from the cloth, which lets one drawing serve any dye.
 */
#include "content/people/atlas.h"
#include "content/people/toon.h"
#include "content/wardrobe/garment.h"
#include "platform/render/drawing.h"

namespace people {
namespace {

using atlas::Region;
using atlas::Swatch;

constexpr float kSeam = 0.0032f;  // metres

/// The colour of a line drawn on cloth: darker and cooler, but lighter on what is nearly black.
Color Ink(Color cloth) {
  // Multiplying would leave black as black and the line would vanish, so dark cloth is mixed with
  // a pale blue-grey instead. A grey of 0.2 sums to 0.6 and is lightened; a grey of 0.21 sums to
  // 0.63 and is darkened to about 0.11.
  const bool dark = cloth.r + cloth.g + cloth.b < 0.62f;
  return dark ? Lerp(cloth, Color::Hex(0x9aa0c0), 0.3f) : cloth * Color{0.52f, 0.5f, 0.6f};
}

// Milder than Ink, for areas such as hems, cuffs and bands rather than lines.
Color Shade(Color cloth) { return cloth * Color{0.84f, 0.83f, 0.9f}; }

// Takes less from red than from green and blue, so shaded skin turns warmer instead of grey.
Color SkinShade(Color skin) { return skin * Color{0.95f, 0.85f, 0.84f}; }

// A strip between two heights. It runs from x = -2 to 2 and leaves it to the region's clip to cut
// the ends.
Path Band(float bottom, float top) { return Path::Rect({-2, bottom}, {4, top - bottom}); }

/// Paints the regions of one body's texture.
class Dyer {
 public:
  Dyer(const Cut& cut, const Dye& dye, Color skin, int pixels)
      : cut_(cut), dye_(dye), skin_(skin), drawing_(pixels, pixels, skin) {
    // From here on lengths are in atlas units, so the same drawing fills the picture at any pixel
    // count.
    drawing_.Scale(pixels / atlas::kSize);
  }

  std::shared_ptr<Texture> PaintAll();

 private:
  /// Fills the region, and lets `paint` draw in its space.
  void Within(
      const Region& region, Color ground, const std::function<void()>& paint = [] {});
  // Runs the painter twice, the second time mirrored in x = 0, so it must draw one half and keep
  // no state between runs.
  void BothSides(const std::function<void()>& paintRight);
  void Panel(const Path& path, Color color);
  void Seam(const std::vector<Vec2>& points, Color cloth);
  void Buttons(float top, float gap, int count, Color color, float radius = 0.0075f);
  void Weave(Pattern pattern, Color ground, float halfWidth);
  Color SleeveColor() const { return cut_.top == Top::kVest ? dye_.inner : dye_.top; }

  void Front();
  void OpenNeck(float depth, float halfWidth);
  void CollarPoints(Color cloth);
  void Blazer();
  void Knit();
  void Sailor();
  void Wrap();
  void Hoodie();
  void Bib(bool front);
  void Badge();
  void Back();
  void Sleeve();
  void Trouser();
  void Skirt();
  void Shoe();
  void Flesh();

  // The cut and dye are held by reference, so a Dyer must not outlive the arguments it was made
  // from.
  const Cut& cut_;
  const Dye& dye_;
  Color skin_;
  Drawing drawing_;
};

// Regions with shapes come first, then the flat swatches. Each has its own clip, so a shape that
// runs over its region's edge does not reach far into another.
std::shared_ptr<Texture> Dyer::PaintAll() {
  Within(atlas::kFront, dye_.top, [&] { Front(); });
  Within(atlas::kBack, dye_.top, [&] { Back(); });
  Within(atlas::kSleeve, SleeveColor(), [&] { Sleeve(); });
  Within(atlas::kTrouser, dye_.bottom, [&] { Trouser(); });
  Within(atlas::kSkirt, dye_.bottom, [&] { Skirt(); });
  // Someone in socks still has a shoe region, so it takes the sock colour as its ground.
  Within(atlas::kShoe, cut_.shoes == Shoes::kSocks ? dye_.socks : dye_.shoes, [&] { Shoe(); });
  Within(atlas::kCollar, dye_.bottom, [&] { drawing_.Fill(Band(0.13f, 0.22f), dye_.trim); });
  Flesh();
  // The neck swatch has the same shaded skin as the neck openings drawn on the front, so the two
  // match where both show.
  const std::pair<Swatch, Color> swatches[] = {
      {Swatch::kSkin, skin_},         {Swatch::kNeck, SkinShade(skin_)},
      {Swatch::kTop, dye_.top},       {Swatch::kInner, dye_.inner},
      {Swatch::kAccent, dye_.accent}, {Swatch::kTrim, dye_.trim},
      {Swatch::kBottom, dye_.bottom}, {Swatch::kLining, dye_.bottom.Shaded(0.7f)},
      {Swatch::kShoes, dye_.shoes}};
  for (const auto& [swatch, color] : swatches) Within(atlas::RegionOf(swatch), color);
  return drawing_.ToTexture();
}

void Dyer::Within(const Region& region, Color ground, const std::function<void()>& paint) {
  const Drawing::Scope scope(drawing_);
  // The clip is wider than the region by a gutter on every side, and the ground fills it too.
  // Texture filtering at the region's edge then picks up the same cloth and not a neighbour's
  // colour.
  drawing_.Clip(Path::Rect(region.corner - atlas::kGutter, region.size + 2 * atlas::kGutter));
  drawing_.Fill(ground).Translate(region.corner + Vec2(0, region.size.y));
  // Maps region.low to the bottom left corner and region.high to the top right. The origin was
  // moved to the bottom edge just before, and the negative y scale turns the axis upwards.
  drawing_.Scale(region.size / (region.high - region.low) * Vec2(1, -1)).Translate(-region.low);
  paint();
}

void Dyer::BothSides(const std::function<void()>& paintRight) {
  paintRight();
  // Opened after the first run, so the mirroring holds for the second run alone and ends with the
  // method.
  const Drawing::Scope scope(drawing_);
  drawing_.Scale({-1, 1});
  paintRight();
}

// The fill is opaque for an opaque colour and hides any pattern beneath, which is why pockets and
// collars come out plain.
void Dyer::Panel(const Path& path, Color color) {
  drawing_.Fill(path, color).Stroke(path, Ink(color), kSeam);
}

// Takes the colour of the cloth, not of the line; Ink works out the latter.
void Dyer::Seam(const std::vector<Vec2>& points, Color cloth) {
  drawing_.Stroke(Path::Curve(points), Ink(cloth), kSeam);
}

// Counts downwards on the centre line: top 1.28, gap 0.07 and count 4 give heights 1.28, 1.21,
// 1.14 and 1.07. A disc 2 mm larger goes under each button as its rim.
void Dyer::Buttons(float top, float gap, int count, Color color, float radius) {
  for (int i = 0; i < count; ++i) {
    drawing_.Fill(Path::Circle({0, top - gap * i}, radius + 0.002f), Ink(dye_.top));
    drawing_.Fill(Path::Circle({0, top - gap * i}, radius), color);
  }
}

/// Covers all heights, and so many metres to either side.
void Dyer::Weave(Pattern pattern, Color ground, float halfWidth) {
  constexpr float kRepeat = 0.075f, kHeight = 1.45f;
  // Rounds up so the columns reach past the edge: 0.22 / 0.075 is 2.9, cut to 2 and raised to 3,
  // so x runs from -0.225 to 0.225. Plain cloth passes through the loops and draws nothing.
  const int across = static_cast<int>(halfWidth / kRepeat) + 1;
  for (int i = -across; i <= across; ++i) {
    const float x = i * kRepeat;
    if (pattern == Pattern::kCheck) {
      // Both directions of the check are half transparent, so the cloth darkens further where the
      // bands cross.
      drawing_.Fill(Path::Rect({x, 0}, {0.028f, kHeight}), Ink(ground).WithAlpha(0.4f));
      drawing_.Fill(Path::Rect({x + 0.049f, 0}, {0.005f, kHeight}), dye_.trim.WithAlpha(0.45f));
    } else if (pattern == Pattern::kPinstripes) {
      for (const float at : {x, x + kRepeat / 2}) {
        drawing_.Fill(Path::Rect({at, 0}, {0.004f, kHeight}), dye_.trim.WithAlpha(0.45f));
      }
    }
  }
  for (int row = 0; row * kRepeat < kHeight; ++row) {
    const float y = row * kRepeat;
    if (pattern == Pattern::kCheck) {
      drawing_.Fill(Band(y, y + 0.028f), Ink(ground).WithAlpha(0.4f));
      drawing_.Fill(Band(y + 0.049f, y + 0.054f), dye_.trim.WithAlpha(0.45f));
    } else if (pattern == Pattern::kStripes) {
      drawing_.Fill(Band(y, y + 0.03f), dye_.trim);
    }
    for (int i = -across; i <= across; ++i) {
      // Odd rows are moved by half a repeat, which sets dots and flowers in a staggered grid.
      const Vec2 at{(i + row % 2 * 0.5f) * kRepeat, y};
      if (pattern == Pattern::kDots) drawing_.Fill(Path::Circle(at, 0.011f), dye_.trim);
      // Flowers leave out every third place, and the gap shifts from row to row: columns -3, 0 and
      // 3 in row 0, columns -2 and 1 in row 1. A negative remainder does no harm, as the test is
      // against zero.
      if (pattern != Pattern::kFlowers || (i + row * 2) % 3 == 0) continue;
      drawing_.Fill(Path::Star(at, 0.017f, 0.007f), dye_.trim);
      // The thick stroke in the same colour fattens the thin star into petals.
      drawing_.Stroke(Path::Star(at, 0.017f, 0.007f), dye_.trim, 0.012f);
      drawing_.Fill(Path::Circle(at, 0.006f), dye_.accent);
    }
  }
}

void Dyer::Front() {
  Weave(dye_.topPattern, dye_.top, 0.22f);
  const float hem = cut_.HemY();
  switch (cut_.top) {
    case Top::kTee:
    case Top::kSportsTop:
      // The smaller skin ellipse goes on top and leaves a ring of trim as the neckband.
      drawing_.Fill(Path::Ellipse({0, 1.365f}, {0.066f, 0.052f}), dye_.trim);
      Panel(Path::Ellipse({0, 1.37f}, {0.05f, 0.043f}), SkinShade(skin_));
      break;
    case Top::kShirt:
      Panel(Path::Rect({-0.012f, 0.7f}, {0.024f, 0.7f}), dye_.top);
      Buttons(1.28f, 0.07f, 4, dye_.trim, 0.004f);
      CollarPoints(dye_.top);
      Panel(Path::Rect({-0.098f, 1.165f}, {0.054f, 0.056f}, 0.008f), dye_.top);
      break;
    case Top::kBlazer:
      Blazer();
      break;
    case Top::kVest:
    case Top::kCardigan:
    case Top::kSweater:
      Knit();
      break;
    case Top::kSailor:
      Sailor();
      break;
    case Top::kStandCollar:
      // The edge lies 12 mm off the centre while the buttons stay on it, so the front reads as
      // overlapping.
      Seam({{0.012f, 1.4f}, {0.012f, hem}}, dye_.top);
      Buttons(1.31f, 0.082f, 5, dye_.accent);
      BothSides([&] { Seam({{0.06f, 0.96f}, {0.12f, 0.96f}}, dye_.top); });
      break;
    case Top::kTrack:
      // The chest stripe has the same heights as the one in Back, so they meet at the sides.
      drawing_.Fill(Band(1.215f, 1.245f), dye_.trim).Fill(Band(0, hem + 0.03f), Shade(dye_.top));
      drawing_.Stroke(Path::Line({{0, 1.4f}, {0, 0}}), dye_.trim, 0.008f);
      break;
    case Top::kHoodie:
      Hoodie();
      break;
    case Top::kWrap:
      Wrap();
      break;
  }
  if (cut_.extra == Extra::kApron || cut_.extra == Extra::kBib) Bib(true);
  Badge();
}

/// The shirt and tie that show between the edges of a jacket.
void Dyer::OpenNeck(float depth, float halfWidth) {
  // `depth` is the height of the V's lowest point, not a length, so a smaller value opens the neck
  // further.
  const Path opening = Path::Polygon(
      {{-halfWidth, 1.4f}, {-halfWidth, 1.32f}, {0, depth}, {halfWidth, 1.32f}, {halfWidth, 1.4f}});
  Panel(opening, dye_.inner);
  const Drawing::Scope scope(drawing_);
  // Cuts the tie, which reaches down to 1.1, to the opening; a cardigan's V already ends at 1.13.
  // The clip still holds when the collar is drawn.
  drawing_.Clip(opening);
  if (cut_.neckwear == Neckwear::kTie) {
    Panel(Path::Polygon({{-0.008f, 1.33f}, {0.008f, 1.33f}, {0.024f, 1.1f}, {-0.024f, 1.1f}}),
          dye_.accent);
  } else {
    Seam({{0, 1.35f}, {0, depth}}, dye_.inner);
  }
  CollarPoints(dye_.inner);
}

void Dyer::CollarPoints(Color cloth) {
  drawing_.Fill(Path::Polygon({{0, 1.333f}, {0.035f, 1.38f}, {-0.035f, 1.38f}}), SkinShade(skin_));
  BothSides([&] {
    const Path point =
        Path::Polygon({{0, 1.333f}, {0.022f, 1.362f}, {0.056f, 1.35f}, {0.034f, 1.303f}});
    drawing_.Fill(point, cloth).Stroke(point, Ink(cloth), kSeam * 0.7f);
  });
}

void Dyer::Blazer() {
  const float hem = cut_.HemY();
  // The lapels below run along this V from (0.056, 1.32) to (0, 1.11), so these two numbers and
  // the lapel's points must change together.
  OpenNeck(1.11f, 0.056f);
  // Paints the bottom colour where the front edges part above the hem, as if the garment below
  // showed through.
  drawing_.Fill(Path::Polygon({{0, hem + 0.075f}, {0.045f, hem - 0.01f}, {-0.045f, hem - 0.01f}}),
                Shade(dye_.bottom));
  BothSides([&] {
    Panel(Path::Polygon({{0.056f, 1.37f},
                         {0.056f, 1.32f},
                         {0, 1.11f},
                         {0.088f, 1.255f},
                         {0.074f, 1.275f},
                         {0.094f, 1.29f},
                         {0.078f, 1.37f}}),
          Lerp(dye_.top, Color{}, 0.1f));
    Panel(Path::Rect({0.068f, 0.945f}, {0.062f, 0.02f}, 0.004f), Shade(dye_.top));
    Seam({{0, hem + 0.075f}, {0.02f, hem + 0.03f}, {0.045f, hem - 0.01f}}, dye_.top);
    drawing_.Stroke(Path::Curve({{0.07f, 1.14f}, {0.064f, 1.06f}, {0.072f, 0.98f}}),
                    Shade(dye_.top), kSeam);
  });
  Seam({{0, 1.11f}, {0.014f, 1.06f}, {0.014f, 0.99f}, {0, hem + 0.075f}}, dye_.top);
  Buttons(1.075f, 0.065f, 2, dye_.trim);
}

void Dyer::Knit() {
  const float hem = cut_.HemY();
  drawing_.Fill(Band(0, hem + 0.035f), Shade(dye_.top));
  for (int i = -12; i <= 12; ++i) {
    drawing_.Stroke(Path::Line({{i * 0.015f, hem}, {i * 0.015f, hem + 0.033f}}),
                    Ink(dye_.top).WithAlpha(0.35f), kSeam);
  }
  // A sweater needs just the ribbed hem. Vest and cardigan go on to the V neck, and the cardigan
  // alone to its front edge, buttons and pockets.
  if (cut_.top == Top::kSweater) return;
  const float depth = cut_.top == Top::kVest ? 1.215f : 1.13f;
  const Path edge = Path::Line(
      {{-0.072f, 1.4f}, {-0.072f, 1.315f}, {0, depth - 0.026f}, {0.072f, 1.315f}, {0.072f, 1.4f}});
  drawing_.Stroke(edge, dye_.trim, 0.007f);
  OpenNeck(depth, 0.058f);
  if (cut_.top != Top::kCardigan) return;
  Seam({{0.012f, depth}, {0.012f, hem}}, dye_.top);
  Buttons(1.085f, 0.06f, 4, dye_.trim, 0.006f);
  BothSides([&] { Panel(Path::Rect({0.062f, 0.925f}, {0.06f, 0.06f}, 0.008f), dye_.top); });
}

// Collar and neck bar use the bottom colour, so the top matches its skirt; Back draws the collar's
// square in that colour too.
void Dyer::Sailor() {
  drawing_.Fill(
      Path::Polygon({{0, 1.2f}, {0.125f, 1.31f}, {0.1f, 1.4f}, {-0.1f, 1.4f}, {-0.125f, 1.31f}}),
      dye_.bottom);
  drawing_.Fill(Path::Polygon({{0, 1.215f}, {0.05f, 1.34f}, {-0.05f, 1.34f}}), dye_.inner);
  drawing_.Fill(Path::Rect({-0.035f, 1.29f}, {0.07f, 0.006f}), dye_.bottom);
  Panel(Path::Ellipse({0, 1.36f}, {0.04f, 0.04f}), SkinShade(skin_));
  Seam({{-0.095f, 1.15f}, {-0.05f, 1.15f}}, dye_.top);
}

void Dyer::Wrap() {
  Panel(Path::Polygon({{-0.07f, 1.4f}, {0.07f, 1.4f}, {0, 1.24f}}), dye_.inner);
  Panel(Path::Polygon({{-0.045f, 1.4f}, {0.045f, 1.4f}, {0, 1.3f}}), SkinShade(skin_));
  const Color band = Shade(dye_.top);
  Panel(Path::Polygon({{0.058f, 1.38f}, {0.084f, 1.38f}, {0.012f, 1.22f}, {0, 1.25f}}), band);
  // Drawn last so that this long band, crossing from one shoulder to the other side, lies over the
  // short one.
  Panel(Path::Polygon({{-0.058f, 1.38f}, {-0.084f, 1.38f}, {0.07f, 1.03f}, {0.096f, 1.03f}}), band);
}

void Dyer::Hoodie() {
  drawing_.Fill(Band(0, cut_.HemY() + 0.03f), Shade(dye_.top));
  Panel(Path::Polygon({{-0.06f, 1.06f},
                       {0.06f, 1.06f},
                       {0.095f, 0.99f},
                       {0.09f, 0.95f},
                       {-0.09f, 0.95f},
                       {-0.095f, 0.99f}}),
        dye_.top);
  BothSides([&] {
    drawing_.Stroke(Path::Curve({{0.026f, 1.32f}, {0.032f, 1.26f}, {0.028f, 1.2f}}), dye_.trim,
                    0.006f);
  });
}

void Dyer::Bib(bool front) {
  const bool overalls = cut_.extra == Extra::kBib;
  const Color cloth = overalls ? dye_.bottom : dye_.accent;
  // On the front the straps keep to their own side. On the back they end at x = -0.04 and -0.066,
  // beyond the centre line, so the mirrored pair crosses. Both start at the same place at height
  // 1.4 and so meet on the shoulder.
  BothSides([&] {
    Panel(Path::Polygon({{0.068f, 1.4f},
                         {0.094f, 1.4f},
                         {front ? 0.078f : -0.04f, front ? 1.2f : 1.03f},
                         {front ? 0.052f : -0.066f, front ? 1.2f : 1.03f}}),
          cloth);
  });
  // Overalls cover everything below 1.05 in the bottom colour; an apron gets a 28 mm waistband in
  // the accent.
  Panel(Band(overalls ? 0 : 1.022f, 1.05f), cloth);
  if (!front) return;
  Panel(Path::Polygon({{-0.08f, 1.225f}, {0.08f, 1.225f}, {0.095f, 1.05f}, {-0.095f, 1.05f}}),
        cloth);
  Panel(Path::Rect({-0.04f, 1.085f}, {0.08f, 0.06f}, 0.012f), cloth);
  BothSides([&] { drawing_.Fill(Path::Circle({0.064f, 1.208f}, 0.007f), dye_.trim); });
}

void Dyer::Badge() {
  const bool printed = cut_.top == Top::kTee || cut_.top == Top::kSweater;
  const Drawing::Scope scope(drawing_);
  drawing_.Translate(printed ? Vec2(0, 1.19f) : Vec2(-0.082f, 1.185f));
  // Emblems are drawn in units of about one, here 5 cm for a print in the middle or 19 mm for a
  // badge on one side. The second flip makes y point down again, so the crest's tip at y = 1 is
  // its lowest point.
  drawing_.Scale(Vec2(1, -1) * (printed ? 0.05f : 0.019f));
  switch (dye_.emblem) {
    case Emblem::kNone:
      return;
    case Emblem::kCrest:
      drawing_.Fill(
          Path::Polygon({{-0.8f, -0.9f}, {0.8f, -0.9f}, {0.8f, 0.3f}, {0, 1}, {-0.8f, 0.3f}}),
          dye_.trim);
      drawing_.Fill(Path::Star({0, -0.1f}, 0.6f, 0.3f), dye_.accent);
      return;
    case Emblem::kStar:
      drawing_.Fill(Path::Star({}, 1, 0.48f), dye_.accent);
      return;
    case Emblem::kHeart:
      drawing_.Fill(Path::Heart({}, 0.9f), dye_.accent);
      return;
    case Emblem::kNameTag:
      drawing_.Fill(Path::Rect({-1, -0.6f}, {2, 1.2f}, 0.2f), Color{});
      drawing_.Stroke(Path::Line({{-0.6f, 0}, {0.6f, 0}}), dye_.bottom, 0.3f);
      return;
  }
}

void Dyer::Back() {
  Weave(dye_.topPattern, dye_.top, 0.22f);
  const float hem = cut_.HemY();
  switch (cut_.top) {
    case Top::kBlazer:
    case Top::kStandCollar:
      Panel(Path::Rect({-0.085f, 1.322f}, {0.17f, 0.1f}, 0.02f), Lerp(dye_.top, Color{}, 0.1f));
      drawing_.Stroke(Path::Line({{0, 1.32f}, {0, hem}}), Shade(dye_.top), kSeam);
      Seam({{0, hem + 0.1f}, {0, hem}}, dye_.top);
      BothSides([&] {
        drawing_.Stroke(Path::Curve({{0.115f, 1.22f}, {0.07f, 1.06f}, {0.095f, hem}}),
                        Shade(dye_.top), kSeam);
      });
      break;
    case Top::kSailor:
      drawing_.Fill(Path::Rect({-0.095f, 1.2f}, {0.19f, 0.2f}), dye_.bottom);
      break;
    case Top::kShirt:
      Seam({{-0.2f, 1.275f}, {0.2f, 1.275f}}, dye_.top);
      break;
    case Top::kTrack:
      drawing_.Fill(Band(1.215f, 1.245f), dye_.trim);
      [[fallthrough]];
    case Top::kVest:
    case Top::kCardigan:
    case Top::kSweater:
    case Top::kHoodie:
      drawing_.Fill(Band(0, hem + 0.033f), Shade(dye_.top));
      break;
    default:
      break;
  }
  if (cut_.extra == Extra::kApron || cut_.extra == Extra::kBib) Bib(false);
}

void Dyer::Sleeve() {
  constexpr float kGirth = 0.25f;
  const Color cloth = SleeveColor();
  const float cuff = cut_.CuffY();
  if (cut_.top != Top::kVest) {
    const Drawing::Scope scope(drawing_);
    // Across the sleeve x is a share of the way round, so this lets Weave work in metres, 0.25 m
    // being one full turn. The scope ends before the cuffs, where shares apply again: the track
    // stripe covers 0.2 to 0.3 of the turn.
    drawing_.Scale({1 / kGirth, 1});
    Weave(dye_.topPattern, cloth, kGirth);
  }
  switch (cut_.top) {
    case Top::kSailor:
      drawing_.Fill(Band(0, cuff + 0.042f), dye_.bottom);
      drawing_.Fill(Band(cuff + 0.016f, cuff + 0.025f), dye_.trim);
      break;
    case Top::kBlazer:
      Panel(Band(0, cuff + 0.013f), dye_.inner);
      break;
    case Top::kTrack:
      drawing_.Fill(Path::Rect({0.2f, 0}, {0.1f, 2}), dye_.trim);
      drawing_.Fill(Band(0, cuff + 0.03f), Shade(cloth));
      break;
    case Top::kTee:
    case Top::kWrap:
      drawing_.Fill(Band(0, cuff + 0.022f), dye_.trim);
      break;
    default:
      Panel(Band(0, cuff + 0.03f), Lerp(cloth, Shade(cloth), 0.5f));
      break;
  }
}

void Dyer::Trouser() {
  constexpr float kGirth = 0.42f;
  drawing_.Scale({1 / kGirth, 1});
  Weave(dye_.bottomPattern, dye_.bottom, kGirth);
  // Takes its place as a share of the way round and turns it into metres, because the scale above
  // stays in force here: 0.25 becomes 0.105 m.
  const auto line = [&](float round, Color color, float width) {
    drawing_.Stroke(Path::Line({{round * kGirth, 0}, {round * kGirth, 0.8f}}), color, width);
  };
  // Tested first, so sneakers with a track top or shorts get the side stripe in place of folds or
  // creases.
  if (cut_.shoes == Shoes::kSneakers &&
      (cut_.top == Top::kTrack || cut_.bottom == Bottom::kShorts)) {
    line(0.25f, dye_.trim, 0.02f);
  } else if (cut_.bottom == Bottom::kWideTrousers) {
    // Shares 0 and 1 are the same place on the leg; drawing both puts the line on either edge of
    // the region.
    for (int i = 0; i <= 8; ++i) line(i / 8.0f, Ink(dye_.bottom).WithAlpha(0.6f), 0.005f);
  } else if (cut_.bottom == Bottom::kTrousers) {
    for (const float round : {0.0f, 0.5f, 1.0f}) line(round, Shade(dye_.bottom), 0.008f);
  }
}

void Dyer::Skirt() {
  constexpr float kGirth = 0.9f;
  constexpr int kPleats = 12;
  drawing_.Scale({1 / kGirth, 1});
  Weave(dye_.bottomPattern, dye_.bottom, kGirth);
  // A patterned skirt goes without the hem stripe, and so does a straight one.
  if (dye_.bottomPattern == Pattern::kPlain && cut_.bottom != Bottom::kStraight) {
    drawing_.Fill(Band(0.512f, 0.526f), dye_.trim);
  }
  // The test on the cut sits in the loop's condition, so other skirts skip it. Thirteen folds
  // stand 75 mm apart, counting both edges.
  for (int i = 0; cut_.bottom == Bottom::kPleats && i <= kPleats; ++i) {
    const float x = kGirth * i / kPleats;
    drawing_.Fill(Path::Polygon({{x, 1}, {x + 0.016f, 0.45f}, {x, 0.45f}}),
                  Color::Hex(0x14142a, 0.25f));
    drawing_.Stroke(Path::Line({{x, 0.45f}, {x, 0.98f}}), Ink(dye_.bottom), kSeam);
  }
  // Comes last to cover the upper ends of the fold shadows, which run up to 1.
  Panel(Band(0.99f, 1.1f), Shade(dye_.bottom));
}

void Dyer::Shoe() {
  if (cut_.shoes == Shoes::kSneakers) {
    drawing_.Fill(Path::Circle({0.175f, 0.02f}, 0.05f), dye_.inner);
    for (const float z : {0.045f, 0.065f, 0.085f}) {
      drawing_.Stroke(Path::Line({{z, 0.12f}, {z - 0.006f, 0.098f - z * 0.55f}}), dye_.inner,
                      0.008f);
    }
    // The sole hides the lower part of the cap drawn before it.
    Panel(Band(-1, 0.02f), dye_.inner);
  } else if (cut_.shoes != Shoes::kSocks) {
    drawing_.Fill(Path::Ellipse({0.125f, 0.048f}, {0.018f, 0.01f}),
                  Lerp(dye_.shoes, Color{}, 0.3f));
    drawing_.Stroke(Path::Line({{0.072f, 0.09f}, {0.05f, 0.035f}}), dye_.shoes.Shaded(0.7f),
                    0.016f);
    drawing_.Fill(Band(-1, 0.013f), dye_.shoes.Shaded(0.45f));
  }
}

void Dyer::Flesh() {
  Within(atlas::kHead, skin_, [&] {
    // The shadow of the hair.
    drawing_.Fill(Band(1.5f, 2), Paint::Linear({0, 1.505f}, {0, 1.53f}, {skin_, SkinShade(skin_)}));
  });
  Within(atlas::kHand, skin_, [&] {
    for (const float z : {-0.024f, -0.009f, 0.007f}) {
      drawing_.Stroke(Path::Line({{z, 0.715f}, {z + 0.003f, 0.64f}}),
                      Ink(SkinShade(skin_)).WithAlpha(0.6f), 0.0025f);
    }
  });
  Within(atlas::kLeg, skin_, [&] {
    // Shades the leg above 0.475, then lays the sock from the ground up to the dye's height.
    drawing_.Fill(Band(0.475f, 1), SkinShade(skin_)).Fill(Band(0, dye_.sockHeight), dye_.socks);
    drawing_.Fill(Band(dye_.sockHeight - 0.02f, dye_.sockHeight), Shade(dye_.socks));
  });
}

}  // namespace

// The Dyer lives until the end of this expression, and so do the cut and dye it refers to.
std::shared_ptr<Material> DyeClothes(const Cut& cut, const Dye& dye, Color skin, int pixels) {
  return ToonMaterial(Dyer(cut, dye, skin, pixels).PaintAll());
}

}  // namespace people
