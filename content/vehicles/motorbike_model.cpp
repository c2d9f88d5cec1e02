/*
 * Models the motorbike from simple solids, one function to each piece that moves on its own. Frame
 * gathers the bodywork and the engine, while the bars, fork, swing arm and wheel stay apart so
 * that they can be turned or slid separately. The pieces meet because they share points: the
 * fork's two ends, the swing arm's pivot, the hubs, and the grip and peg that come from the
 * measures. Paired parts are drawn on the +X side and mirrored.
 */
#include "content/vehicles/motorbike_model.h"

#include "content/clips/measures.h"

using namespace palette;
using namespace vehicle_parts;

namespace motorbike_model {
namespace {

constexpr Color kEnamel = kOrange;
constexpr Vec3 kForkTop{0.09f, 0.94f, 0.44f};
// Level with the axle but 0.03 behind it, which puts the foot at z 0.69.
constexpr Vec3 kForkFoot = Vec3(0.09f, kFrontHub.y, kFrontHub.z - 0.03f);

Shape Bodywork() {
  const Shape tank = shape::Loft(shape::Curve({{{0, 0.73f, -0.04f}, {0.07f, 0.05f}},
                                               {{0, 0.78f, 0.08f}, {0.14f, 0.11f}},
                                               {{0, 0.81f, 0.26f}, {0.16f, 0.12f}},
                                               {{0, 0.82f, 0.42f}, {0.07f, 0.07f}}},
                                              2),
                                 kEnamel, 12);
  const Shape saddle = shape::Loft({{{0, 0.73f, -0.68f}, {0.09f, 0.04f}, {}, 0.5f},
                                    {{0, 0.72f, -0.5f}, {0.13f, 0.055f}, {}, 0.5f},
                                    {{0, 0.685f, -0.25f}, {0.14f, 0.055f}, {}, 0.5f},
                                    {{0, 0.7f, 0}, {0.08f, 0.045f}, {}, 0.5f}},
                                   kDarkWood, 12);
  // The side outline is in {z, y} pairs and is given its width across X, so the negative first
  // values lie towards the rear.
  const Shape tail = shape::ExtrudeSide({{-0.05f, 0.66f},
                                         {-0.1f, 0.48f},
                                         {-0.32f, 0.52f},
                                         {-0.5f, 0.64f},
                                         {-0.86f, 0.69f},
                                         {-0.8f, 0.76f},
                                         {-0.6f, 0.7f}},
                                        0.24f, kEnamel, 0.025f);
  // Only the side badge is mirrored; the cap, the lamp and the plate already straddle the middle.
  return tank + saddle + tail + shape::Cylinder(0.035f, 0.02f, kSilver, 8).At({0, 0.92f, 0.25f}) +
         shape::Sphere(0.07f, kCream, 8)
             .Scaled({0.3f, 0.7f, 1.5f})
             .At({0.145f, 0.81f, 0.22f})
             .MirroredX() +
         shape::Box({0.13f, 0.06f, 0.05f}, kRed, 0.015f).At({0, 0.73f, -0.85f}) +
         shape::Box({0.17f, 0.1f, 0.012f}, kWhite).Turned(Vec3(20, 0, 0)).At({0, 0.62f, -0.9f});
}

Shape Engine() {
  // The fins are 0.016 thick and 0.032 apart, which leaves gaps as wide as the fins, and the
  // smaller dark block shows through them.
  const Shape fins = shape::Box({0.22f, 0.016f, 0.19f}, kSilver).Repeated(6, {0, 0.032f, 0}) +
                     shape::Block({0.16f, 0.2f, 0.14f}, kCharcoal);
  // The pipe leaves the front of the engine, dips under it and ends inside the start of the
  // silencer, so no seam shows. It is on one side only.
  const Shape exhaust =
      shape::Tube(shape::Curve({{0.05f, 0.56f, 0.28f},
                                {0.1f, 0.44f, 0.37f},
                                {0.13f, 0.24f, 0.26f},
                                {0.17f, 0.23f, -0.25f}}),
                  0.024f, kSilver) +
      shape::Capsule({0.17f, 0.24f, -0.28f}, {0.19f, 0.37f, -0.78f}, 0.052f, kSilver);
  // The fins are tilted before they are moved, so they lean about their own foot and not about the
  // bike's origin.
  return shape::Box({0.24f, 0.22f, 0.42f}, kSlate, 0.05f).At({0, 0.35f, 0.04f}) +
         shape::Rod({-0.145f, 0.34f, 0.06f}, {0.145f, 0.34f, 0.06f}, 0.085f, kSilver, 10) +
         fins.Turned(Vec3(14, 0, 0)).At({0, 0.47f, 0.15f}) + exhaust;
}

}  // namespace

Shape Frame() {
  const Vec3 peg = measures::kMotorbikePeg;
  // The tube starts at x = 0, so it joins its mirror image at the steering head. The foot peg
  // takes its place from the measures and runs 0.05 past that point.
  const Shape half = shape::Tube({{0, 0.86f, 0.46f},
                                  {0.07f, 0.34f, 0.32f},
                                  {0.09f, 0.24f, 0.18f},
                                  {0.1f, 0.25f, -0.18f},
                                  {0.09f, 0.64f, -0.24f}},
                                 0.018f, kCharcoal) +
                     shape::Rod({0.1f, peg.y, peg.z}, peg + Vec3(0.05f, 0, 0), 0.016f, kInk) +
                     shape::Rod({0.125f, 0.36f, -0.58f}, {0.12f, 0.65f, -0.46f}, 0.026f, kRed);
  // Just the tubes are mirrored here: the other two shapes are whole already, and mirroring them
  // would give the bike a second exhaust.
  return Bodywork() + Engine() + half.MirroredX();
}

Shape Handlebars() {
  const Vec3 grip = measures::kMotorbikeGrip;
  const Vec3 mirror(0.27f, 1.17f, 0.44f);
  // The upper leg covers the first 0.7 of the line from top to foot and LowerFork starts at 0.5.
  // They overlap by a fifth, about 0.14 m, and the thicker lower leg hides the joint as it slides.
  const Shape half =
      shape::Rod(kForkTop, Lerp(kForkTop, kForkFoot, 0.7f), 0.019f, kSilver) +
      shape::Tube({{0, 0.96f, 0.43f}, {0.1f, 0.97f, 0.42f}, {0.18f, 1, 0.39f}, grip}, 0.012f,
                  kSilver) +
      shape::Capsule(grip - Vec3(0.06f, 0, -0.015f), grip + Vec3(0.05f, 0, -0.012f), 0.018f, kInk) +
      shape::Rod({0.19f, 1, 0.39f}, mirror, 0.006f, kSilver, 4) +
      shape::Sphere(0.05f, kSilver, 8).Scaled({1.1f, 0.85f, 0.25f}).At(mirror) +
      shape::Sphere(0.026f, kGold, 6).At({0.16f, 0.83f, 0.55f}) +
      shape::Cylinder(0.04f, 0.04f, kCharcoal, 8).Turned(Vec3(-30, 0, 0)).At({0.05f, 0.96f, 0.52f});
  // The lamp's round shell sits 0.09 behind the lens, and both belong to this piece so that the
  // light turns with the bars.
  return half.MirroredX() +
         shape::Box({0.23f, 0.03f, 0.07f}, kCharcoal, 0.01f).At({0, 0.92f, 0.45f}) +
         shape::Sphere(0.1f, kEnamel, 10).At(kHeadlamp - Vec3(0, 0, 0.09f)) +
         RoundLamp(0.08f, kLamp).At(kHeadlamp);
}

Shape LowerFork() {
  // In {z, y} order, as ExtrudeSide expects.
  const Vec2 hub(kForkFoot.z, kForkFoot.y);
  // The outer arc runs one way and the inner one comes back, so together they close into a curved
  // strip 0.035 thick. Adding the second arc in the same direction would make the outline cross
  // itself.
  std::vector<Vec2> mudguard = shape::Arc(hub, kWheelRadius + 0.05f, 45, 165, 8);
  for (const Vec2 point : shape::Arc(hub, kWheelRadius + 0.015f, 165, 45, 8))
    mudguard.push_back(point);
  return shape::Rod(Lerp(kForkTop, kForkFoot, 0.5f), kForkFoot, 0.027f, kCharcoal).MirroredX() +
         shape::ExtrudeSide(mudguard, 0.14f, kEnamel, 0.012f);
}

Shape SwingArm() {
  const Vec3 side(0.1f, 0, 0);
  return shape::Beam(kSwingPivot + side, kRearHub + side, {0.03f, 0.055f}, kSlate).MirroredX();
}

Shape Tyre() {
  // Each spoke spans 0.01 to 0.21 from the centre, enough to sink into the white rim, whose ring
  // begins at 0.171.
  const Shape spoke = shape::Box({0.2f, 0.025f, 0.03f}, kWhite).At({0.11f, 0, 0});
  // Built lying flat about Y and then turned so that the axle lies along X. The outer radius is
  // 0.245 + 0.055 = 0.3, exactly the wheel's.
  return (shape::Torus(kWheelRadius - 0.055f, 0.055f, kCharcoal, 20, 8) +
          shape::Torus(kWheelRadius - 0.105f, 0.024f, kWhite, 20, 4) + spoke.Around(6) +
          shape::Cylinder(0.085f, 0.1f, kSilver, 10).At({0, -0.05f, 0}))
      .Turned(Vec3(0, 0, 90));
}

// Long enough to stick out past both the fork legs at 0.09 and the swing arm at 0.1.
Shape Hub() { return shape::Rod({-0.13f, 0, 0}, {0.13f, 0, 0}, 0.018f, kWhite); }

}  // namespace motorbike_model
