/*
 * Paints the textures for faces and for comic eyes, one cell at a time. InCell moves the origin to
 * a cell's middle and sets the scale, and the Draw functions then paint there in layers, later
 * ones on top. Eyes, brows and cheeks are drawn as for the right side, since the mesh mirrors them
 * on to the left. The finished sheet becomes an alpha-blended toon material. The cells come from
 * face.h, where the mesh finds the same ones.
 */
#include "content/people/face.h"
#include "content/people/toon.h"
#include "platform/render/drawing.h"

// Everything here is drawn in millimetres round the middle of a cell, with Y up and X outwards.
namespace people {
namespace {

using namespace face_cells;

constexpr Color kLash = Color::Hex(0x33202a);
constexpr Color kLine = Color::Hex(0x8c4a48);
constexpr Color kThroat = Color::Hex(0x9c3a4a);
constexpr Color kTongue = Color::Hex(0xf58f94);
constexpr Color kRose = Color::Hex(0xff7f8a);
// Takes Color's own default, so a change to that default would show in the highlights and the
// teeth.
constexpr Color kWhite;

// One millimetre is 1.9 pixels, so a cell of 128 pixels spans about 67 mm and one of 64 about 34.
// Nothing here clips to the cell: a drawing that reaches further runs into its neighbour.
void InCell(Drawing& drawing, const Cell& cell, const std::function<void()>& paint) {
  const Drawing::Scope scope(drawing);
  drawing.Translate(cell.corner + cell.size / 2.0f).Scale(Vec2(1, -1) * (kPixelsPerMetre / 1000));
  paint();
}

void DrawIris(Drawing& drawing, const Features& features, float side) {
  const Color deep = Lerp(features.iris, kLash, 0.72f);
  const Color bright = Lerp(features.iris, Color::Hex(0xfff4d6), 0.5f);
  const Vec2 radii = features.lashes ? Vec2(13.6f, 18) : Vec2(11.6f, 19);
  const Path iris = Path::Ellipse({0, -0.5f}, radii);
  // Dark at the top and bright at the bottom, as Y points up.
  drawing.Fill(iris, Paint::Linear({0, 13}, {0, -17}, {deep, features.iris, bright}));
  drawing.Fill(Path::Ellipse({0, -11}, {7.5f, 4.2f}), bright.WithAlpha(0.75f));
  drawing.Fill(Path::Ellipse({0, 1}, radii * 0.45f), deep).Stroke(iris, deep, 1.5f);
  // Both eyes catch the light on the same side.
  drawing.Fill(Path::Ellipse({5.2f * side, 6.5f}, {4.3f, 4.3f / features.openness}), kWhite);
  // Dividing by the openness undoes DrawEye's vertical scale and keeps the highlights round: at
  // 0.5, a height of 3.8 is drawn as 1.9. The openness must therefore be above 0.
  drawing.Fill(Path::Ellipse({-6 * side, -8}, {1.9f, 1.9f / features.openness}), kWhite);
}

void DrawEye(Drawing& drawing, const Features& features, float side) {
  drawing.Scale({1, features.openness});
  // A slant of 1 puts the inner corner at 0.5 and the outer at 9; a slant of -1 puts them at 5.5
  // and -1.
  const Vec2 inner{-19, 3 - 2.5f * features.slant}, outer{23, 4 + 5 * features.slant};
  const Vec2 rise{-13, 19 - 2.5f * features.slant}, fall{14, 21 + features.slant};
  const Path lid = Path().MoveTo(inner).CurveTo(rise, fall, outer);
  const Path opening =
      Path(lid).CurveTo({22, -9}, {15, -18}, {2, -18}).CurveTo({-11, -18}, {-18, -10}, inner);
  {
    // The clip must end with this block, because the lashes reach outside the opening.
    const Drawing::Scope scope(drawing);
    drawing.Clip(opening).Fill(Color::Hex(0xfffdfb));
    // Centred on the lid and clipped to the opening, so only its lower half shows, as a shadow
    // that the iris then partly covers.
    drawing.Stroke(lid, Color::Hex(0xc9c2dc), 10);
    DrawIris(drawing, features, side);
  }
  // The vertical scale would thin the lash line in step with the openness; the root softens that.
  // At an openness of 0.25, a weight of 4 becomes 8 and is drawn 2 mm thick, not 1.
  const float weight = (features.lashes ? 5.6f : 4) / std::sqrt(features.openness);
  // Runs out along the lid, round the outer corner and back along a higher curve. With lashes it
  // also takes in a point beyond the corner.
  Path lash = Path(lid).LineTo(outer + Vec2(-1.5f, -8)).LineTo(outer + Vec2(3.4f, -0.5f));
  if (features.lashes) lash.LineTo(outer + Vec2(6.2f, 5.5f)).LineTo(outer + Vec2(1, 5));
  lash.CurveTo(fall + Vec2(1, weight), rise + Vec2(-2, weight), inner + Vec2(-2, -0.5f)).Close();
  drawing.Fill(lash, kLash).Stroke(lash, kLash, 0.7f);
  drawing.Stroke(Path::Curve({{-5, -18.2f}, {4, -18.6f}, {13, -15.8f}}), Lerp(kLash, kLine, 0.55f),
                 1.3f);
  drawing.Stroke(Path::Curve({{-13, 19 - features.slant}, {-4, 23}, {8, 23.4f}}),
                 kLine.WithAlpha(0.55f), 0.9f);
}

/// `bow` is how far its middle lies above its ends.
void DrawShutEye(Drawing& drawing, const Features& features, float bow) {
  // The curve's middle lies halfway between its ends and its control point: a bow of 9 puts the
  // ends at -3 and the middle at 5.7, while -6 gives 2 and -3.8, a sagging line.
  const Vec2 inner{-18, -bow / 3}, outer{22, -bow / 3};
  const Path line =
      Path().MoveTo(inner).CurveTo({2, bow * 1.6f}, outer).CurveTo({2, bow * 1.6f + 5}, inner);
  drawing.Fill(line, kLash).Stroke(line, kLash, 1.3f);
  if (features.lashes) drawing.Stroke(Path::Line({outer, outer + Vec2(4, 2.5f)}), kLash, 1.8f);
}

void DrawBrow(Drawing& drawing, const Features& features) {
  // A frown of 1 takes the inner end from -1 down to -9 and the outer from -4 up to 0.
  const Vec2 inner{-18, -1 - 8 * features.frown}, outer{21, -4 + 4 * features.frown};
  const Vec2 arch{3, 5 - 4 * features.frown};
  // The lower and upper edges meet at the outer end, so the brow tapers to a point there; `brow`
  // sets only how far the upper edge rises.
  const Path brow =
      Path()
          .MoveTo(inner)
          .CurveTo(arch, outer)
          .CurveTo(arch + Vec2(0, 2.4f * features.brow), inner + Vec2(0, 1.6f * features.brow));
  const Color color = Color::Hex(0x54363a);
  drawing.Fill(brow, color).Stroke(brow, color, 0.6f);
}

void DrawCheek(Drawing& drawing, const Features& features) {
  {
    // Keeps the sideways stretch, which makes the blush 28.5 mm by 15 in radius, away from the
    // freckles.
    const Drawing::Scope scope(drawing);
    const Color rose = kRose.WithAlpha(0.45f * features.blush);
    drawing.Scale({1.9f, 1}).Fill(
        Path::Circle({}, 15),
        Paint::Radial({}, 15, {rose, rose.WithAlpha(rose.a * 0.7f), rose.WithAlpha(0)}));
  }
  if (!features.freckles) return;
  for (const Vec2& at : {Vec2(-16, 3), Vec2(-6, -2), Vec2(2, 4), Vec2(11, -1)}) {
    drawing.Fill(Path::Circle(at, 1.3f), kLine.WithAlpha(0.7f));
  }
}

void DrawMouth(Drawing& drawing, const Features& features) {
  // A smile of 1 lifts the ends to 2.2 and pulls the middle down; a negative one swaps the two.
  const float curl = 2.2f * features.smile;
  drawing.Stroke(Path().MoveTo({-10, curl}).CurveTo({0, -curl * 1.8f}, {10, curl}), kLine, 1.7f);
  if (features.lashes) drawing.Fill(Path::Ellipse({0, -4.8f}, {4, 1.2f}), kRose.WithAlpha(0.4f));
  if (!features.moustache) return;
  // The mouth is laid on the face once and not mirrored, so both halves are needed here.
  for (const float side : {1, -1}) {
    drawing.Fill(
        Path::Blob({{side, 12}, {side * 13, 11}, {side * 22, 2}, {side * 10, 5}, {side, 7}}),
        Color::Hex(0x4a4044));
  }
}

void DrawOpenMouth(Drawing& drawing, const Path& lips, bool teeth) {
  {
    const Drawing::Scope scope(drawing);
    drawing.Clip(lips).Fill(kThroat).Fill(Path::Ellipse({0, -9}, {10, 8}), kTongue);
    // The teeth start at y = 1 and reach past the lips, which cut them to shape.
    if (teeth) drawing.Fill(Path::Rect({-15, 1}, {30, 10}), kWhite);
  }
  // Drawn after the clip has ended, so the line keeps its full width.
  drawing.Stroke(lips, kLine, 1.2f);
}

void DrawComicEye(Drawing& drawing, int number) {
  switch (number) {
    case 0:
      drawing.Stroke(Path::Line({{17, 13}, {-15, -1}, {17, -13}}), kLash, 5);
      break;
    case 1:
      drawing.Fill(Path::Ellipse({}, {8, 13}), kLash).Fill(Path::Circle({2, 5}, 3), kWhite);
      break;
    case 2:
      // Turns Y down again for the heart. The flip still holds in the next line, so -8 puts the
      // highlight above the middle.
      drawing.Scale({1, -1}).Fill(Path::Heart({}, 20), Color::Hex(0xff4f80));
      drawing.Fill(Path::Circle({8, -8}, 3.5f), kWhite);
      break;
    case 3: {
      std::vector<Vec2> spiral;
      // 21 points, 0.8 radians apart, wind outwards for about two and a half turns to a radius of
      // 19.
      for (int i = 0; i <= 20; ++i)
        spiral.push_back(Vec2(std::cos(i * 0.8f), std::sin(i * 0.8f)) * (i * 0.95f));
      drawing.Stroke(Path::Curve(spiral), kLash, 3);
      break;
    }
    case 4:
      drawing.Scale({1, -1}).Fill(Path::Star({}, 22, 10), Color::Hex(0xffcf3f));
      drawing.Stroke(Path::Star({}, 22, 10), kLash, 2);
      break;
    default:
      // The stream falls from y = 4 to -30 and is painted first, so that the lid line covers its
      // top.
      drawing.Fill(Path::Rect({-8, -30}, {18, 34}, 5), Color::Hex(0x8fd3ff));
      drawing.Stroke(Path::Line({{-18, 5}, {20, 3}}), kLash, 5);
      break;
  }
}

std::shared_ptr<Material> Overlay(const Drawing& drawing) {
  return ToonMaterial(drawing.ToTexture(), Blend::kAlpha);
}

}  // namespace

std::shared_ptr<Material> FaceMaterial(const Features& features) {
  Drawing drawing(kTextureSize.x, kTextureSize.y);
  InCell(drawing, kRightEye, [&] { DrawEye(drawing, features, 1); });
  // Only the highlights differ from the right eye: the mesh mirrors this cell, which brings them
  // back to the same side.
  InCell(drawing, kLeftEye, [&] { DrawEye(drawing, features, -1); });
  InCell(drawing, kShutEye, [&] { DrawShutEye(drawing, features, -6); });
  InCell(drawing, kHappyEye, [&] { DrawShutEye(drawing, features, 9); });
  InCell(drawing, kBrow, [&] { DrawBrow(drawing, features); });
  InCell(drawing, kCheek, [&] { DrawCheek(drawing, features); });
  InCell(drawing, kMouth, [&] { DrawMouth(drawing, features); });
  InCell(drawing, kRoundMouth, [&] {
    DrawOpenMouth(drawing, Path::Ellipse({0, -1}, {9, 9}), false);
  });
  InCell(drawing, kWideMouth, [&] {
    DrawOpenMouth(drawing, Path::Rect({-11, -5}, {22, 10}, 5), true);
  });
  InCell(drawing, kLaugh, [&] {
    DrawOpenMouth(
        drawing,
        Path().MoveTo({-12, 5}).CurveTo({0, 3}, {12, 5}).CurveTo({10, -14}, {-10, -14}, {-12, 5}),
        true);
  });
  InCell(drawing, kPout, [&] {
    drawing.Stroke(Path().MoveTo({-9, -3}).CurveTo({0, 6}, {9, -3}), kLine, 1.9f);
  });
  InCell(drawing, kNose, [&] {
    drawing.Stroke(Path::Line({{1, 3}, {-1, -2}}), kLine.WithAlpha(0.6f), 3.4f);
  });
  return Overlay(drawing);
}

std::shared_ptr<Material> ComicEyesMaterial() {
  Drawing drawing(kTextureSize.x, kTextureSize.y);
  for (int number = 0; number < kComicEyeCount; ++number) {
    // Number 4 goes to column 1 and row 1, with its corner at (128, 128).
    InCell(drawing, ComicEye(number), [&] { DrawComicEye(drawing, number); });
  }
  return Overlay(drawing);
}

}  // namespace people
