/*
 * Models a small dressing room out of simple shapes and lights it for the avatar preview. Separate
 * functions return the pieces, each around its own origin; these are then moved into place, summed
 * into one shape and turned into a single mesh. The whole room is lowered at the end, so the
 * pieces can be modelled with their floor at height 0. The lighting is shared state that outlives
 * a scene, so it is set here value by value.
 */
#include "content/editor/fitting_room.h"

#include "content/modelling/primitives.h"
#include "content/palette.h"
#include "content/sky/skies.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"

using namespace palette;
using namespace shape;

namespace {

// The podium is 0.08 high and the finished room is moved by -0.08, which brings its top to 0,
// where the figure stands.
constexpr float kFloor = -0.08f;  // the podium's top is at 0
constexpr float kWall = -1.9f;

// Two rows of planks, 0.49 wide and one unit apart, are offset by half a unit. They alternate in
// tone and leave gaps of 0.01, through which the darker floor 0.004 below shows as seams.
Shape Shell() {
  constexpr float kWidth = 24, kHeight = 6;
  Shape shell = Tile({kWidth, 14}, kWood).At({0, -0.004f, 4});
  shell += Tile({0.49f, 14}, kPaleWood).Row(24, {1, 0, 0}).At({0, 0, 4});
  shell += Tile({0.49f, 14}, kPaleWood.Shaded(0.96f)).Row(24, {1, 0, 0}).At({0.5f, 0, 4});
  shell += Block({kWidth, kHeight, 0.1f}, kCream).At({0, 0, kWall - 0.05f});
  shell += Block({0.2f, kHeight, 0.01f}, kSakura).Row(60, {0.4f, 0, 0}).At({0, 0, kWall});
  shell += Block({kWidth, 0.8f, 0.06f}, kWhite).DarkenedBelow(0.88f).At({0, 0, kWall});
  shell += Block({0.44f, 0.5f, 0.08f}, kWhite.Shaded(0.93f), 0.01f)
               .Row(40, {0.6f, 0, 0})
               .At({0, 0.16f, kWall});
  return shell + Block({kWidth, 0.05f, 0.12f}, kWhite, 0.01f).At({0, 0.8f, kWall});
}

// The shadow disc is 0.082 high and the podium 0.08, so the disc stands 0.002 proud and does not
// flicker against the surface.
Shape Podium() {
  const Shape shadow = Cylinder(0.27f, 0.002f - kFloor, kLavender, 24).Scaled({1, 1, 0.9f});
  return shadow + Cylinder(1.05f, 0.01f, kMint, 40) + Cylinder(0.62f, 0.06f, kPink, 40) +
         Cylinder(0.57f, -kFloor, kWhite, 40);
}

/// An arch with a curtain, which sets the figure off.
Shape Alcove() {
  // The arc ends on the left, so the left foot follows before the right one; the other way round
  // the outline would cross itself.
  const auto arch = [](float radius) {
    std::vector<Vec2> outline = Arc({0, 1.55f}, radius, 0, 180, 16);
    outline.insert(outline.end(), {{-radius, 0}, {radius, 0}});
    return outline;
  };
  Shape alcove = Extrude(arch(0.8f), 0.2f, kWhite, 0.02f) +
                 Extrude(arch(0.7f), 0.22f, Lerp(kTeal, kMint, 0.55f)).DarkenedBelow(0.85f);
  // Folds of the curtain, cut to the inner arch: 0.49 is its radius 0.7 squared. The middle fold
  // is 1.5 + 0.7 = 2.2 high, 0.05 below the top of the arch. The outermost lie at 0.54; beyond 0.7
  // the root would have no real value.
  for (int i = -3; i <= 3; ++i) {
    const float x = i * 0.18f;
    alcove += Block({0.025f, 1.5f + std::sqrt(0.49f - x * x), 0.23f}, Lerp(kTeal, kMint, 0.35f))
                  .At({x, 0, 0});
  }
  for (const Vec2& at : Arc({0, 1.55f}, 0.75f, 0, 180, 8)) {
    alcove += shape::Sphere(0.032f, kYellow, 8).At({at, 0.11f});
  }
  return alcove;
}

Shape ClothesRail() {
  Shape rail = Tube(Curve({{-0.5f, 0, 0},
                           {-0.5f, 1.4f, 0},
                           {-0.42f, 1.5f, 0},
                           {0.42f, 1.5f, 0},
                           {0.5f, 1.4f, 0},
                           {0.5f, 0, 0}},
                          1),
                    0.016f, kGold);
  rail += Block({0.05f, 0.03f, 0.4f}, kGold).Row(2, {1, 0, 0});
  // Five shirts at steps of 0.17 run from -0.34 to 0.34, centred on the rail. A hook adds 0.09 to
  // the 1.42 they hang at, which just reaches the bar at 1.5.
  float x = -0.34f;
  for (const Color color : {kSky, kYellow, kRed, kLavender, kGreen}) {
    const Shape shirt = Extrude({{-0.05f, 0},
                                 {-0.27f, -0.1f},
                                 {-0.22f, -0.24f},
                                 {-0.16f, -0.2f},
                                 {-0.18f, -0.66f},
                                 {0.18f, -0.66f},
                                 {0.16f, -0.2f},
                                 {0.22f, -0.24f},
                                 {0.27f, -0.1f},
                                 {0.05f, 0}},
                                0.04f, color, 0.012f);
    rail += (shirt + Rod({}, {0, 0.09f, 0}, 0.006f, kSilver)).Yawed(50).At({x, 1.42f, 0});
    x += 0.17f;
  }
  return rail;
}

Shape PottedPlant() {
  Shape plant = Cone(0.13f, 0.18f, 0.34f, kBrick, 14) + Rod({}, {0, 0.9f, 0}, 0.018f, kDarkWood);
  // Leaves climb from 0.45 to about 0.9, the end of the stem, and tilt more steeply as they go. A
  // turn of 137.5 degrees, the golden angle, keeps them from lining up. Moving a leaf by its half
  // length before turning it makes it pivot at its tip, on the stem.
  for (int i = 0; i < 14; ++i) {
    plant += shape::Sphere(1, i % 2 ? kLeaf : kGreen, 6)
                 .Scaled({0.07f, 0.012f, 0.17f})
                 .At({0, 0, 0.17f})
                 .Turned(Vec3(-15.0f - 3.5f * i, 137.5f * i, 0))
                 .At({0, 0.45f + 0.035f * i, 0});
  }
  return plant;
}

Shape HatShelf() {
  const Shape hat = Cylinder(0.17f, 0.012f, kSand, 14) + Dome(0.1f, kSand, 12) +
                    Cylinder(0.102f, 0.035f, kRed, 12);
  // The pink box starts at the same base as the wider blue one, so only its upper 0.1 shows, as if
  // stacked.
  const Shape boxes = Cylinder(0.13f, 0.13f, kSky, 14) + Cylinder(0.1f, 0.23f, kPink, 14);
  return Block({0.8f, 0.035f, 0.3f}, kWood, 0.008f) + hat.At({-0.18f, 0.035f, 0}) +
         boxes.At({0.2f, 0.035f, 0});
}

}  // namespace

void BuildFittingRoom() {
  const Shape room =
      Shell() + Podium() + Alcove().At({0, 0, kWall}) + ClothesRail().At({1.4f, 0, kWall + 0.45f}) +
      PottedPlant().At({-1.08f, 0, kWall + 0.5f}) + HatShelf().At({-1.35f, 1.45f, kWall + 0.15f});
  Object::Create("FittingRoom")
      .Add<MeshRenderer>(room.At(kUp * kFloor).ToMesh(), Material::Make(Shader::kScenery))
      .castsShadow = false;

  Object& sun = Object::Create("Sun");
  sun.SetEulerAngles({35, 205, 0});
  sun.Add<Light>();
  // Whatever the weather was in town.
  Lighting::sky = SkyOf(SkyKind::kNoon);
  Lighting::fog = false;
  Lighting::ambientIntensity = 1;
  Lighting::nightfall = 0;
  Lighting::flash = 0;
}
