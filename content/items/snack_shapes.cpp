/*
 * Builds food models from coloured primitives and lists them in a table. The functions add up
 * parts placed by hand, with y = 0 as the ground and the front towards -Z. Labels and bands are
 * slightly larger than what they wrap, so that the surfaces do not fight for the same depth.
 * Transformations apply in the order written: turning before At spins a part in place, turning
 * after it swings the part around the origin.
 */
#include "content/items/item_shapes.h"
#include "content/modelling/primitives.h"
#include "content/palette.h"

namespace {

using namespace palette;
using namespace shape;

constexpr Color kCrust = Color::Hex(0xDE9E55);
constexpr Color kSeaweed = Color::Hex(0x263B35);

/// A round mark that stands just proud of a container's front and back.
Shape Badge(float radius, Color color, float height, float depth) {
  // depth is the container's half depth at that height: 0.026 puts the front disc at z = -0.027,
  // and MirroredZ adds the one behind.
  return Disc(radius, color, 10).At({0, height, -depth - 0.001f}).MirroredZ();
}

Shape Onigiri() {
  const Shape rice = Extrude({{-0.04f, 0},
                              {0.04f, 0},
                              {0.052f, 0.02f},
                              {0.014f, 0.088f},
                              {-0.014f, 0.088f},
                              {-0.052f, 0.02f}},
                             0.04f, kWhite, 0.008f);
  return rice + Block({0.042f, 0.042f, 0.043f}, kSeaweed).At({0, -0.001f, 0});
}

Shape Sandwich() {
  const auto slice = [](float z, float depth, float size, Color color) {
    return Extrude({{-size, 0}, {size, 0}, {0, size * 1.25f}}, depth, color).At({0, 0, z});
  };
  // The layers touch without overlapping: grass spans z -0.013 to -0.005, pink -0.005 to 0.005 and
  // yellow 0.005 to 0.013, where the mirrored bread begins. Changing one depth means moving its
  // neighbours. The fillings are larger than the bread, so their edges show.
  return slice(0.02f, 0.014f, 0.068f, kCream).MirroredZ() + slice(-0.009f, 0.008f, 0.074f, kGrass) +
         slice(0, 0.01f, 0.071f, kPink) + slice(0.009f, 0.008f, 0.071f, kYellow);
}

Shape SakeBento() {
  return Block({0.17f, 0.035f, 0.115f}, kWine, 0.005f) +
         Block({0.08f, 0.042f, 0.1f}, kWhite, 0.008f).At({-0.038f, 0, 0}) +
         Sphere(0.011f, kRed, 6).At({-0.038f, 0.042f, 0}) +
         Block({0.066f, 0.016f, 0.04f}, kVermilion, 0.005f)
             .Yawed(12)
             .At({0.042f, 0.032f, -0.024f}) +
         Block({0.016f, 0.016f, 0.034f}, kYellow)
             .Row(2, {0.019f, 0, 0})
             .At({0.028f, 0.032f, 0.028f}) +
         Sphere(0.015f, kLeaf, 6).At({0.064f, 0.038f, 0.028f});
}

Shape CupNoodle() {
  // At height 0.033 the cup's radius is 0.034 + 0.14 * 0.033 = 0.0386, and the band begins at
  // 0.0395. With so thin a gap both need the same 12 sides, or the cup's corners would poke
  // through the band's flats.
  return Cone(0.034f, 0.048f, 0.1f, kYellow, 12) +
         Cone(0.0395f, 0.0455f, 0.04f, kGreen, 12).At({0, 0.033f, 0}) +
         Cylinder(0.051f, 0.004f, kWhite, 12).At({0, 0.1f, 0}) +
         Cylinder(0.03f, 0.002f, kOrange).At({0, 0.104f, 0});
}

Shape PotatoChips() {
  // A ring without a colour keeps the one before it, so the middle of the bag is teal and the last
  // ring white.
  const Shape bag = Loft({{{0, 0, 0}, {0.066f, 0.003f}, kWhite, 0.8f},
                          {{0, 0.014f, 0}, {0.064f, 0.005f}, kTeal, 0.8f},
                          {{0, 0.055f, 0}, {0.06f, 0.026f}, {}, 0.6f},
                          {{0, 0.125f, 0}, {0.06f, 0.026f}, {}, 0.6f},
                          {{0, 0.166f, 0}, {0.064f, 0.005f}, kWhite, 0.8f},
                          {{0, 0.18f, 0}, {0.066f, 0.003f}, {}, 0.8f}},
                         kWhite, 12);
  return bag + Badge(0.032f, kYellow, 0.09f, 0.026f) + Badge(0.018f, kGold, 0.086f, 0.027f);
}

// The filling starts at 0.034, on top of the dark disc. The upper bun starts at 0.042 and is open
// below, so a filling less than 0.008 high would leave a gap; both callers include a disc of
// 0.009.
Shape Burger(const Shape& filling) {
  const Shape seeds = Box({0.007f, 0.003f, 0.004f}, kCream).At({0.024f, 0.077f, 0}).Around(6);
  return Lathe({{0, 0}, {0.045f, 0}, {0.053f, 0.008f}, {0.052f, 0.018f}, {0, 0.018f}}, kCrust) +
         Cylinder(0.055f, 0.016f, kDarkWood, 12).At({0, 0.018f, 0}) + filling.At({0, 0.034f, 0}) +
         Dome(0.055f, kCrust, 12).Scaled({1, 0.7f, 1}).At({0, 0.042f, 0}) + seeds;
}

Shape CheeseBurger() {
  return Burger(Block({0.1f, 0.004f, 0.1f}, kYellow) + Cylinder(0.05f, 0.009f, kRed));
}

Shape TeriyakiBurger() {
  const Shape lettuce = Sphere(0.024f, kGrass, 6).Scaled({1, 0.3f, 1}).At({0.04f, 0.004f, 0});
  return Burger(lettuce.Around(7) + Cylinder(0.05f, 0.009f, kWhite));
}

Shape Fries() {
  Shape fries = Block({0.06f, 0.07f, 0.03f}, kLeaf).Tapered({1.35f, 1.3f}) +
                Badge(0.014f, kWhite, 0.036f, 0.019f);
  // Six columns of two, one behind the other. x runs from -2.5 to 2.5, so the outermost lean 10
  // degrees outwards, turned about their own foot before they are moved. i * 5 % 4 cycles through
  // 0, 1, 2, 3 and varies the lengths.
  for (int i = 0; i < 12; ++i) {
    const int column = i / 2;
    const float x = static_cast<float>(column) - 2.5f;
    fries += Block({0.009f, 0.075f + 0.009f * (i * 5 % 4), 0.009f}, i % 3 ? kYellow : kGold)
                 .Turned({0, 0, -x * 4})
                 .At({x * 0.009f, 0.025f, i % 2 ? 0.007f : -0.007f});
  }
  return fries;
}

// A wedge with its tip at x = -0.055. The outline's y becomes z, and layers stack without gaps
// when one's `to` is the next one's `from`.
Shape CakeLayer(float from, float to, Color color) {
  return ExtrudeUp({{-0.055f, 0}, {0.04f, -0.036f}, {0.048f, 0}, {0.04f, 0.036f}}, to - from, color)
      .At({0, from, 0});
}

Shape StrawberryCake() {
  const Shape berry = Lathe({{0, 0}, {0.013f, 0.003f}, {0.014f, 0.012f}, {0, 0.03f}}, kRed, 8);
  return CakeLayer(0, 0.018f, kYellow) + CakeLayer(0.018f, 0.028f, kPink) +
         CakeLayer(0.028f, 0.046f, kYellow) + CakeLayer(0.046f, 0.056f, kWhite) +
         berry.At({0.012f, 0.056f, 0}) +
         Sphere(0.009f, kWhite, 6).Row(3, {0, 0, 0.021f}).At({0.034f, 0.058f, 0});
}

Shape CheeseCake() {
  return CakeLayer(0, 0.01f, kWood) + CakeLayer(0.01f, 0.042f, kLamp) +
         CakeLayer(0.042f, 0.047f, kCrust) +
         Sphere(0.008f, kPurple, 6).At({0.009f, 0, 0}).Around(3).At({0.018f, 0.053f, 0});
}

Shape Donut() {
  const Shape sprinkle = Box({0.011f, 0.004f, 0.004f}, kWhite).Yawed(40).At({0.036f, 0.041f, 0});
  // The icing is a thinner ring raised by 0.006, so it comes out of the dough above a height of
  // about 0.025. Five sprinkles are 72 degrees apart, and turning the second set by 36 puts it
  // between them.
  return Torus(0.035f, 0.019f, kCrust).At({0, 0.019f, 0}) +
         Torus(0.035f, 0.018f, kPink).At({0, 0.025f, 0}) + sprinkle.Around(5) +
         sprinkle.Painted(kSky).Yawed(36).Around(5);
}

Shape Coffee() {
  return Cone(0.028f, 0.039f, 0.105f, kWhite, 12) +
         Cone(0.0325f, 0.0375f, 0.042f, kWood, 12).At({0, 0.032f, 0}) +
         Lathe({{0.042f, 0.102f}, {0.042f, 0.11f}, {0.034f, 0.11f}, {0.032f, 0.119f}, {0, 0.119f}},
               kDarkWood);
}

Shape Croissant() {
  Shape roll;
  // Seven balls on an arc reaching 78 degrees to either side, shrinking from 0.027 to 0.0114.
  // Raising a ball by its own girth rests it on the ground, and At has to come before Yawed to
  // spread them out. i % 2 is -1 for negative odd i, which still counts as true.
  for (int i = -3; i <= 3; ++i) {
    const float girth = 0.027f - 0.0052f * std::abs(i);
    roll += Sphere(girth, i % 2 ? kCrust.Shaded(0.88f) : kCrust, 8)
                .At({0, girth, 0.052f})
                .Yawed(26.0f * i);
  }
  return roll.At({0, 0, -0.03f});
}

// With a height of 0.115 the band runs from 0.038 to 0.0725. It is the widest part, so a mark on
// the front has to clear its radius of 0.033.
Shape Can(Color body, Color band, float height) {
  return Lathe({{0, 0},
                {0.027f, 0},
                {0.031f, 0.006f},
                {0.031f, height - 0.01f},
                {0.026f, height},
                {0, height}},
               kSilver) +
         Cylinder(0.032f, height - 0.02f, body, 12).At({0, 0.008f, 0}) +
         Cylinder(0.033f, height * 0.3f, band, 12).At({0, height * 0.33f, 0});
}

Shape Beer() { return Can(kGold, kWhite, 0.115f) + Badge(0.012f, kGreen, 0.055f, 0.033f); }

Shape Cola() {
  // The profile stops at the neck and leaves the bottle open; the cap covers the hole.
  return Lathe({{0, 0},
                {0.028f, 0},
                {0.03f, 0.01f},
                {0.03f, 0.105f},
                {0.012f, 0.15f},
                {0.012f, 0.16f}},
               kDarkWood.Shaded(0.6f)) +
         Cylinder(0.031f, 0.05f, kOrange, 12).At({0, 0.045f, 0}) +
         Badge(0.015f, kWhite, 0.07f, 0.031f) +
         Cylinder(0.014f, 0.015f, kOrange).At({0, 0.158f, 0});
}

Shape Milk() {
  return Block({0.056f, 0.1f, 0.056f}, kWhite) + Block({0.057f, 0.035f, 0.057f}, kSky) +
         ExtrudeSide({{-0.028f, 0.1f},
                      {0.028f, 0.1f},
                      {0.002f, 0.122f},
                      {0.002f, 0.134f},
                      {-0.002f, 0.134f},
                      {-0.002f, 0.122f}},
                     0.056f, kBlue) +
         Badge(0.016f, kRed, 0.067f, 0.028f);
}

Shape Taco() {
  // The lower half of a circle that touches y = 0, with its straight edge on top. Tilting by 17
  // degrees moves that edge back by about 0.019, and the mirrored copy completes a V that is open
  // at the top.
  std::vector<Vec2> halfMoon = Arc({0, 0.066f}, 0.066f, 0, -180, 8);
  const Shape shell = Extrude(halfMoon, 0.005f, kGold).Turned({17, 0, 0}).At({0, 0, 0.003f});
  const auto topping = [](Color color, int count, float radius, float height) {
    return Sphere(radius, color, 6).Row(count, {0.026f, 0, 0}).At({0, height, 0});
  };
  return shell.MirroredZ() + topping(kDarkWood, 4, 0.015f, 0.048f) +
         topping(kGrass, 5, 0.014f, 0.064f) + topping(kRed, 4, 0.009f, 0.076f);
}

Shape ProteinGold() {
  const Shape dumbbell = Box({0.03f, 0.005f, 0.002f}, kGold) +
                         Box({0.008f, 0.022f, 0.002f}, kGold).At({0.016f, 0, 0}).MirroredX();
  return Cylinder(0.046f, 0.11f, kGold, 12) +
         Cylinder(0.047f, 0.055f, kInk, 12).At({0, 0.025f, 0}) +
         Cylinder(0.04f, 0.022f, kInk, 12).At({0, 0.11f, 0}) +
         dumbbell.At({0, 0.052f, -0.048f}).MirroredZ();
}

Shape SpeedMonster() {
  const Shape bolt = Polygon({{0.008f, 0.03f},
                              {-0.013f, -0.004f},
                              {-0.002f, -0.004f},
                              {-0.008f, -0.03f},
                              {0.013f, 0.006f},
                              {0.002f, 0.006f}},
                             kYellow);
  return Can(kPurple, kSky, 0.15f) + bolt.At({0, 0.073f, -0.034f}).MirroredZ();
}

Shape StrongDouble() {
  // The vial's narrow end is open, and the gold stopper overlaps it by 0.002 to close it.
  const Shape vial = Lathe({{0, 0}, {0.02f, 0}, {0.02f, 0.07f}, {0.01f, 0.088f}}, kRust) +
                     Cylinder(0.012f, 0.016f, kGold).At({0, 0.086f, 0});
  return vial.At({0.021f, 0, 0}).MirroredX() +
         Block({0.088f, 0.042f, 0.044f}, kRed, 0.006f).At({0, 0.014f, 0}) +
         Box({0.006f, 0.026f, 0.046f}, kWhite).Row(2, {0.014f, 0, 0}).At({0, 0.035f, 0});
}

}  // namespace

std::span<const FoodModel> SnackModels() {
  // Static, so the returned span stays valid. The entries hold functions and no shape is built
  // here. A name may differ from its function's, as Poteto does from Fries.
  static constexpr FoodModel kModels[] = {
      {"Onigiri", Onigiri, 20},
      {"Sandwich", Sandwich, 35},
      {"SakeBento", SakeBento, 60, true},
      {"CupNoodle", CupNoodle, 25},
      {"PotatoChips", PotatoChips, 20},
      {"CheeseBurger", CheeseBurger, 40},
      {"TeriyakiBurger", TeriyakiBurger, 40},
      {"Poteto", Fries, 20},
      {"StrawberryCake", StrawberryCake, 45},
      {"CheeseCake", CheeseCake, 45},
      {"Donut", Donut, 25},
      {"Coffee", Coffee, 25},
      {"Croissant", Croissant, 25},
      {"CanOfBeer", Beer, 25},
      {"Cola", Cola, 20},
      {"Taco", Taco, 35},
      {"Milk", Milk, 45},
      {"ProteinGold", ProteinGold, 0},
      {"SpeedMonster", SpeedMonster, 0},
      {"StrongDouble", StrongDouble, 0},
  };
  return kModels;
}
