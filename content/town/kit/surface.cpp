/*
 * Paints small pale pictures, wraps them in materials and lays texture coordinates on shapes to
 * match. Both halves read one table, kPatterns: MakeMaterial uses an entry's draw function,
 * ProjectPattern its size in metres. A surface without an entry gets no pattern, and its shape
 * keeps the coordinates it came with. The pictures repeat across a face, so what is drawn near one
 * edge has to suit the opposite one.
 */
#include "content/town/kit/surface.h"

#include "content/modelling/shape.h"
#include "platform/core/random.h"
#include "platform/render/drawing.h"
#include "platform/render/material.h"

namespace town {
namespace {

// The roof, rib and mesh patterns step by 32 pixels, which must divide this evenly or they won't
// join at the edges. DrawGrass has limits of its own that are written for 128.
constexpr int kPixels = 128;

/// Courses of slightly uneven tone with a joint between them; every other one is shifted.
void DrawCourses(Drawing& drawing, int columns, int rows, float shift, float joint) {
  const Vec2 cell(1.0f * kPixels / columns, 1.0f * kPixels / rows);
  RandomSource dice(columns * rows);
  drawing.Fill(Color::Grey(joint));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Vec2 corner = Vec2(column + shift * (row % 2), row) * cell;
      const Color tone = Color::Grey(dice.Between(0.93f, 1.0f));
      drawing.Fill(Path::Rect(corner, cell - 1.0f), tone);
      // Drawn again one picture width to the left, in the same tone, so that a shifted course
      // wraps round. With 4 columns and a shift of 0.5 the last cell starts at 112 and runs off
      // the right edge; its copy starts at -16 and fills the gap on the left.
      drawing.Fill(Path::Rect(corner - Vec2(kPixels, 0), cell - 1.0f), tone);
    }
  }
}

void DrawGrass(Drawing& drawing) {
  RandomSource dice(3);
  drawing.Fill(Color::Grey(0.96f));
  for (int i = 0; i < 70; ++i) {
    // The margins keep whole tufts inside the picture, as nothing here wraps round: x stays within
    // 2 to 125.5 and y within 2 to 126.
    const Vec2 root(dice.Between(4.0f, 124.0f), dice.Between(6.0f, 126.0f));
    const Color tone = i % 3 ? Color{0.86f, 0.9f, 0.87f} : Color{1, 1, 0.95f};
    drawing.Stroke(Path::Line({root + Vec2(-2, -3), root, root + Vec2(1.5f, -4)}), tone, 1.2f);
  }
}

void DrawGrit(Drawing& drawing) {
  RandomSource dice(4);
  drawing.Fill(Color::Grey(0.96f));
  for (int i = 0; i < 420; ++i) {
    const Vec2 at(dice.Between(0, kPixels), dice.Between(0, kPixels));
    drawing.Fill(Path::Rect(at, {1, 1}), Color::Grey(i % 2 ? 1 : 0.89f));
  }
}

void DrawRoofTiles(Drawing& drawing) {
  for (int column = 0; column < 4; ++column) {
    const float x = 32.0f * column;
    drawing.Fill(Path::Rect({x, 0}, {32, kPixels}),
                 Paint::Linear({x, 0}, {x + 32, 0},
                               {Color::Grey(0.74f), Color::Grey(0.95f), {}, Color::Grey(0.9f)}));
    // Curves start at 24, 56, 88 and 120, so the step from the last to the first of the next
    // repeat is 32 as well.
    for (float y = 24; y < kPixels; y += 32) {
      drawing.Stroke(Path().MoveTo({x, y}).CurveTo({x + 16, y + 9}, {x + 32, y}),
                     Color::Grey(0.68f), 3);
    }
  }
}

void DrawRibs(Drawing& drawing) {
  drawing.Fill(Color());
  for (float x = 0; x < kPixels; x += 32) {
    drawing.Fill(Path::Rect({x, 0}, {11, kPixels}), Color::Grey(0.86f));
  }
}

void DrawWireMesh(Drawing& drawing) {
  // Starts one width to the left, so that the slanting lines also cover the corners. No ground is
  // filled in, which leaves the holes to the alpha blend that MakeMaterial sets.
  for (float x = -kPixels; x <= kPixels; x += 32) {
    drawing.Stroke(Path::Line({{x, 0}, {x + kPixels, kPixels}}), Color(), 2.5f);
    drawing.Stroke(Path::Line({{x + kPixels, 0}, {x, kPixels}}), Color(), 2.5f);
  }
}

/// A puff of leaves or blossom: a few round lobes, each paler in its middle, so that the crown
/// reads as soft painted clumps and its cut edge stays whole at any distance.
std::shared_ptr<Texture> FoliageTexture() {
  Drawing drawing(kPixels, kPixels);
  const Vec2 middle(kPixels / 2.0f);
  const auto lobe = [&](Vec2 at, float radius) {
    drawing.Fill(Path::Circle(at, radius),
                 Paint::Radial(at - Vec2(0, radius * 0.25f), radius * 1.1f,
                               {Color::Grey(1), Color::Grey(0.96f), Color::Grey(0.87f)}));
  };
  constexpr int kRim = 7;
  for (int i = 0; i < kRim; ++i) {
    const float angle = 6.2832f * i / kRim + 0.4f;
    // Reach and radius trade off: 31 + 20 and 27 + 24 both end 51 pixels from the middle, which
    // leaves a clear margin inside the 64 to the edge.
    const float reach = i % 2 ? 31.0f : 27.0f;
    lobe(middle + Vec2(std::cos(angle), std::sin(angle)) * reach, i % 2 ? 20.0f : 24.0f);
  }
  lobe(middle + Vec2(-6, 4), 28);
  lobe(middle + Vec2(7, -6), 22);
  return drawing.ToTexture();
}

struct Pattern {
  Surface surface;
  float metres;  // from one repeat to the next
  void (*draw)(Drawing&);
};

// Cells get their real size from the metres: pavers repeat every 1.8 m with 4 columns and 8 rows,
// so each is 0.45 by 0.225 m, joint included.
constexpr Pattern kPatterns[] = {
    {Surface::kWireMesh, 0.7f, DrawWireMesh},
    {Surface::kTurf, 3.2f, DrawGrass},
    {Surface::kGrit, 2.5f, DrawGrit},
    {Surface::kPavers, 1.8f, [](Drawing& d) { DrawCourses(d, 4, 8, 0.5f, 0.84f); }},
    {Surface::kFloorTiles, 2, [](Drawing& d) { DrawCourses(d, 4, 4, 0, 0.82f); }},
    {Surface::kBlocks, 1.6f, [](Drawing& d) { DrawCourses(d, 4, 8, 0.5f, 0.76f); }},
    {Surface::kPlanks, 1.6f, [](Drawing& d) { DrawCourses(d, 1, 8, 0.4f, 0.78f); }},
    {Surface::kRoofTiles, 1.3f, DrawRoofTiles},
    {Surface::kRibs, 1.2f, DrawRibs},
};

const Pattern* PatternOf(Surface surface) {
  const auto found = std::ranges::find(kPatterns, surface, &Pattern::surface);
  return found == std::end(kPatterns) ? nullptr : found;
}

}  // namespace

// Each call draws its texture afresh and returns a new material. Apart from ripples, which leave
// early, the steps below add up: kWireMesh takes its pattern from the table and its blending
// further down.
std::shared_ptr<Material> MakeMaterial(Surface surface) {
  if (surface == Surface::kRipples)
    return Material::Make(Shader::kWater, {}, nullptr, Blend::kAlpha);

  auto material = Material::Make(Shader::kScenery);
  if (const Pattern* pattern = PatternOf(surface)) {
    Drawing drawing(kPixels, kPixels);
    pattern->draw(drawing);
    material->texture = drawing.ToTexture();
    // ProjectPattern gives coordinates well beyond 1, so the texture has to wrap.
    material->texture->repeats = true;
  }
  if (surface == Surface::kShade) {
    material->blend = Blend::kAlpha;
    material->decal = true;
  }
  if (surface == Surface::kFoliage) {
    material->texture = FoliageTexture();
    material->blend = Blend::kCutout;
  }
  // A fence's mesh is a single flat panel, which would vanish from behind if only one side were
  // drawn.
  if (surface == Surface::kPane || surface == Surface::kWireMesh) {
    material->blend = Blend::kAlpha;
    material->twoSided = true;
  }
  return material;
}

void ProjectPattern(Shape& shape, Surface surface) {
  const Pattern* pattern = PatternOf(surface);
  if (!pattern) return;
  for (Vertex& vertex : shape.vertices) {
    // On a face within about 6 degrees of level, the cross product with kUp shrinks towards zero
    // and gives no steady direction, so fixed axes are used instead.
    const bool level = std::abs(vertex.normal.y) > 0.995f;
    const Vec3 across = level ? kRight : Normalized(Cross(vertex.normal, kUp));
    const Vec3 down = level ? -kForward : Cross(vertex.normal, across);
    // Taken from the position and not from the face's own corners, so pieces in one plane carry
    // the pattern on. A wall of blocks 4.8 m long spans 3 repeats of 1.6 m.
    vertex.uv = Vec2(Dot3(vertex.position, across), Dot3(vertex.position, down)) / pattern->metres;
  }
}

}  // namespace town
