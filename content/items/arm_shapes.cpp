/*
 * Models the hand weapons from rods, boxes and extruded outlines. They share one frame: the origin
 * lies in the gripping hand, melee weapons rise along +Y, and guns point along +Z. Outlines passed
 * to ExtrudeSide are therefore read as (Z, Y), with the thickness along X. Neighbouring pieces
 * mostly overlap a little, so that no gap shows at the joints. Moving one piece usually means
 * moving those that meet it.
 */
#include "content/items/item_shapes.h"
#include "content/modelling/primitives.h"
#include "content/palette.h"

using namespace palette;
using namespace shape;

namespace {

constexpr Color kSteel = Color::Hex(0xDCE4EC);

// Upright along Y, the axis of melee weapons; `from` is negative for what sticks out below the
// hand.
Shape Shaft(float from, float to, float radius, Color color) {
  return Rod({0, from, 0}, {0, to, 0}, radius, color, 8);
}

// Level along Z, the axis of the guns, at a given height above the hand.
Shape Barrel(float from, float to, float height, float radius, Color color) {
  return Rod({0, height, from}, {0, height, to}, radius, color, 10);
}

// The box is centred on the hand, so it ends at 0.06, where the knife blades begin. The two rivets
// are 0.022 long and show 0.001 on either side of the handle.
Shape KnifeHandle(Color color) {
  return Box({0.02f, 0.12f, 0.03f}, color, 0.006f) +
         Rod({-0.011f, 0, 0}, {0.011f, 0, 0}, 0.004f, kSilver).Row(2, {0, 0.05f, 0});
}

// Grip and trigger guard, shared by the rifle, the rocket launcher and the beam gun. It ends at
// 0.05, so a gun's body has to reach at least that low.
Shape PistolGrip(Color color) {
  return ExtrudeSide({{-0.012f, 0.05f}, {0.03f, 0.05f}, {0.008f, -0.055f}, {-0.036f, -0.05f}},
                     0.03f, color, 0.004f) +
         Tube({{0, 0.045f, 0.075f}, {0, 0.012f, 0.068f}, {0, 0.008f, 0.02f}}, 0.004f, kInk, 4);
}

}  // namespace

Shape arms::Katana() {
  // The outline goes up the front and back down the rear. The tip lies at -0.058 while the base is
  // around 0, which gives the blade its backward curve.
  const Shape blade = ExtrudeSide({{0.016f, 0.07f},
                                   {0.012f, 0.35f},
                                   {-0.004f, 0.6f},
                                   {-0.026f, 0.77f},
                                   {-0.058f, 0.83f},
                                   {-0.034f, 0.6f},
                                   {-0.02f, 0.35f},
                                   {-0.016f, 0.07f}},
                                  0.008f, kSteel, 0.003f);
  // Five diamonds at steps of 0.04, from -0.135 to 0.025, which keeps them on the navy grip
  // between -0.17 and 0.06.
  const Shape lacing =
      Box({0.034f, 0.012f, 0.012f}, kWhite).Turned({45, 0, 0}).Repeated(5, {0, 0.04f, 0});
  return blade + Shaft(-0.17f, 0.06f, 0.017f, kNavy) + lacing.At({0, -0.135f, 0}) +
         Shaft(0.06f, 0.072f, 0.042f, kGold) + Shaft(-0.185f, -0.17f, 0.019f, kGold);
}

Shape arms::KitchenKnife() {
  return KnifeHandle(kDarkWood) + ExtrudeSide({{-0.014f, 0.06f},
                                               {0.036f, 0.06f},
                                               {0.034f, 0.17f},
                                               {0.016f, 0.24f},
                                               {-0.014f, 0.28f}},
                                              0.005f, kSteel, 0.002f);
}

// The blade starts at 0.07, inside the handle that ends at 0.075. Its top runs from 0.15 down to
// 0.13, the slanted tip of a snap-off blade.
Shape arms::CutterKnife() {
  return Box({0.016f, 0.15f, 0.03f}, kYellow, 0.005f) +
         Box({0.02f, 0.1f, 0.008f}, kCharcoal).At({0, 0.02f, 0}) +
         Box({0.026f, 0.018f, 0.014f}, kInk).At({0, 0.02f, 0}) +
         ExtrudeSide({{-0.01f, 0.07f}, {0.01f, 0.07f}, {0.01f, 0.15f}, {-0.01f, 0.13f}}, 0.003f,
                     kSteel);
}

// The dark rod is 0.01 long in a blade 0.007 thick, so it shows on both sides and passes for a
// hole without any cutting.
Shape arms::MeatCleaver() {
  return KnifeHandle(kWood) +
         ExtrudeSide({{-0.015f, 0.06f},
                      {0.085f, 0.06f},
                      {0.092f, 0.17f},
                      {0.088f, 0.27f},
                      {-0.015f, 0.26f}},
                     0.007f, kSilver) +
         Beam({0, 0.062f, 0.084f}, {0, 0.268f, 0.087f}, {0.009f, 0.018f}, kSteel) +
         Rod({-0.005f, 0.235f, 0.008f}, {0.005f, 0.235f, 0.008f}, 0.009f, kInk);
}

Shape arms::Frypan() {
  // An outer red and an inner dark surface that meet at the rim, radius 0.13 and height 0.04;
  // change one and the other must follow.
  const Shape pan =
      Lathe({{0, 0}, {0.105f, 0}, {0.13f, 0.04f}}, kRed, 16) +
      Lathe({{0.13f, 0.04f}, {0.124f, 0.04f}, {0.1f, 0.006f}, {0, 0.006f}}, kCharcoal, 16);
  // The pan is turned on its side. Centred at 0.255 with a radius of 0.13, it reaches down to
  // 0.125 and so overlaps the neck, which ends at 0.14.
  return Capsule({0, -0.06f, 0}, {0, 0.08f, 0}, 0.015f, kInk) +
         Shaft(0.08f, 0.14f, 0.008f, kSilver) + pan.Turned({0, 0, -90}).At({-0.03f, 0.255f, 0});
}

// The handle goes through the head, which spans 0.56 to 0.66, and shows 0.02 above it. One
// striking face is modelled and mirrored to the other end.
Shape arms::Hammer() {
  return Shaft(-0.18f, 0.68f, 0.017f, kPaleWood) + Shaft(-0.19f, 0.06f, 0.02f, kRed) +
         Box({0.1f, 0.1f, 0.2f}, kSlate, 0.015f).At({0, 0.61f, 0}) +
         Box({0.11f, 0.11f, 0.035f}, kSilver, 0.012f).At({0, 0.61f, 0.1f}).MirroredZ();
}

// The pipe bends forward at the top and ends at Z 0.1, height 0.74. The last collar sits at that
// height from 0.08 to 0.115 and so covers the open end.
Shape arms::IronPipe() {
  return Tube({{0, -0.18f, 0},
               {0, 0.66f, 0},
               {0, 0.71f, 0.01f},
               {0, 0.735f, 0.04f},
               {0, 0.74f, 0.1f}},
              0.018f, kStone, 8) +
         Shaft(0.6f, 0.65f, 0.025f, kRust) + Shaft(-0.2f, -0.16f, 0.024f, kRust) +
         Barrel(0.08f, 0.115f, 0.74f, 0.025f, kRust);
}

// The profile is radius against height, starting and ending at radius 0 so that the bat is closed.
// The tape's radius of 0.0175 is just over the handle's 0.015, or it would sink into the wood.
Shape arms::Bat() {
  return Lathe({{0, -0.18f},
                {0.025f, -0.175f},
                {0.025f, -0.162f},
                {0.014f, -0.155f},
                {0.015f, 0.12f},
                {0.033f, 0.38f},
                {0.036f, 0.62f},
                {0.026f, 0.65f},
                {0, 0.655f}},
               kPaleWood, 10) +
         Shaft(-0.15f, 0.09f, 0.0175f, kNavy) + Shaft(0.4f, 0.42f, 0.036f, kRed);
}

// Reuses the plain bat with its colours darkened. The nails climb from 0.38 to 0.614, staying on
// the thick part, and turn 137 degrees from one to the next so that they do not form rows. They
// start on the axis and are 0.072 long, so about half of that stands out of the wood.
Shape arms::BatNails() {
  Shape bat =
      Bat().PaintedBy([](const Vertex& vertex) { return vertex.color.Unpacked().Shaded(0.75f); });
  for (int nail = 0; nail < 14; ++nail) {
    const Shape spike = Rod({}, {0.072f, 0.008f, 0}, 0.0035f, kSteel, 4) +
                        Rod({0.07f, 0.008f, 0}, {0.074f, 0.008f, 0}, 0.008f, kSteel, 5);
    bat += spike.Yawed(137.0f * nail).At({0, 0.38f + 0.018f * nail, 0});
  }
  return bat;
}

// A Block stands on its base, so the plank runs from -0.18 to 0.92. The white wrap is 0.006 larger
// in both directions and so lies around the wood.
Shape arms::Plank() {
  return Block({0.05f, 1.1f, 0.075f}, kPaleWood, 0.006f).At({0, -0.18f, 0}) +
         Block({0.056f, 0.26f, 0.081f}, kWhite, 0.008f).At({0, -0.16f, 0});
}

Shape arms::Shovel() {
  const Shape scoop = ExtrudeSide({{-0.095f, 0.5f},
                                   {0.095f, 0.5f},
                                   {0.095f, 0.66f},
                                   {0.06f, 0.74f},
                                   {0, 0.78f},
                                   {-0.06f, 0.74f},
                                   {-0.095f, 0.66f}},
                                  0.012f, kSlate, 0.004f);
  // Half of the handle loop. It starts and ends at Z 0, so the mirrored half closes it.
  const Shape loop =
      Tube({{0, -0.2f, 0}, {0, -0.25f, 0.045f}, {0, -0.31f, 0.048f}, {0, -0.31f, 0}}, 0.011f, kRed);
  return Shaft(-0.21f, 0.5f, 0.016f, kWood) + Shaft(0.42f, 0.6f, 0.02f, kSlate) + scoop +
         loop.MirroredZ();
}

// From back to front: stock, receiver, handguard, barrel and orange tip. The barrel pieces share
// the height 0.08, so they stay on one line; the sights sit above it.
Shape arms::Rifle() {
  const Shape stock = ExtrudeSide({{-0.04f, 0.1f},
                                   {-0.24f, 0.1f},
                                   {-0.24f, -0.01f},
                                   {-0.2f, 0},
                                   {-0.14f, 0.06f},
                                   {-0.04f, 0.065f}},
                                  0.034f, kSlate, 0.005f);
  const Shape magazine = ExtrudeSide(
      {{0.09f, 0.05f}, {0.145f, 0.05f}, {0.175f, -0.085f}, {0.122f, -0.1f}}, 0.024f, kSlate);
  return PistolGrip(kSlate) + stock + magazine +
         Span({-0.02f, 0.04f, -0.05f}, {0.02f, 0.11f, 0.18f}, kCharcoal, 0.006f) +
         Barrel(0.18f, 0.37f, 0.08f, 0.027f, kSlate) + Barrel(0.37f, 0.52f, 0.08f, 0.009f, kInk) +
         Barrel(0.5f, 0.55f, 0.08f, 0.014f, kOrange) + Barrel(0, 0.12f, 0.135f, 0.017f, kInk) +
         Span({-0.005f, 0.08f, 0.385f}, {0.005f, 0.135f, 0.4f}, kInk);
}

// The stock's outline includes the grip, so PistolGrip is not used. Of the two tubes the upper is
// the barrel, which carries the orange tip; the wooden fore-end is wrapped around the lower one.
Shape arms::ShotGun() {
  const Shape stock = ExtrudeSide({{0.03f, 0.09f},
                                   {-0.03f, 0.055f},
                                   {-0.25f, 0.05f},
                                   {-0.25f, -0.06f},
                                   {-0.06f, -0.005f},
                                   {-0.03f, -0.035f},
                                   {0.01f, -0.02f},
                                   {0.03f, 0.04f}},
                                  0.036f, kWood, 0.006f);
  return stock + Span({-0.02f, 0.035f, 0.02f}, {0.02f, 0.1f, 0.18f}, kCharcoal, 0.006f) +
         Barrel(0.18f, 0.58f, 0.083f, 0.014f, kSlate) +
         Barrel(0.18f, 0.52f, 0.052f, 0.012f, kCharcoal) +
         Barrel(0.22f, 0.37f, 0.05f, 0.025f, kWood) + Barrel(0.56f, 0.6f, 0.083f, 0.017f, kOrange);
}

// Modelled upright and then tipped by 90 degrees, so that the nose points along +Z like a gun's
// barrel. Its origin lies between tail and nose, at -0.17 and 0.17.
Shape arms::Rocket() {
  const Shape fins =
      Extrude({{0.015f, -0.16f}, {0.06f, -0.18f}, {0.015f, -0.08f}}, 0.004f, kRed).Around(4);
  return (Shaft(-0.17f, 0, 0.022f, kSilver) + fins +
          Lathe({{0.022f, -0.02f}, {0.048f, 0.03f}, {0.048f, 0.08f}, {0.025f, 0.14f}, {0, 0.17f}},
                kRed, 10))
      .Turned({90, 0, 0});
}

// The rocket sits at 0.48, so its nose reaches 0.65 and sticks out of the muzzle at 0.5. Its
// radius of 0.048 fits the tube's 0.052. The flare starts with the tube's radius at the rear end
// and widens backwards to 0.078.
Shape arms::RocketLauncher() {
  const Shape flare =
      Cone(0.052f, 0.078f, 0.1f, kCharcoal).Turned({-90, 0, 0}).At({0, 0.115f, -0.3f});
  return PistolGrip(kCharcoal) + Barrel(-0.3f, 0.48f, 0.115f, 0.052f, kPine) + flare +
         Barrel(0.42f, 0.5f, 0.115f, 0.06f, kCharcoal) +
         Barrel(0.33f, 0.36f, 0.115f, 0.054f, kYellow) + Rocket().At({0, 0.115f, 0.48f}) +
         Box({0.028f, 0.08f, 0.04f}, kCharcoal, 0.005f).At({0, 0.035f, 0.24f}) +
         Barrel(0.08f, 0.2f, 0.18f, 0.016f, kInk).At({-0.03f, 0, 0});
}

// Three rings stand around the barrel at 0.3, 0.345 and 0.39, turned to face along it. Glowing is
// applied piece by piece, to the rings, the ball at the muzzle and the capsule on top, so the rest
// of the gun is lit as usual.
Shape arms::BeamGun() {
  const Shape coil =
      Torus(0.036f, 0.008f, kSky, 10, 4).Turned({90, 0, 0}).Repeated(3, {0, 0, 0.045f});
  return PistolGrip(kPink) + Capsule({0, 0.09f, -0.1f}, {0, 0.09f, 0.2f}, 0.05f, kWhite, 10) +
         Barrel(0.2f, 0.46f, 0.09f, 0.016f, kSilver) + coil.At({0, 0.09f, 0.3f}).Glowing() +
         Sphere(0.028f, kPink, 8).At({0, 0.09f, 0.47f}).Glowing() +
         Capsule({0, 0.135f, 0.04f}, {0, 0.135f, 0.16f}, 0.024f, kSky).Glowing() +
         ExtrudeSide({{-0.02f, 0.13f}, {-0.15f, 0.2f}, {-0.12f, 0.12f}}, 0.01f, kPink);
}

// Centred on the hand, with the fingers on the -Z side. They are 0.027 thick but only 0.024 apart,
// so they touch without gaps, and the thumb lies across in front of them.
Shape arms::Fist() {
  const Shape finger = Capsule({0, 0.04f, -0.018f}, {0, 0.012f, -0.026f}, 0.0135f, kSkin);
  return Box({0.092f, 0.085f, 0.04f}, kSkin.Shaded(0.88f), 0.012f) + finger.Row(4, {0.024f, 0, 0}) +
         Capsule({0.044f, -0.025f, -0.018f}, {0.002f, -0.014f, -0.042f}, 0.014f, kSkin) +
         Box({0.072f, 0.035f, 0.05f}, kRed, 0.008f).At({0, -0.056f, 0});
}
