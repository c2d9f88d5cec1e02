/*
 * Models two mounts, a horse and a dragon, as Beast values and hands them to BuildBeast, which
 * makes the rig and clips from them. Small helpers build lofted limbs, eyes, spikes and wing skin,
 * and Horse and Dragon place these about joints that are given relative to their parent joint. The
 * numbers depend on one another: leg lengths must add up to the body's height, the saddle point
 * must match the saddle's mesh, and the dragon's wing pieces share corners.
 */
#include "content/modelling/primitives.h"
#include "content/palette.h"
#include "content/rides/beast.h"
#include "content/rides/rides.h"
#include "platform/kits/animal/animal.h"

using namespace palette;
using namespace shape;

namespace {

// Curve smooths the ring list before the loft, so a few hand-placed rings give a rounded limb. A
// ring holds a centre, its half-sizes and, if wanted, a colour of its own.
Shape Body(const std::vector<Ring>& rings, Color color, int sides = 10) {
  return Loft(Curve(rings, 2), color, sides);
}

/// Lighter where it faces down.
Shape WithBelly(const Shape& shape, Color belly) {
  // A normal with y below -0.55 points more than about 33 degrees under the horizontal, so the
  // flanks keep their own colour and the underside takes the belly's.
  return shape.PaintedBy(
      [&](const Vertex& at) { return at.normal.y < -0.55f ? belly : at.color.Unpacked(); });
}

Shape Eyes(Vec3 right, float radius, Color iris) {
  // Pupil and glint are placed in multiples of the radius so that each breaks through the surface:
  // the pupil's centre is about 0.5 out and its radius 0.62, so it reaches 1.12, and the glint
  // reaches about 0.98 + 0.24 = 1.22.
  const Shape eye = Sphere(radius, iris, 8) +
                    Sphere(radius * 0.62f, kInk, 6).At(Vec3(0.45f, 0, 0.22f) * radius) +
                    Sphere(radius * 0.24f, kWhite, 5).At(Vec3(0.8f, 0.4f, 0.4f) * radius);
  return eye.At(right).MirroredX();
}

Shape Spike(Vec3 base, Vec3 tip, float radius, Color color) {
  // The cone is made upright at the origin, turned towards the tip and then moved, so it turns
  // about its own base. Base and tip must differ, since the direction comes from their difference.
  return Cone(radius, 0, Distance(base, tip), color, 5)
      .Turned(RotationBetween(kUp, tip - base))
      .At(base);
}

Shape Crest(Vec3 from, Vec3 to, int count, float height) {
  // The tip leans back by half the height. There is one gap fewer than there are spikes, so count
  // must be at least 2: the dragon's back goes from z -0.3 to -1 with 3 spikes, a step of -0.35.
  // The squeeze in x works about x = 0, so the row has to lie on the middle plane.
  return Spike(from, from + Vec3(0, height, -height / 2), height * 0.4f, kGold)
      .Scaled({0.5f, 1, 1})
      .Repeated(count, (to - from) / (count - 1.0f));
}

Beast Horse() {
  constexpr Color kCoat = Color::Hex(0xC07D4A);
  constexpr Color kMane = Color::Hex(0x54362E);
  // Modelled downwards from the knee at the origin to the ground at -length. The rings at the hoof
  // are measured from -length, so a longer shin stretches above them and the hoof keeps its size.
  const auto shin = [&](float length) {
    return Sphere(0.06f, kCoat, 8) + Loft({{{0, 0, 0}, Vec2(0.052f)},
                                           {{0, -length * 0.55f, 0}, Vec2(0.04f), kWhite},
                                           {{0, 0.13f - length, 0}, Vec2(0.055f)},
                                           {{0, 0.07f - length, 0.015f}, Vec2(0.052f), kCharcoal},
                                           {{0, -length, 0.03f}, Vec2(0.072f)}},
                                          kCoat);
  };
  const Shape bridle =
      Torus(0.088f, 0.012f, kRed, 10, 4).Turned({125, 0, 0}).At({0, -0.21f, 0.32f}) +
      Beam({0.085f, -0.21f, 0.32f}, {0.115f, 0.02f, 0}, {0.01f, 0.025f}, kRed).MirroredX();
  // Joints are offsets from the parent, so the heights must add up to the ground: the fore leg
  // gives 1.1 - 0.1 - 0.5 - 0.5 = 0 and the hind leg 1.1 - 0.02 - 0.54 - 0.54 = 0. Change one
  // number alone and the hoof floats or sinks. The saddle point repeats the offset at which the
  // saddle's mesh is placed, so both must move together.
  return {.body = {{0, 1.1f, 0},
                   Body({{{0, 0.08f, -0.82f}, Vec2(0.08f)},
                         {{0, 0.05f, -0.58f}, {0.29f, 0.3f}},
                         {{0, -0.03f, -0.05f}, {0.28f, 0.3f}},
                         {{0, 0.01f, 0.45f}, {0.26f, 0.33f}},
                         {{0, 0.03f, 0.76f}, {0.1f, 0.14f}}},
                        kCoat, 12) +
                       Saddle(kTeal).At({0, 0.34f, 0})},
          .neck = {{0, 0.08f, 0.5f},
                   Body({{{0, -0.1f, -0.05f}, {0.17f, 0.24f}},
                         {{0, 0.25f, 0.2f}, {0.125f, 0.19f}},
                         {{0, 0.62f, 0.42f}, {0.09f, 0.12f}}},
                        kCoat) +
                       Body({{{0, 0.2f, -0.18f}, Vec2(0.02f)},
                             {{0, 0.4f, 0.03f}, {0.05f, 0.1f}},
                             {{0, 0.68f, 0.3f}, {0.05f, 0.09f}},
                             {{0, 0.76f, 0.48f}, {0.05f, 0.04f}},
                             {{0, 0.68f, 0.62f}, Vec2(0.01f)}},
                            kMane, 6)},
          .head = {{0, 0.6f, 0.43f},
                   Body({{{0, 0.07f, -0.08f}, Vec2(0.05f)},
                         {{0, -0.02f, 0.06f}, {0.11f, 0.135f}},
                         {{0, -0.18f, 0.28f}, {0.078f, 0.085f}},
                         {{0, -0.27f, 0.41f}, {0.076f, 0.08f}, kPeach.Shaded(0.8f)},
                         {{0, -0.31f, 0.47f}, Vec2(0.035f)}},
                        kCoat) +
                       Spike({0.06f, 0.08f, -0.01f}, {0.09f, 0.26f, 0}, 0.04f, kCoat).MirroredX() +
                       Capsule({0, 0.05f, 0.155f}, {0, -0.15f, 0.365f}, 0.022f, kWhite, 6) +
                       Sphere(0.016f, kInk, 5).At({0.042f, -0.255f, 0.465f}).MirroredX() +
                       Eyes({0.083f, 0.005f, 0.14f}, 0.032f, kMane) + bridle},
          .tail = {{0, 0.2f, -0.74f},
                   Body({{{}, Vec2(0.035f)},
                         {{0, -0.05f, -0.16f}, Vec2(0.07f)},
                         {{0, -0.32f, -0.25f}, Vec2(0.09f)}},
                        kMane, 8)},
          .tailTip = {{0, -0.28f, -0.25f},
                      Body({{{}, Vec2(0.09f)},
                            {{0, -0.25f, -0.02f}, Vec2(0.08f)},
                            {{0, -0.52f, -0.05f}, Vec2(0.01f)}},
                           kMane, 8)},
          .fore = {{{0.15f, -0.1f, 0.48f},
                    Body({{{0, 0.18f, 0}, Vec2(0.05f)},
                          {{0.01f, -0.02f, 0}, {0.1f, 0.14f}},
                          {{0, -0.5f, 0}, Vec2(0.052f)}},
                         kCoat, 8)},
                   {{0, -0.5f, 0}, shin(0.5f)}},
          .hind = {{{0.16f, -0.02f, -0.55f},
                    Body({{{0, 0.22f, 0}, Vec2(0.06f)},
                          {{0.01f, -0.04f, 0.02f}, {0.13f, 0.21f}},
                          {{0, -0.32f, -0.02f}, {0.08f, 0.11f}},
                          {{0, -0.54f, -0.12f}, Vec2(0.052f)}},
                         kCoat, 8)},
                   {{0, -0.54f, -0.12f}, shin(0.54f)}},
          .saddle = {0, 0.34f, 0},
          .halfWidth = 0.4f,
          .length = 2,
          .grazing = 55};
}

/// Both faces of a level sheet, far enough apart for the outline to pass between them; the one
/// below is in shadow.
Shape Membrane(const Shape& top) {
  // Two centimetres up and two down leave a gap of four. InsideOut turns the lower copy to face
  // the ground, and painting it replaces whatever skin colour it had.
  return top.At(kUp * 0.02f) + top.InsideOut().Painted(kOrange.Shaded(0.72f)).At(kDown * 0.02f);
}

/// Bones from the joint out to each of `tips`, with skin stretched between them.
Shape WingPanel(const std::vector<Vec3>& tips, Color bone, Color skin) {
  // Tips run from the leading edge back, which also sets the way the faces wind; the reverse order
  // would turn the skin over.
  Shape wing;
  for (size_t i = 0; i < tips.size(); ++i) {
    wing += Loft({{{}, Vec2(i == 0 ? 0.075f : 0.035f)}, {tips[i], Vec2(i == 0 ? 0.05f : 0.012f)}},
                 bone, 5);
    // The first bone has no earlier one to stretch skin from, so n tips give n - 1 webs.
    if (i == 0) continue;
    // Skin that sags between its bones, rather than a flat sheet.
    Shape web;
    // Half of the sum would be the midpoint between the tips; 0.43 falls short of it, which
    // notches the trailing edge inwards.
    const Vec3 scallop = (tips[i - 1] + tips[i]) * 0.43f;
    const Vec3 belly = (tips[i - 1] + tips[i]) * 0.3f + kDown * 0.09f;
    const Vec3 rim[] = {{}, tips[i - 1], scallop, tips[i]};
    for (size_t k = 0; k < std::size(rim); ++k) {
      // The remainder closes the ring, so the last triangle runs from tips[i] back to the joint.
      web.AddFace({rim[k], rim[(k + 1) % std::size(rim)], belly}, skin);
    }
    wing += Membrane(web);
  }
  return wing;
}

Beast Dragon() {
  constexpr Color kScales = Color::Hex(0x49B39A);
  const auto shin = [&](float length) {
    const Shape claws =
        Spike({0, 0.05f - length, 0.2f}, {0, -length, 0.36f}, 0.04f, kCream).Row(3, {0.085f, 0, 0});
    return Sphere(0.125f, kScales, 8) +
           Loft({{{}, Vec2(0.12f)}, {{0, 0.08f - length, 0.02f}, Vec2(0.095f)}}, kScales) +
           Dome(0.15f, kScales, 8).Scaled({1, 1, 1.35f}).At({0, -length, 0.07f}) + claws;
  };
  Shape inner = WingPanel({{1.3f, 0.15f, 0.25f}, {0.05f, 0, -1.1f}}, kScales, kOrange);
  // Fills the gap that the notch leaves between the inner panel and the outer one. Its corners are
  // worked out from theirs: (0.58, 0.065, -0.37) is the inner scallop, 0.43 of the sum of the two
  // tips, and (1.25, 0.1, -1.15) is the wing tip's joint plus its last tip. Moving a tip or
  // changing 0.43 means changing these too.
  Shape gusset;
  gusset.AddFace(
      {{1.3f, 0.15f, 0.25f}, {1.25f, 0.1f, -1.15f}, {0.6f, 0.03f, -0.95f}, {0.58f, 0.065f, -0.37f}},
      kOrange);
  gusset.AddFace({{0.58f, 0.065f, -0.37f}, {0.6f, 0.03f, -0.95f}, {0.05f, 0, -1.1f}}, kOrange);
  // The legs reach the ground here as well: 1.05 - 0.13 - 0.46 - 0.46 = 0 in front and 1.05 - 0.1
  // - 0.5 - 0.45 = 0 behind. The saddle is widened by a quarter, for a broader trunk than the
  // horse's. Having a wing shape is what makes BuildBeast add wing objects and wing channels in
  // the clips.
  return {.body = {{0, 1.05f, 0},
                   WithBelly(Body({{{0, 0, -1.15f}, Vec2(0.22f)},
                                   {{0, -0.04f, -0.6f}, {0.44f, 0.44f}},
                                   {{0, -0.08f, 0.1f}, {0.42f, 0.46f}},
                                   {{0, 0, 0.7f}, {0.36f, 0.42f}},
                                   {{0, 0.1f, 1.05f}, Vec2(0.18f)}},
                                  kScales, 12),
                             kCream) +
                       Crest({0, 0.36f, -0.3f}, {0, 0.22f, -1}, 3, 0.26f) +
                       Saddle(kWine).Scaled({1.25f, 1, 1}).At({0, 0.46f, 0.3f})},
          .neck = {{0, 0.1f, 0.85f},
                   WithBelly(Body({{{0, -0.1f, -0.1f}, Vec2(0.3f)},
                                   {{0, 0.2f, 0.35f}, Vec2(0.22f)},
                                   {{0, 0.6f, 0.58f}, Vec2(0.18f)},
                                   {{0, 0.85f, 0.8f}, Vec2(0.16f)}},
                                  kScales),
                             kCream) +
                       Crest({0, 0.34f, 0.2f}, {0, 0.9f, 0.62f}, 4, 0.2f)},
          .head = {{0, 0.86f, 0.82f},
                   WithBelly(Body({{{0, 0.03f, -0.2f}, Vec2(0.1f)},
                                   {{0, 0.04f, 0.08f}, {0.25f, 0.23f}},
                                   {{0, -0.03f, 0.42f}, {0.17f, 0.13f}},
                                   {{0, -0.03f, 0.66f}, {0.17f, 0.125f}},
                                   {{0, -0.04f, 0.77f}, Vec2(0.06f)}},
                                  kScales),
                             kCream) +
                       (Body({{{0.12f, 0.18f, 0}, Vec2(0.06f)},
                              {{0.2f, 0.38f, -0.2f}, Vec2(0.04f)},
                              {{0.22f, 0.48f, -0.52f}, Vec2(0.004f)}},
                             kCream, 6) +
                        Spike({0.2f, 0, 0}, {0.46f, 0.08f, -0.24f}, 0.08f, kOrange) +
                        Spike({0.155f, -0.07f, 0.5f}, {0.16f, -0.19f, 0.51f}, 0.025f, kWhite) +
                        Sphere(0.026f, kInk, 5).At({0.075f, 0.065f, 0.69f}))
                           .MirroredX() +
                       Eyes({0.175f, 0.12f, 0.22f}, 0.07f, kYellow)},
          .tail = {{0, 0, -1.05f},
                   WithBelly(Body({{{0, 0, 0.1f}, Vec2(0.28f)},
                                   {{0, -0.18f, -0.55f}, Vec2(0.2f)},
                                   {{0, -0.38f, -1.1f}, Vec2(0.135f)}},
                                  kScales),
                             kCream) +
                       Crest({0, 0.12f, -0.25f}, {0, -0.2f, -0.95f}, 3, 0.2f)},
          .tailTip = {{0, -0.37f, -1.05f},
                      Body({{{}, Vec2(0.135f)},
                            {{0, -0.1f, -0.55f}, Vec2(0.08f)},
                            {{0, 0, -1.05f}, Vec2(0.03f)}},
                           kScales, 8) +
                          // An upright spade, which reads as one from behind too.
                          Loft({{{0, 0, -0.88f}, Vec2(0.035f)},
                                {{0, 0.02f, -1.08f}, {0.07f, 0.24f}},
                                {{0, 0.01f, -1.3f}, {0.05f, 0.13f}},
                                {{0, 0, -1.5f}, Vec2(0.008f)}},
                               kOrange, 8)},
          .fore = {{{0.34f, -0.13f, 0.62f},
                    Body({{{0, 0.2f, 0}, Vec2(0.06f)},
                          {{0.02f, 0, 0}, {0.16f, 0.2f}},
                          {{0.04f, -0.46f, -0.05f}, Vec2(0.115f)}},
                         kScales, 8)},
                   {{0.04f, -0.46f, -0.05f}, shin(0.46f)}},
          .hind = {{{0.38f, -0.1f, -0.62f},
                    Body({{{0, 0.28f, 0}, Vec2(0.08f)},
                          {{0.02f, -0.02f, 0.04f}, {0.21f, 0.31f}},
                          {{0.04f, -0.5f, -0.06f}, Vec2(0.12f)}},
                         kScales, 8)},
                   {{0.04f, -0.5f, -0.06f}, shin(0.45f)}},
          .wing = {{0.3f, 0.26f, -0.12f}, inner + Membrane(gusset)},
          .wingTip = {{1.3f, 0.15f, 0.25f},
                      WingPanel({{1.75f, 0, -0.2f},
                                 {1.4f, -0.03f, -1},
                                 {0.7f, -0.05f, -1.4f},
                                 {-0.05f, -0.05f, -1.4f}},
                                kScales, kOrange) +
                          Spike({}, {0.05f, 0.05f, 0.28f}, 0.05f, kCream)},
          .saddle = {0, 0.46f, 0.3f},
          .halfWidth = 0.6f,
          .length = 2.9f,
          .grazing = 22};
}

}  // namespace

void BuildHorse() { BuildBeast("My_Horse02", plan::kHorse, Horse(), "Neigh"); }

void BuildDragon() {
  // BuildBeast has by now set the attack centre from the length, 2.9 / 2 + 0.7 = 2.15 ahead; the
  // values below are the dragon's own.
  Animal& dragon = BuildBeast("My_Dragon", plan::kDragon, Dragon(), "Roar");
  dragon.flightSpeed = 14;
  dragon.turnRate = 120;
  dragon.attackRadius = 1.8f;
  dragon.attackDamage = 150;
}
