/*
 * Brings scenery to life by attaching components to objects, which then move by themselves. Some
 * functions dress an object that the caller already owns, and leave it to the caller to keep track
 * of it. The others place an object of their own on the site and add it to the ornaments of the
 * whole that the site belongs to. Steady emitters share one helper that makes them loop, while the
 * splash repeats a single burst.
 */
#include "content/town/props/motion.h"

#include "foundation/props/animated_props.h"
#include "platform/render/drawing.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"

namespace town {
namespace {

// Settings come by value, so forcing them to loop leaves the caller's copy alone.
void Emit(Object& object, ParticleSettings settings) {
  settings.looping = true;
  object.Add<ParticleSystem>(settings).drawDistance = 30;
}

constexpr int kCarpCells = 8;

/// One beat of the tail in a row of cells, seen from above with the head at the top.
std::shared_ptr<Texture> CarpFlipBook(Color patches) {
  Drawing book(32 * kCarpCells, 64, kWhite.WithAlpha(0));
  for (int cell = 0; cell < kCarpCells; ++cell) {
    // Eight steps of 45 degrees stop at 315, one short of a full turn, so cell 0 follows cell 7
    // without a repeated frame.
    const float beat = 2 * kPi * cell / kCarpCells;
    // The sway grows with the square of y: nothing at the nose, about 6 pixels at y = 61. The
    // widest points reach some 13 pixels from the middle of a cell 32 wide, so they don't spill
    // into the next frame. The y / 20 lag sends the wave from head to tail.
    const auto at = [&](float aside, float y) {
      return Vec2(32 * cell + 16 + aside + y * y / 600 * std::sin(beat - y / 20), y);
    };
    book.Fill(Path::Polygon({at(0, 15), at(12, 27), at(0, 22), at(-12, 27)}), kCream);
    book.Fill(Path::Polygon({at(0, 44), at(7, 61), at(0, 56), at(-7, 61)}), kCream);
    book.Fill(Path::Blob({at(0, 3), at(6, 12), at(6, 28), at(0, 51), at(-6, 28), at(-6, 12)}),
              kWhite);
    book.Fill(Path::Ellipse(at(0, 10), {3.5f, 4.5f}), patches);
    book.Fill(Path::Ellipse(at(1, 26), {4.5f, 7}), patches);
  }
  return book.ToTexture();
}

}  // namespace

void Spin(Object& object, Vec3 degreesPerSecond) {
  rotator& spin = object.Add<rotator>();
  spin.direction = degreesPerSecond;
  spin.speed = 1;
}

void Steam(Object& object, float scale, Color color) {
  Emit(object, {.perSecond = 4,
                .box = {0.5f, 0, 0.3f},
                .coneAngle = 12,
                .speed = {0.4f * scale},
                .lifetime = {2.2f},
                .size = {0.22f * scale},
                .endSize = 3,
                .color = {color.WithAlpha(0.45f)}});
}

void Flames(Object& object) {
  Emit(object, {.perSecond = 28,
                .box = {0.9f, 0.1f, 0.6f},
                .coneAngle = 10,
                .speed = {0.7f, 1.3f},
                .lifetime = {0.6f},
                .size = {0.4f, 0.6f},
                .endSize = 0.3f,
                .color = {kYellow, kVermilion}});
}

void FallingPetals(const Site& site, float width) {
  Object& petals = site.Place("Petals", {0, 3.8f, 0});
  // The rate follows the width, not the area: a width of 10 gives 6 petals a second, about 33 in
  // the air at once.
  Emit(petals, {.perSecond = width * 0.6f,
                .box = {width, 1, width},
                .direction = Normalized({0.7f, -1, 0.2f}),
                .coneAngle = 25,
                .speed = {0.6f, 1},
                .lifetime = {5.5f},
                .size = {0.07f, 0.11f},
                .color = {kSakura, Lerp(kSakura, kPink, 0.5f)}});
  site.Whole().ornaments.push_back(petals);
}

void Carp(const Site& site, Color patches) {
  Object& fish = site.Place("Carp", kUp * 0.01f);
  const auto scales = Material::Make(Shader::kScenery, {}, CarpFlipBook(patches), Blend::kCutout);
  const Shape picture = Panel({0.4f, 0.8f}, kWhite).Turned(Vec3(90, 0, 0));
  fish.Add<MeshRenderer>(picture.ToMesh(), scales).castsShadow = false;
  auto& tail = fish.Add<anm_tex_01>();
  // The tiles must match the single row that CarpFlipBook draws. At 9 frames a second, 8 cells
  // make a beat of about 0.9 seconds.
  tail.uvAnimationTileX = kCarpCells;
  tail.uvAnimationTileY = 1;
  tail.framesPerSecond = 9;
  auto& swim = fish.Add<SimpleMover>();
  swim.curve = {{0, 0}, {0.15f, 1}, {0.85f, 1}, {1, 0}};
  swim.MoveTime = 7;
  swim.RandomFactorScale = 3;
  swim.speed = 0.005f;
  site.Whole().ornaments.push_back(fish);
}

void Splashes(const Site& site) {
  Object& splash = site.Place("Splash");
  // This doesn't go through Emit, which would make the burst loop, so it sets the draw distance
  // itself.
  splash
      .Add<ParticleSystem>(ParticleSettings{.burst = 18,
                                            .coneAngle = 28,
                                            .speed = {1.6f, 3},
                                            .gravity = 9,
                                            .lifetime = {0.6f},
                                            .size = {0.06f, 0.13f},
                                            .color = {kWhite}})
      .drawDistance = 30;
  splash.Add<ParticlePeriod>().PeriodTime = 14;
  site.Whole().ornaments.push_back(splash);
}

}  // namespace town
