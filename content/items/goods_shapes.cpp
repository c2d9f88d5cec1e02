/*
 * Assembles shapes for the vest, the ammunition, the school bag and the ball out of primitives.
 * Blocks and cylinders stand on y = 0 before At moves them, so the height of one piece is the
 * offset of the next. Rifle and shotgun rounds share Carton, while rockets lie on a crate of their
 * own. Where one piece covers another, it is made slightly deeper or set further out so that it
 * shows.
 */
#include "content/items/item_shapes.h"
#include "content/modelling/primitives.h"
#include "content/palette.h"

using namespace palette;
using namespace shape;

namespace {

/// An open carton with its rounds standing in it.
Shape Carton(Color color, const Shape& rounds) {
  // The label is 0.077 deep against the carton's 0.075, so a single block shows by 1 mm on both
  // long sides.
  return Block({0.15f, 0.06f, 0.075f}, color, 0.004f) +
         Block({0.08f, 0.025f, 0.077f}, kCream).At({0, 0.016f, 0}) + rounds.At({0, 0.06f, 0});
}

}  // namespace

Shape goods::Vest() {
  const Shape plate = Extrude({{-0.17f, 0},
                               {0.17f, 0},
                               {0.175f, 0.22f},
                               {0.125f, 0.28f},
                               {0.125f, 0.42f},
                               {0.07f, 0.43f},
                               {0.04f, 0.35f},
                               {-0.04f, 0.35f},
                               {-0.07f, 0.43f},
                               {-0.125f, 0.42f},
                               {-0.125f, 0.28f},
                               {-0.175f, 0.22f}},
                              0.11f, kNavy, 0.012f);
  return plate +
         Block({0.085f, 0.1f, 0.15f}, kSlate, 0.008f).Row(3, {0.1f, 0, 0}).At({0, 0.04f, 0}) +
         Block({0.18f, 0.04f, 0.114f}, kYellow).At({0, 0.23f, 0});
}

Shape goods::RifleAmmo() {
  const Shape round =
      Cylinder(0.009f, 0.035f, kGold, 6) + Cone(0.008f, 0, 0.025f, kRust, 6).At({0, 0.035f, 0});
  // Six rounds 0.022 apart and 0.018 thick span 0.128 of the carton's 0.15, and the two rows span
  // 0.048 of its 0.075.
  return Carton(kPine, round.Row(6, {0.022f, 0, 0}).Row(2, {0, 0, 0.03f}));
}

Shape goods::ShotGunAmmo() {
  const Shape shell =
      Cylinder(0.014f, 0.035f, kRed, 8) + Cylinder(0.015f, 0.012f, kGold, 8).At({0, 0.035f, 0});
  return Carton(kWood, shell.Row(4, {0.034f, 0, 0}).Row(2, {0, 0, 0.033f}));
}

Shape goods::RocketAmmo() {
  return Block({0.26f, 0.05f, 0.24f}, kPine, 0.006f) +
         arms::Rocket().Row(2, {0.125f, 0, 0}).At({0, 0.085f, 0});
}

Shape goods::SchoolBag(Color color) {
  const Shape handle =
      Tube({{-0.04f, 0.29f, 0}, {-0.028f, 0.32f, 0}, {0.028f, 0.32f, 0}, {0.04f, 0.29f, 0}}, 0.006f,
           kDarkWood, 4);
  // Both ends lie inside the bag's body, which reaches to z = 0.05, so no gap opens where the
  // strap joins it.
  const Shape strap = Tube({{0.07f, 0.27f, 0.04f},
                            {0.085f, 0.345f, 0.09f},
                            {0.09f, 0.35f, 0.16f},
                            {0.1f, 0.29f, 0.225f},
                            {0.125f, 0.17f, 0.225f},
                            {0.135f, 0.08f, 0.14f},
                            {0.1f, 0.04f, 0.04f}},
                           0.009f, color.Shaded(0.7f), 4);
  return Block({0.25f, 0.29f, 0.1f}, color, 0.02f) + handle + strap.MirroredX() +
         Block({0.236f, 0.14f, 0.012f}, color.Shaded(0.82f)).At({0, 0.135f, -0.053f}) +
         Block({0.022f, 0.15f, 0.004f}, kDarkWood).At({0.06f, 0.1f, -0.061f}).MirroredX() +
         Panel({0.032f, 0.024f}, kGold).At({0.06f, 0.135f, -0.065f}).MirroredX();
}

Shape goods::Ball() {
  const Shape patch = Cone(0.042f, 0.02f, 0.009f, kCharcoal, 5).At({0, kBallRadius - 0.0075f, 0});
  // One patch on the pole and five tilted by 63.4 degrees, the angle between neighbouring corners
  // of an icosahedron. The half turn about X adds the other six, staggered against these, which
  // makes the twelve patches of a football.
  const Shape half = patch + patch.Turned({63.4f, 0, 0}).Around(5);
  return Sphere(kBallRadius, kWhite, 14) + half + half.Turned({180, 0, 0});
}
