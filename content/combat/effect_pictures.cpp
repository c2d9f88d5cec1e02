/*
 * Paints the effect pictures in code and hands them out as shared materials. MaterialOf sets up a
 * canvas whose coordinates run from -1 to 1, Draw picks the shapes for the wanted picture, and the
 * result stays in a table indexed by the enum. Since all users of a picture get the same material,
 * whoever wants to change one must copy it first.
 */
#include "content/combat/effect_pictures.h"

#include "content/palette.h"
#include "platform/core/enum_names.h"
#include "platform/render/drawing.h"
#include "platform/render/material.h"

namespace {

using namespace palette;

// Every picture lies between -1 and 1.
constexpr int kPixels = 128;
constexpr Color kPlain{1, 1, 1, 1};
constexpr Color kSplatRed = Color::Hex(0xE8354A);

/// Points round the middle, each at its own distance.
std::vector<Vec2> Radiating(const std::vector<float>& radii) {
  // Starts at the top, as y points down, and goes clockwise: four radii of 1 give (0,-1), (1,0),
  // (0,1) and (-1,0). An empty list gives no points.
  std::vector<Vec2> points;
  for (size_t i = 0; i < radii.size(); ++i) {
    const float angle = 2 * kPi * i / radii.size();
    points.push_back(Vec2(std::sin(angle), -std::cos(angle)) * radii[i]);
  }
  return points;
}

void DrawFlash(Drawing& canvas, Color rim, Color middle) {
  // Twenty radii, long and short in turn, make ten uneven spikes.
  const Path spikes = Path::Polygon(
      Radiating({0.94f, 0.45f, 0.76f, 0.5f, 0.92f, 0.42f, 0.7f, 0.48f, 0.95f, 0.44f,
                 0.78f, 0.5f,  0.88f, 0.4f, 0.72f, 0.47f, 0.9f, 0.43f, 0.7f,  0.48f}));
  canvas.Fill(spikes, middle).Stroke(spikes, rim, 0.07f);
  // Ends the shrinking below with this function, so that what is drawn over the flash afterwards,
  // such as the critical hit's text, keeps its size.
  const Drawing::Scope inner(canvas);
  canvas.Scale(0.58f).Fill(spikes, kPlain);
}

/// Round lobes, lit from the upper left.
void DrawCloud(Drawing& canvas, Color shade, Color light) {
  const std::vector<Vec2> lobes = Radiating({0.5f, 0.44f, 0.52f, 0.46f, 0.5f, 0.42f, 0.52f});
  // All the shaded circles come before the lit ones, or a lobe's shade would cover its neighbour's
  // light. The lit ones are smaller and shifted up and left, which leaves shade showing at the
  // lower right.
  for (const Vec2 lobe : lobes) canvas.Fill(Path::Circle(lobe, 0.42f), shade);
  for (const Vec2 lobe : lobes) canvas.Fill(Path::Circle(lobe * 0.85f - 0.07f, 0.37f), light);
  // Closes the gap that the ring of lobes leaves in the middle.
  canvas.Fill(Path::Circle({}, 0.4f), light);
}

Path Teardrop() {
  return Path()
      .MoveTo({0, -0.92f})
      .CurveTo({0.25f, -0.4f}, {0.62f, -0.1f}, {0.6f, 0.32f})
      .CurveTo({0.56f, 1.1f}, {-0.56f, 1.1f}, {-0.6f, 0.32f})
      .CurveTo({-0.62f, -0.1f}, {-0.2f, -0.4f}, {0, -0.92f});
}

void DrawSticker(Drawing& canvas, const Path& outline, Color rim, Color fill) {
  // Strokes lie half outside the outline, and the fill hides their inner half. What remains is
  // 0.05 of rim and, beyond it, 0.07 of white (0.12 - 0.05).
  canvas.Stroke(outline, kPlain, 0.24f).Stroke(outline, rim, 0.1f).Fill(outline, fill);
  canvas.Fill(Path::Ellipse({-0.22f, -0.2f}, {0.13f, 0.09f}), kPlain.WithAlpha(0.85f));
}

void DrawSplat(Drawing& canvas) {
  canvas.Fill(Path::Blob(Radiating({0.72f, 0.4f, 0.55f, 0.38f, 0.76f, 0.42f, 0.5f, 0.68f, 0.36f,
                                    0.6f, 0.44f, 0.74f, 0.4f, 0.52f, 0.42f})),
              kSplatRed);
  // The farthest drop reaches 0.88 + 0.07 = 0.95, still inside the picture.
  for (const Vec2 drop : Radiating({0.88f, 0.74f, 0.86f, 0.8f, 0.87f})) {
    canvas.Fill(Path::Circle(drop, 0.07f), kSplatRed);
  }
}

void Draw(Drawing& canvas, EffectPicture picture) {
  using enum EffectPicture;
  switch (picture) {
    case kImpact:
      return DrawFlash(canvas, kOrange, kYellow);
    case kCritical:
      DrawFlash(canvas, kWine, kVermilion);
      // A size of 44 at this scale is 0.88 of the picture's units.
      canvas.Scale(0.02f).Text("!!", {}, {.size = 44, .color = kWine, .bold = true});
      return;
    case kStar:
      return DrawSticker(canvas, Path::Star({0, 0.05f}, 0.82f, 0.42f), kOrange, kYellow);
    case kHeart:
      return DrawSticker(canvas, Path::Heart({}, 0.78f), Color::Hex(0xE0507E), kPink);
    case kSpark:
      canvas.Fill(Path::Star({}, 0.95f, 0.22f, 4), kPlain);
      return;
    case kRing:
      canvas.Stroke(Path::Circle({}, 0.88f), kPlain, 0.08f);
      return;
    case kPuff:
      return DrawCloud(canvas, Color::Hex(0xCFD2E4), kPlain);
    case kDrop:
      canvas.Fill(Teardrop(), kPlain);
      return;
    case kChip:
      canvas.Fill(Path::Polygon({{-0.9f, -0.2f}, {0.7f, -0.3f}, {0.9f, 0.15f}, {-0.7f, 0.3f}}),
                  kPlain);
      return;
    case kFlame:
      // The transforms add up: the orange drop has 0.68 of the full size and the yellow one 0.68 *
      // 0.6, about 0.41, each moved down towards the base of the flame.
      canvas.Fill(Teardrop(), kVermilion).Translate({0, 0.22f}).Scale(0.68f);
      canvas.Fill(Teardrop(), kOrange).Translate({0, 0.25f}).Scale(0.6f).Fill(Teardrop(), kYellow);
      return;
    case kFireball:
      DrawCloud(canvas, kVermilion, kOrange);
      return DrawCloud(canvas.Scale(0.58f), kYellow, kLamp);
    case kSplat:
      return DrawSplat(canvas);
    case kPrint:
      canvas.Fill(Path::Blob(Radiating({0.8f, 0.66f, 0.85f, 0.7f, 0.78f, 0.6f, 0.82f})), kSplatRed);
      return;
    case kBulletHole:
      canvas.Fill(Path::Star({}, 0.95f, 0.42f, 7), kSlate.WithAlpha(0.55f));
      canvas.Fill(Path::Circle({}, 0.36f), kInk);
      return;
    case kBeam:
      // Fades out towards both long edges, so a strip that wears it looks soft without any
      // geometry for it.
      canvas.Fill(Paint::Linear({0, -1}, {0, 1},
                                {kPlain.WithAlpha(0), kPlain, kPlain, kPlain.WithAlpha(0)}));
      return;
  }
}

}  // namespace

const std::shared_ptr<Material>& MaterialOf(EffectPicture picture) {
  static std::array<std::shared_ptr<Material>, kEnumCount<EffectPicture>> materials;
  std::shared_ptr<Material>& material = materials[IndexOf(picture)];
  if (!material) {
    Drawing canvas(kPixels, kPixels);
    // The shift counts in scaled units, so it must follow the scaling: -1 lands on pixel 0, 0 on
    // 64 and 1 on 128.
    canvas.Scale(kPixels / 2.0f).Translate({1, 1});
    Draw(canvas, picture);
    material = Material::Make(Shader::kUnlit, {}, canvas.ToTexture(), Blend::kAlpha);
  }
  return material;
}
