/*
 * Builds small props out of primitive shapes, mostly joined into one shape in local space and then
 * handed to the site. Props that vary draw their colours from the site's dice. Birds take another
 * path: their shape is modelled off centre and given to an object that spins, so that they circle.
 * The hoarding prints one of the drawing functions, chosen by its enum value.
 */
#include "content/town/props/ornaments.h"

#include "content/town/props/motion.h"

namespace town {
namespace {

/// Its mouth is at the origin, and it streams towards +X.
Shape Carp(float length, Color color) {
  // Modelled one unit long, with the tail's tip at x = 1, so the scaling at the end turns `length`
  // into the carp's real length. The mouth stays at the origin, which scaling doesn't move.
  const Shape body = Loft({{{0, 0, 0}, {0.07f, 0.08f}, kWhite},
                           {{0.12f, 0, 0}, {0.08f, 0.12f}, color},
                           {{0.4f, -0.03f, 0.03f}, {0.08f, 0.12f}, Lerp(color, kWhite, 0.35f)},
                           {{0.8f, -0.12f, -0.02f}, {0.03f, 0.05f}, color}},
                          color, 6);
  const Shape tail =
      Polygon({{0.76f, -0.11f}, {1, 0}, {0.93f, -0.16f}, {0.97f, -0.31f}}, color).TwoSided();
  const Shape eye = Disc(0.04f, kWhite, 6).At({0.11f, 0.02f, -0.085f}) +
                    Disc(0.02f, kInk, 5).At({0.11f, 0.02f, -0.09f});
  return (body + tail + eye.MirroredZ()).Scaled(length);
}

// The object turns about its own origin, so the flock must already stand away from it: its
// distance there becomes the radius of the circle.
void Circling(const Site& site, const Shape& flock, float degreesPerSecond) {
  Object& birds = site.Prop("Birds", flock);
  Spin(birds, {0, degreesPerSecond, 0});
  site.Whole().ornaments.push_back(birds);
}

void DrawRamenAdvert(Drawing& d) {
  d.Fill(kYellow);
  d.Fill(Path::Circle({62, 66}, 56), kLamp);
  d.Fill(Path::Arc({62, 66}, 46, 0, 180).Close(), kRed);
  // As wide as the half disc beneath it, this ellipse covers the straight edge and reads as the
  // soup in the bowl.
  d.Fill(Path::Ellipse({62, 66}, {46, 13}), kGold);
  d.Fill(Path::Ellipse({46, 64}, {11, 6}), kWhite).Fill(Path::Ellipse({78, 66}, {13, 6}), kBrick);
  for (const float x : {44.0f, 62.0f, 80.0f})
    d.Stroke(Path::Curve({{x, 48}, {x - 5, 38}, {x + 4, 28}, {x, 18}}), kWhite, 4);
  // Centred on x = 186 and at most 124 wide, the words keep between 124 and 248, clear of the
  // lamp-coloured disc that ends at 118.
  d.Text("らーめん", {186, 44}, {.size = 32, .color = kRed, .bold = true, .maxLength = 124});
  d.Text("赤とんぼ すぐそこ", {186, 88},
         {.size = 16, .color = kInk, .bold = true, .maxLength = 124});
}

void DrawHotSpringAdvert(Drawing& d) {
  d.Fill(Paint::Linear({0, 0}, {0, 128}, {kSky, kWhite}));
  d.Fill(Path::Circle({34, 34}, 18), kVermilion);
  d.Fill(Path::Polygon({{-10, 128}, {62, 40}, {86, 40}, {170, 128}}), kBlue);
  // The snow shares the summit's edge, and its outer corners at y = 61 lie on the slopes. Move the
  // mountain's corners and these must move too.
  d.Fill(Path::Polygon({{62, 40}, {86, 40}, {106, 61}, {88, 55}, {76, 66}, {64, 55}, {45, 61}}),
         kWhite);
  d.Text("山の旅へ", {186, 42}, {.size = 30, .color = kNavy, .bold = true, .maxLength = 124});
  d.Text("まちなか鉄道", {198, 84}, {.size = 16, .color = kPine, .bold = true});
}

void DrawFestivalAdvert(Drawing& d) {
  d.Fill(Paint::Linear({0, 0}, {256, 128}, {kSakura, kPink}));
  // A fixed seed scatters the blossoms the same way on each drawing.
  RandomSource dice(11);
  for (int i = 0; i < 16; ++i) {
    // Braces make the two draws run left to right, x before y; as arguments in parentheses their
    // order would be left to the compiler.
    const Vec2 at{dice.Between(0.0f, 256.0f), dice.Between(0.0f, 128.0f)};
    d.Fill(Path::Star(at, 13, 8), kWhite.WithAlpha(0.6f)).Fill(Path::Circle(at, 3), kYellow);
  }
  d.Text("さくら祭り", {128, 52},
         {.size = 42, .color = kWine, .bold = true, .outline = 4, .outlineColor = kWhite});
  d.Text("みどり公園にて", {128, 100},
         {.size = 19, .color = kWhite, .bold = true, .outline = 3, .outlineColor = kWine});
}

}  // namespace

void CarpStreamers(const Site& site) {
  site.Add(Cylinder(0.05f, 9, kPaleWood, 5) + Sphere(0.14f, kGold, 6).At({0, 9.05f, 0}) +
           Carp(3, kCharcoal).At({0, 8.4f, 0}) + Carp(2.5f, kRed).Yawed(8).At({0, 7.3f, 0}) +
           Carp(2, kBlue).Yawed(-6).At({0, 6.35f, 0}));
  site.Post(0.06f, 9);
}

void Jizo(const Site& site) {
  site.Solid(Block({0.9f, 0.3f, 0.7f}, kStone));
  // All but the plinth is modelled from y = 0 and then lifted by the plinth's 0.3. The cap is 5 mm
  // larger than the head, so it covers it, and the roof's posts stand behind the figure to leave
  // its front open.
  site.Detail((Lathe({{0.17f, 0}, {0.19f, 0.3f}, {0.1f, 0.5f}}, kConcrete, 7) +
               Sphere(0.13f, kConcrete, 7).At({0, 0.58f, 0}) +
               Lathe({{0.21f, 0.26f}, {0.1f, 0.5f}}, kRed, 7).At({0, 0, -0.02f}) +
               Dome(0.135f, kRed, 7).At({0, 0.62f, 0}) +
               Block({0.05f, 1, 0.05f}, kWood).At({0.38f, 0, 0.25f}).MirroredX() +
               Extrude({{-0.55f, 0.95f}, {0, 1.25f}, {0.55f, 0.95f}, {0, 1.15f}}, 0.8f, kDarkWood))
                  .At({0, 0.3f, 0}));
}

void Cat(const Site& site) {
  RandomSource dice = site.Dice();
  const Color fur = Pick(dice, {kOrange, kWhite, kCharcoal});
  // One ear and one eye, mirrored below for the other side. The eye lies about 5 mm outside the
  // head's sphere, or the head would hide it.
  const Shape side = Cone(0.035f, 0, 0.07f, fur.Shaded(0.85f), 4).At({0.05f, 0.36f, -0.05f}) +
                     Disc(0.013f, kLime, 5).At({0.035f, 0.315f, -0.133f});
  // The tail ends at y = -0.2, below the seat, so the cat suits a wall or ledge with a drop behind
  // it.
  site.Detail(
      Lathe({{0.1f, 0}, {0.12f, 0.08f}, {0.06f, 0.27f}}, fur, 7) +
      Sphere(0.085f, fur, 7).At({0, 0.31f, -0.05f}) + side.MirroredX() +
      Tube({{0, 0.03f, 0.1f}, {0.05f, -0.02f, 0.18f}, {0.1f, -0.2f, 0.17f}}, 0.02f, fur, 4));
}

void WashingLine(const Site& site) {
  RandomSource dice = site.Dice();
  Shape line = Block({0.04f, 1.9f, 0.04f}, kSilver).At({1.3f, 0, 0}).MirroredX() +
               Box({2.9f, 0.03f, 0.03f}, kSky).At({0, 1.85f, 0});
  // The collar is at y = 0, so a shirt placed at the line's height hangs down from it. Each is
  // 0.66 wide and they are 0.8 apart, which leaves gaps of 0.14.
  const std::vector<Vec2> shirt = {{-0.18f, -0.6f},  {0.18f, -0.6f}, {0.18f, -0.2f},
                                   {0.33f, -0.22f},  {0.2f, 0},      {-0.2f, 0},
                                   {-0.33f, -0.22f}, {-0.18f, -0.2f}};
  for (const float x : {-0.8f, 0.0f, 0.8f})
    line +=
        Polygon(shirt, Pick(dice, {kWhite, kYellow, kSky, kSakura})).TwoSided().At({x, 1.84f, 0});
  site.Detail(line);
}

void CapsuleToys(const Site& site) {
  RandomSource dice = site.Dice();
  Shape machines;
  // The first position names its type because the loop deduces the list's element type from it;
  // bare braces alone would not compile.
  for (const Vec3 at :
       {Vec3(-0.22f, 0.1f, 0), {0.22f, 0.1f, 0}, {-0.22f, 0.72f, 0}, {0.22f, 0.72f, 0}}) {
    machines +=
        (Block({0.4f, 0.6f, 0.4f}, kWhite) +
         Panel({0.34f, 0.3f}, Pick(dice, {kPink, kSky, kYellow, kLime})).At({0, 0.42f, -0.205f}) +
         Disc(0.08f, kBlue, 7).At({0, 0.13f, -0.205f}))
            .At(at);
  }
  site.Solid(machines + Block({0.86f, 0.1f, 0.4f}, kSlate));
}

void MarketStand(const Site& site, const std::vector<Color>& goods) {
  constexpr float kPitch = 0.62f;
  // Three goods give a half width of 0.93 and boxes at x = -0.62, 0 and 0.62. With no goods the
  // stand has no width and gets no boxes.
  const float half = kPitch * goods.size() / 2;
  site.Solid(
      ExtrudeSide({{-0.35f, 0}, {-0.35f, 0.5f}, {0.35f, 0.8f}, {0.35f, 0}}, 2 * half, kPaleWood),
      kPlanks);
  float x = kPitch / 2 - half;
  for (const Color color : goods) {
    // The tilt and height follow the stand's top, which rises 0.3 over a depth of 0.7: about 23
    // degrees, with its middle at 0.65. Change that profile and these must change with it.
    site.Detail(
        (Block({0.56f, 0.08f, 0.66f}, kWood) +
         Dome(0.095f, color, 5).At({0, 0.08f, 0}).Row(3, {0.17f, 0, 0}).Row(3, {0, 0, 0.2f}))
            .Turned(Vec3(-23, 0, 0))
            .At({x, 0.65f, 0}));
    x += kPitch;
  }
}

void BottleCrates(const Site& site) {
  const Shape crate = Block({0.48f, 0.3f, 0.36f}, kYellow).DarkenedBelow(0.7f);
  site.Detail(crate.Repeated(3, {0.01f, 0.3f, 0}) +
                  crate.Painted(kRed).Repeated(2, {0, 0.3f, 0.02f}).At({0.54f, 0, 0}),
              kRibs);
}

void TrafficCone(const Site& site) {
  // The white band keeps 6 to 7 mm outside the cone, whose radius at y = 0.3 is about 0.089
  // against the band's 0.095, so it isn't buried.
  site.Detail(Block({0.36f, 0.03f, 0.36f}, kVermilion) +
              Lathe({{0.14f, 0}, {0.02f, 0.7f}, {0, 0.7f}}, kVermilion, 6) +
              Lathe({{0.095f, 0.3f}, {0.07f, 0.45f}}, kWhite, 6));
}

void Parasol(const Site& site, Color cloth) {
  site.Add(Cylinder(0.025f, 2.7f, kPaleWood, 4) +
           Cone(1.4f, 0, 0.45f, cloth, 10).Faceted().At({0, 2.3f, 0}));
  site.Shade(Arc({}, 0.9f, 0, 320, 8), 0.5f);
}

void Manhole(const Site& site) {
  // Built upright, with each layer 3 mm nearer to -Z, then turned flat so that -Z becomes up. The
  // petals go round the Z axis before that turn.
  const Shape petal =
      Polygon({{0, 0}, {0.09f, 0.16f}, {0, 0.27f}, {-0.09f, 0.16f}}, Lerp(kSakura, kStone, 0.4f));
  site.Detail((Disc(0.42f, kStone) + Disc(0.35f, kSlate).At({0, 0, -0.003f}) +
               petal.Around(5, kForward).At({0, 0, -0.006f}))
                  .Turned(Vec3(90, 0, 0)));
}

void Wildflowers(const Site& site, float radius) {
  RandomSource dice = site.Dice();
  const Shape blades = Polygon({{-0.08f, 0},
                                {0.08f, 0},
                                {0.15f, 0.2f},
                                {0.04f, 0.08f},
                                {0, 0.27f},
                                {-0.04f, 0.08f},
                                {-0.14f, 0.19f}},
                               kLeaf)
                           .TwoSided();
  Shape meadow;
  for (int i = 0; i < 14; ++i) {
    // Steps of 137.5 degrees, the golden angle, keep the tufts from lining up in spokes.
    const Quat turn = Euler(0, 137.5f * i, 0);
    const Vec3 at = turn * kRight * (radius * dice.Between(0.15f, 1.0f)) + kDown * 0.03f;
    // Tufts are sunk 3 cm to root them in the lawn. The daisy's head sits 0.27 above the same
    // point, level with the tip of the tallest blade.
    meadow.Append(blades, Compose(at, turn));
    meadow.Append(Disc(0.05f, Pick(dice, {kWhite, kYellow, kLavender}), 5),
                  Compose(at + kUp * 0.27f, Euler(70, 50.0f * i, 0)));
  }
  // Once all is appended, every normal is turned up, so blades catch the light as level ground
  // does, whichever way they face.
  for (Vertex& vertex : meadow.vertices) vertex.normal = kUp;
  site.Detail(meadow);
}

void Ducks(const Site& site, float radius) {
  const auto duck = [](Color feathers) {
    return Sphere(0.15f, feathers, 7).Scaled({1, 0.8f, 1.5f}).At({0, 0.04f, 0}) +
           Sphere(0.085f, feathers, 6).At({0, 0.22f, 0.15f}) +
           Box({0.07f, 0.025f, 0.09f}, kOrange).At({0, 0.2f, 0.25f});
  };
  // Ducks face +Z, which at x = -radius is the way that a positive spin carries them. Each
  // duckling trails by another 0.5 m of arc: at a radius of 2 the first is about 14 degrees
  // behind. The radius must be above zero, since the spacing divides by it.
  Shape family = duck(kWhite).At({-radius, 0, 0});
  for (int i = 1; i <= 3; ++i)
    family += duck(kYellow).Scaled(0.55f).At({-radius, 0, 0}).Yawed(-Degrees(0.5f * i / radius));
  Circling(site, family, 5);
}

void Gulls(const Site& site, float radius) {
  Shape wing;
  wing.AddFace({{0, 0, 0.15f}, {0.35f, 0.16f, 0.12f}, {0.35f, 0.16f, -0.08f}, {0, 0, -0.12f}},
               kWhite);
  wing.AddFace({{0.35f, 0.16f, 0.12f}, {0.8f, 0.05f, -0.1f}, {0.35f, 0.16f, -0.08f}}, kSilver);
  // The roll comes before the move out to the circle, so each gull banks about its own body, inner
  // wing down.
  const Shape gull = (wing.TwoSided().MirroredX() + Sphere(0.08f, kWhite, 5).Scaled({1, 1, 3.4f}))
                         .Turned(Vec3(0, 0, -18));
  // A radius of 6 gives circles of 6, 8 and 4. At a radius of 2 the third gull would only turn on
  // the spot.
  Circling(site,
           gull.At({-radius, 0, 0}) + gull.At({-radius - 2, 1.5f, 0}).Yawed(70) +
               gull.At({2 - radius, -1, 0}).Yawed(200),
           24);
}

void Hoarding(const Site& wall, Advert advert, float width) {
  // Entries stand in the order of the Advert values, which index them unchecked; a new advert
  // needs its drawing at the matching place.
  constexpr void (*kArt[])(Drawing&) = {DrawRamenAdvert, DrawHotSpringAdvert, DrawFestivalAdvert};
  const int index = static_cast<int>(advert);
  const Vec2 size(width, width / 2);
  // The box runs from 0.1 inside the wall to 0.2 in front of it, with a 0.1 border round the
  // picture. The print sits 1.5 cm before its face, so that the box doesn't cover it.
  wall.Add(Box({size + 0.2f, 0.3f}, kWhite).At({0, 0, -0.05f}));
  wall.Add(wall.Print(Picture{"advert " + std::to_string(index), {256, 128}, kArt[index]}, size)
               .Glowing(0.8f)
               .At({0, 0, -0.215f}),
           kPrinted);
}

}  // namespace town
