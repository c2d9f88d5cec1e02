/*
 * Paints the view all round into one texture, from back to front: stars, sun or moon, clouds, two
 * ranges of hills, rooftops and haze. The left and right edges are the same heading, so shapes
 * must agree at that seam: clouds are painted on both sides, the hills repeat, and stars and
 * houses stop short of it. One random source, seeded by the panorama, feeds stars and clouds in
 * turn. No sky colour is filled in behind them.
 */
#include "content/sky/panorama.h"

#include "platform/core/random.h"
#include "platform/render/drawing.h"
#include "platform/render/light.h"

// Everything here is drawn in degrees: x is the heading, and y the elevation.
namespace {

constexpr int kWidth = 2560;
constexpr int kHeight = 576;

/// Calls `paint` again on the far side of the seam for what reaches across it.
template <class Painter>
void Wrapped(float heading, float halfWidth, Painter paint) {
  // Heading 5 with a half width of 20 is painted at 5 and again at 365, where only the part below
  // 360 shows.
  paint(heading);
  if (heading < halfWidth) paint(heading + 360);
  if (heading > 360 - halfWidth) paint(heading - 360);
}

/// Shapes are drawn wider higher up, where the dome draws the panorama together.
float Widening(float elevation) { return 1 / std::cos(Radians(elevation)); }

// The arcsine of evenly spread heights scatters stars evenly over a sphere instead of crowding
// them at the top. Elevations run from about 7 to 72 degrees, and headings from 1 to 359 keep even
// the widest star off the seam.
void PaintStars(Drawing& drawing, RandomSource& random) {
  for (int i = 0; i < 650; ++i) {
    const Vec2 at{random.Between(1.0f, 359.0f), Degrees(std::asin(random.Between(0.12f, 0.95f)))};
    const float radius = i % 12 == 0 ? 0.19f : 0.11f;
    drawing.Fill(Path::Ellipse(at, {radius * Widening(at.y), radius}),
                 Color::Hex(i % 3 == 0 ? 0xFFF2D0 : 0xDCE8FF, random.Between(0.4f, 1.0f)));
  }
}

// An alpha of 0 means no disc. It is painted only once, so discAt must keep the halo, 18 degrees
// times Widening, clear of headings 0 and 360.
void PaintDisc(Drawing& drawing, const Panorama& panorama) {
  const Color disc = panorama.disc;
  if (disc.a == 0) return;
  const Drawing::Scope scope(drawing);
  drawing.Translate(panorama.discAt).Scale({Widening(panorama.discAt.y), 1});
  const float halo = panorama.night ? 0.2f : 0.75f;
  drawing.Fill(Path::Circle({}, 18),
               Paint::Radial({}, 18,
                             {disc.WithAlpha(halo), disc.WithAlpha(halo * 0.35f),
                              disc.WithAlpha(halo * 0.1f), disc.WithAlpha(0)}));
  if (!panorama.night) {
    drawing.Fill(Path::Circle({}, 2.6f), disc);
    return;
  }
  // The arc starts at 60 degrees, which at radius 2.6 is {1.3, 2.25}, so the curve ends exactly
  // there and closes the crescent.
  Path crescent = Path::Arc({}, 2.6f, 60, 290);
  drawing.Fill(crescent.CurveTo({-1.6f, -1.6f}, {-1.6f, 1.6f}, {1.3f, 2.25f}), disc);
}

/// A heap of puffs on a flat base, one unit to each side, bright above and shaded below.
void PaintCloud(Drawing& drawing, const Panorama& panorama, Color shade, RandomSource random) {
  // The clip cuts the flat base and lasts until the caller's Scope ends. Puffs reach at most about
  // 1.36 sideways, within the 1.4 that PaintClouds also allows for at the seam.
  drawing.Clip(Path::Rect({-1.4f, 0}, {2.8f, 1.4f}));
  const float peak = random.Between(-0.35f, 0.35f);
  std::vector<Vec3> puffs;  // x, y and radius
  for (float x = -1; x <= 1; x += random.Between(0.13f, 0.24f)) {
    const float bulk = std::max(0.0f, 1 - std::abs(x - peak) / (1 + std::abs(peak)));
    const float radius = (0.09f + 0.22f * bulk) * random.Between(0.8f, 1.15f);
    puffs.emplace_back(x, radius * 0.35f, radius);
    if (bulk > 0.55f) puffs.emplace_back(x, bulk * random.Between(0.25f, 0.48f), radius * 0.75f);
  }
  for (const Vec3 puff : puffs) drawing.Fill(Path::Circle(puff, puff.z), shade);
  // A second pass, so that no puff's shade covers its neighbour's light.
  for (const Vec3 puff : puffs) {
    const Vec2 lift = Vec2(-0.08f, 0.22f) * puff.z;
    drawing.Fill(Path::Circle(Vec2(puff) + lift, puff.z * 0.8f),
                 Paint::Linear({0, 0.02f}, {0, 0.24f}, {shade, panorama.cloud}));
  }
}

void PaintClouds(Drawing& drawing, const Panorama& panorama, RandomSource& random) {
  for (int i = 0; i < panorama.clouds; ++i) {
    // From high and flat overhead down to tall heaps behind the hills.
    const float low = (i + 0.5f) / panorama.clouds;
    // The square root packs clouds towards the horizon: halfway through the loop, `low` is 0.5 and
    // the elevation is already down to 16.
    const float elevation = Lerp(48, 3, std::sqrt(low));
    const float size = random.Between(8.0f, 15.0f) * (panorama.clouds > 30 ? 1.6f : 1);
    const Vec2 scale{size * Widening(elevation), size * Lerp(0.5f, 1, low * low)};
    const Color shade = Lerp(panorama.cloudShade, panorama.horizon, low * 0.35f);
    // Each PaintCloud call gets a copy, so both parts of a cloud at the seam have the same puffs,
    // and their number does not shift the random numbers of later clouds.
    const RandomSource shape(random.Bits());
    Wrapped(Wrap(i * 137.5f + panorama.seed * 40, 360), scale.x * 1.4f, [&](float heading) {
      const Drawing::Scope scope(drawing);
      drawing.Translate({heading, elevation}).Scale(scale);
      PaintCloud(drawing, panorama, shade, shape);
    });
  }
}

/// A ridge line that meets itself after a full turn.
void PaintHills(Drawing& drawing, Color color, Color foot, float height, int ridges) {
  Path outline;
  outline.MoveTo({-1, Lighting::kSkyBottom});
  // Each sine takes a whole multiple of the turn, so the multipliers must stay integers for the
  // ends to meet. The factor on `height` stays within 0.16 and 1.08: a height of 10 gives a ridge
  // between 1.6 and 10.8 degrees.
  for (float heading = -1; heading <= 361; ++heading) {
    const float turn = Radians(heading);
    const float swell = std::sin(turn * 3 + ridges) * 0.2f;
    const float peaks = std::sin(turn * ridges + std::sin(turn * 4) * 1.4f) * 0.2f;
    const float rough = std::sin(turn * (ridges * 3 + 2)) * 0.05f + std::sin(turn * 67) * 0.012f;
    outline.LineTo({heading, height * (0.62f + swell + peaks + rough)});
  }
  outline.LineTo({361, Lighting::kSkyBottom});
  drawing.Fill(outline,
               Paint::Linear({0, height * 0.7f}, {0, -1}, {color, Lerp(color, foot, 0.7f)}));
}

/// The rest of the town, too far away to be drawn: roofs and tree tops in the haze.
void PaintRooftops(Drawing& drawing, const Panorama& panorama) {
  RandomSource random(4);
  const Color roofs = Lerp(panorama.farHills, panorama.horizon, 0.4f);
  const Color trees = Lerp(panorama.nearHills, panorama.horizon, 0.22f);
  // Even the widest house, 3.6 degrees, ends before 360 when it starts just below 356.
  for (float left = 0; left < 356;) {
    const float width = random.Between(1.8f, 3.6f);
    const float height = random.Between(0.7f, 2.0f);
    if (random.Between(0, 5) < 2) {
      drawing.Fill(Path::Ellipse({left + width / 2, 0}, {width * 0.6f, height}), trees);
    } else {
      const float right = left + width;
      const float ridge = height + (height < 1.5f ? 0.6f : 0);
      drawing.Fill(Path::Polygon({{left, -2},
                                  {left, height},
                                  {left + 0.7f, ridge},
                                  {right - 0.7f, ridge},
                                  {right, height},
                                  {right, -2}}),
                   roofs);
      const Path window = Path::Rect({left + width * 0.4f, height - 0.55f}, {0.35f, 0.28f});
      if (panorama.night) drawing.Fill(window, Color::Hex(0xFFD98C, 0.8f));
    }
    left += width * random.Between(0.8f, 1.3f);
  }
  // Comes last, over hills and roofs: from -1.4 down it is solid horizon colour, which hides the
  // walls' lower ends at -2.
  drawing.Fill(
      Path::Rect({-1, Lighting::kSkyBottom}, {362, 0.8f - Lighting::kSkyBottom}),
      Paint::Linear({0, 0.8f}, {0, -1.4f}, {panorama.horizon.WithAlpha(0), panorama.horizon}));
}

}  // namespace

std::shared_ptr<Texture> PaintPanorama(const Panorama& panorama) {
  Drawing drawing(kWidth, kHeight);
  // The negative y scale turns elevation upwards: kSkyTop lands on pixel row 0 and kSkyBottom on
  // the lower edge. A degree of heading is about 7.1 pixels.
  drawing.Scale({kWidth / 360.0f, -kHeight / (Lighting::kSkyTop - Lighting::kSkyBottom)})
      .Translate({0, -Lighting::kSkyTop});

  RandomSource random(panorama.seed);
  // Stars use up numbers before the clouds do, so the same seed gives different clouds by night
  // and by day.
  if (panorama.night) PaintStars(drawing, random);
  PaintDisc(drawing, panorama);
  PaintClouds(drawing, panorama, random);
  PaintHills(drawing, panorama.farHills, panorama.horizon, 10, 7);
  PaintHills(drawing, panorama.nearHills, panorama.horizon, 6, 10);
  PaintRooftops(drawing, panorama);

  std::shared_ptr<Texture> texture = drawing.ToTexture();
  texture->repeats = true;
  texture->mipmaps = false;
  return texture;
}
