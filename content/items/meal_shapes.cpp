/*
 * Models the meals, the plate and the sushi, and lists the meals in a table with what each
 * restores. Bowl, Plate, OnTray, MisoSoup and Garnish are the shared parts from which the dishes
 * are put together. Contents are modelled around y = 0 and then lifted to the surface they rest
 * on, so a change to the height of a bowl, plate or tray means changing those offsets too.
 * MealModels hands the table to the code that registers items, while SushiDish is called with a
 * kind.
 */
#include "content/items/item_shapes.h"
#include "content/modelling/primitives.h"
#include "content/palette.h"

namespace {

using namespace palette;
using namespace shape;
using goods::Plate;

constexpr Color kSeaweed = Color::Hex(0x263B35);
constexpr Color kRoast = Color::Hex(0xB96A3C);

/// Filled nearly to the brim.
Shape Bowl(float radius, float height, Color outside, Color filling) {
  // The outer wall, the white inner wall and the filling are separate surfaces. The filling lies
  // at 0.82 of the height, where the inner wall has narrowed to about 0.866 of the radius. At 0.87
  // it just cuts into the wall and leaves no gap.
  return Lathe({{0, 0}, {radius * 0.45f, 0}, {radius * 0.8f, height * 0.45f}, {radius, height}},
               outside, 14) +
         Lathe({{radius, height}, {radius * 0.92f, height}, {radius * 0.86f, height * 0.8f}},
               kWhite, 14) +
         Lathe({{radius * 0.87f, height * 0.82f}, {0, height * 0.82f}}, filling, 14);
}

Shape OnTray(const Shape& dishes) {
  const Shape chopsticks = Box({0.19f, 0.005f, 0.005f}, kPaleWood).Row(2, {0, 0, 0.01f});
  // Dishes are modelled from height 0 and raised here by the tray's 0.012, so callers leave the
  // tray out of their offsets.
  return Block({0.32f, 0.012f, 0.22f}, kWine, 0.004f) + dishes.At({0, 0.012f, 0}) +
         chopsticks.At({0, 0.016f, -0.092f});
}

Shape MisoSoup() {
  return Bowl(0.045f, 0.045f, kInk, kWood) +
         Box(Vec3(0.011f), kWhite).At({0.014f, 0.036f, 0}).Around(3);
}

Shape CoffeeSet() {
  const Shape cup = Plate(0.06f, kWhite) +
                    Bowl(0.042f, 0.06f, kWhite, kDarkWood).At({0, 0.006f, 0}) +
                    Torus(0.014f, 0.004f, kWhite, 8, 4).Turned({90, 0, 0}).At({0.046f, 0.042f, 0});
  // Repeated counts from the first pancake. The third starts at 0.03 and ends at 0.043, shifted by
  // 0.004 in X, which is where the topping is put.
  const Shape pancakes = Cylinder(0.055f, 0.013f, kGold, 12).Repeated(3, {0.002f, 0.015f, 0}) +
                         Cylinder(0.036f, 0.002f, kRust).At({0.004f, 0.043f, 0}) +
                         Block({0.02f, 0.012f, 0.02f}, kLamp).At({0.004f, 0.044f, 0});
  return cup.At({0.09f, 0, 0.02f}) +
         (Plate(0.085f, kMint) + pancakes.At({0, 0.008f, 0})).At({-0.06f, 0, 0});
}

Shape OctopusBalls() {
  const Shape ball = Sphere(0.022f, kGold, 8) +
                     Dome(0.02f, kDarkWood, 8).Scaled({1, 0.75f, 1}).At({0, 0.009f, 0}) +
                     Box({0.022f, 0.003f, 0.004f}, kLamp).Yawed(30).At({0, 0.024f, 0}) +
                     Box({0.005f, 0.003f, 0.005f}, kLeaf).At({0.002f, 0.023f, 0.009f});
  // A ball of radius 0.022 centred at 0.034 reaches down to 0.012, so it sits 0.01 deep in the
  // 0.022 high tray. The stick starts inside one of the balls.
  return Block({0.14f, 0.022f, 0.085f}, kPaleWood).Tapered({1.25f, 1.2f}) +
         ball.Row(3, {0.046f, 0, 0}).Row(2, {0, 0, 0.044f}).At({0, 0.034f, 0}) +
         Rod({0.046f, 0.04f, 0.02f}, {0.06f, 0.1f, 0.03f}, 0.002f, kCream, 4);
}

Shape Ramen() {
  // The yolk is 2 mm taller than the white, or it would be hidden inside it.
  const Shape egg = Cylinder(0.02f, 0.006f, kWhite) + Cylinder(0.011f, 0.008f, kOrange);
  const Shape fishCake =
      Cylinder(0.015f, 0.008f, kWhite) + Torus(0.007f, 0.002f, kPink, 8, 4).At({0, 0.008f, 0});
  const Shape toppings =
      Torus(0.022f, 0.005f, kYellow, 10, 4).At({0.025f, 0, 0}).Around(5) +
      Cylinder(0.026f, 0.009f, kBrick)
          .Repeated(2, {0.012f, 0.002f, -0.02f})
          .At({-0.05f, 0, 0.005f}) +
      egg.At({0.05f, 0.002f, -0.025f}) + fishCake.At({0.01f, 0.002f, -0.045f}) +
      Box({0.008f, 0.006f, 0.008f}, kLeaf).At({0.011f, 0.009f, 0}).Around(4) +
      Box({0.05f, 0.055f, 0.002f}, kSeaweed).Turned({25, 0, 0}).At({0.01f, 0.02f, 0.078f});
  // The filling of a bowl 0.08 high lies at 0.0656, so toppings lifted to 0.066 rest on the soup.
  return Bowl(0.105f, 0.08f, kRed, kWood) + toppings.At({0, 0.066f, 0});
}

Shape TempuraMeal() {
  const Shape prawn =
      Capsule({0, 0.018f, -0.035f}, {0, 0.04f, 0.03f}, 0.014f, kYellow) +
      Cone(0.004f, 0.013f, 0.028f, kVermilion, 5).Turned({55, 0, 0}).At({0, 0.043f, 0.04f});
  // The squashed dome is 0.024 high and starts at 0.038, just above the filling, so the rice heaps
  // up to 0.062, over the rim at 0.045.
  const Shape rice = Bowl(0.048f, 0.045f, kSky, kWhite) +
                     Dome(0.04f, kWhite).Scaled({1, 0.6f, 1}).At({0, 0.038f, 0});
  const Shape platter = Plate(0.085f, kCream) + prawn.Row(2, {0.032f, 0, 0}) +
                        Sphere(0.02f, kLeaf, 6).Scaled({0.7f, 0.6f, 1.6f}).At({0.048f, 0.018f, 0});
  return OnTray(platter.At({0.06f, 0, 0.012f}) + rice.At({-0.095f, 0, -0.032f}) +
                MisoSoup().At({-0.085f, 0, 0.06f}));
}

Shape RiceBallMeal() {
  // Takes whichever snack comes first in its table, so reordering the snacks changes this meal.
  const Shape riceBall = SnackModels().front().shape().Scaled(0.85f).Yawed(25);
  const Shape pickles = Cylinder(0.016f, 0.006f, kYellow).Repeated(2, {0.012f, 0.004f, 0});
  return OnTray(Block({0.19f, 0.006f, 0.12f}, kLeaf).At({0.05f, 0, 0.015f}) +
                riceBall.Row(2, {0.075f, 0, 0}).At({0.05f, 0.006f, 0.025f}) +
                pickles.At({0.1f, 0.006f, -0.028f}) + MisoSoup().At({-0.1f, 0, 0.01f}));
}

Shape HotPot() {
  const Shape mushroom = Dome(0.022f, kDarkWood, 8).Scaled({1, 0.6f, 1});
  const Shape leek =
      Rod({0, 0, -0.022f}, {0, 0.008f, 0.022f}, 0.008f, kLime).Row(3, {0.016f, 0, 0});
  const Shape inside =
      Block({0.03f, 0.016f, 0.03f}, kWhite).Row(2, {0, 0, 0.034f}).At({-0.06f, 0, 0}) +
      mushroom.Row(2, {0.04f, 0, 0}).At({0, 0.003f, 0.06f}) + leek.At({0.055f, 0.004f, 0}) +
      Sphere(0.017f, kPeach, 6).Row(3, {0.028f, 0, 0}).At({0, 0.003f, -0.06f}) +
      Cylinder(0.017f, 0.012f, kOrange, 5);
  // The filling lies at 0.0574 and the contents start at 0.056, so they look slightly sunk. Each
  // handle reaches in to x = 0.11, inside the pot's wall, so that it looks attached.
  return Bowl(0.12f, 0.07f, kCharcoal, kSand) + inside.At({0, 0.056f, 0}) +
         Box({0.03f, 0.012f, 0.05f}, kCharcoal, 0.004f).At({0.125f, 0.06f, 0}).MirroredX();
}

Shape Garnish() {
  return Sphere(0.017f, kLeaf, 6).At({0.014f, 0, 0}).Around(3) +
         Sphere(0.012f, kRed, 6).At({0.03f, 0, 0.02f});
}

Shape LambChops() {
  const Shape chop = Sphere(0.03f, kRoast, 8).Scaled({0.85f, 0.5f, 1.25f}) +
                     Capsule({0, 0.003f, 0.02f}, {0.008f, 0.018f, 0.095f}, 0.005f, kCream, 6);
  Shape dish = Plate(0.13f, kWhite) + Garnish().At({0.065f, 0.02f, 0.05f});
  // The left chop lands at x = -0.062 with a yaw of 20 degrees, the middle one at -0.01 unturned,
  // and the right one at 0.042 with -20.
  for (const float side : {-1, 0, 1})
    dish += chop.Yawed(-side * 20).At({side * 0.052f - 0.01f, 0.022f, -0.03f});
  return dish;
}

Shape RoastedPork() {
  const Shape head =
      Sphere(0.038f, kRoast) + Cylinder(0.017f, 0.05f, kBrick).Turned({-90, 0, 0}) +
      Cone(0.014f, 0, 0.028f, kRust, 5).Turned({0, 0, -30}).At({0.018f, 0.028f, 0}).MirroredX() +
      Box({0.012f, 0.003f, 0.004f}, kInk).At({0.018f, 0.015f, -0.031f}).MirroredX() +
      Sphere(0.013f, kRed, 6).At({0, -0.022f, -0.04f});
  // Only one leg is modelled. Mirroring makes it a pair, and the row of two makes four.
  const Shape legs = Capsule({0.035f, 0.02f, 0}, {0.055f, 0.016f, -0.03f}, 0.012f, kRoast, 6);
  const Shape pig = Sphere(0.048f, kRoast).Scaled({1, 0.9f, 1.6f}).At({0, 0.048f, 0.02f}) +
                    head.At({0, 0.052f, -0.06f}) +
                    legs.MirroredX().Row(2, {0, 0, 0.08f}).At({0, 0, 0.02f});
  // Widening turns the round plate into an oval with a half-length of 0.156. The pig is modelled
  // along Z, so a yaw of 65 degrees lays it roughly along the oval.
  return Plate(0.12f, kSilver).Scaled({1.3f, 1, 1}) + pig.Yawed(65) +
         Garnish().At({0.06f, 0.02f, -0.06f}).Around(2);
}

Shape Nigiri(Color topping, Color stripes) {
  // The topping starts at 0.016, 2 mm inside the rice, and overhangs it by 7 mm at both ends. Its
  // top is at 0.026, where the stripes lie.
  return Block({0.024f, 0.018f, 0.048f}, kWhite, 0.006f) +
         Block({0.029f, 0.01f, 0.062f}, topping, 0.004f).At({0, 0.016f, 0}) +
         Box({0.026f, 0.002f, 0.003f}, stripes).Yawed(20).Row(3, {0, 0, 0.015f}).At({0, 0.026f, 0});
}

}  // namespace

Shape goods::Plate(float radius, Color color) {
  // The outline runs outwards along the underside, round the rim and back to the middle at 0.007,
  // the level on which food is placed. Only the widths follow the radius, so plates of every size
  // are 0.015 high.
  return Lathe({{0, 0},
                {radius * 0.6f, 0},
                {radius, 0.012f},
                {radius * 0.97f, 0.015f},
                {radius * 0.68f, 0.007f},
                {0, 0.007f}},
               color, 14);
}

Shape goods::SushiDish(int kind) {
  constexpr Color kPlates[kSushiKinds] = {kGold, kSky, kMint, kSakura, kLavender, kWhite};
  // The kind indexes both arrays, so they must keep the same order, and it has to lie between 0
  // and 5. The seaweed band is 2 mm wider and taller than the topped rice so that it wraps round
  // it. In the roll, each inner cylinder is 1 mm taller than the one around it, which makes the
  // rings visible from above.
  const Shape pieces[kSushiKinds] = {
      Nigiri(kRed, kWine),
      Nigiri(kOrange, kPeach),
      Nigiri(kYellow, kYellow) + Block({0.031f, 0.028f, 0.012f}, kSeaweed),
      Nigiri(kPeach, kVermilion) + Box({0.022f, 0.004f, 0.016f}, kRed).At({0, 0.024f, 0.037f}),
      Nigiri(kCream, kLime),
      (Cylinder(0.016f, 0.024f, kSeaweed, 8) + Cylinder(0.013f, 0.025f, kWhite, 8) +
       Cylinder(0.005f, 0.026f, kLeaf, 5))
          .Row(2, {0, 0, 0.034f}),
  };
  return Plate(0.075f, kPlates[kind]) + pieces[kind].Row(2, {0.036f, 0, 0}).At({0, 0.007f, 0});
}

std::span<const FoodModel> MealModels() {
  // The span does not own its rows and registered builders keep references to them, so the table
  // must be static. Each row sets dish, which makes BuildFood lay the meal on the open palm.
  static constexpr FoodModel kModels[] = {
      {"CoffeeSet", CoffeeSet, 120, true},
      {"OctopusBall", OctopusBalls, 50, true},
      {"Ramen", Ramen, 130, true},
      {"TempuraMeal", TempuraMeal, 170, true},
      {"RiceBallMeal", RiceBallMeal, 75, true},
      {"Chowder", HotPot, 145, true},
      {"LambChops", LambChops, 120, true},
      {"RoastedPork", RoastedPork, 200, true},
  };
  return kModels;
}
