/*
 * Sculpts the hats, masks, glasses and trinkets that people wear and registers each under its part
 * key. RegisterAccessories puts a builder in the asset table for every number of a series; the
 * builder calls the BuildAccessory overload for that kind, which hands Finish a recipe that draws
 * the piece through one of the Sculpt functions. Recipes ask the sculpt how much detail to spend,
 * so small extras are dropped from the plainer shape. Some pieces also get a second shape for use
 * under a hat. Coordinates are relative to the head or body, with +Z to the front.
 */
#include "content/wardrobe/accessories.h"

#include "avatar/parts/part_keys.h"
#include "content/palette.h"
#include "content/people/physique.h"
#include "content/people/toon.h"
#include "content/wardrobe/hat_room.h"
#include "platform/assets/assets.h"
#include "platform/render/renderer.h"

namespace people {
namespace {

using namespace palette;

// RegisterAccessories stores the shared material under this key and Finish loads it, so the two
// must agree.
constexpr const char* kMaterialKey = "Accessory_Mat";
// The height of the eyes in the head's space, a little below its origin. Glasses and the eye patch
// hang on it.
constexpr float kEyeY = -0.05f;

Surface Plain(Color color) { return {.color = color}; }

// Loads the material when a piece is built, so the key has to be registered by then. The
// renderer's far distance is the one for people close by.
void Finish(Object& root, const Sculpt::Recipe& recipe) {
  root.Add<MeshRenderer>(Sculpt::Make(recipe), Assets::Load<Material>(kMaterialKey)).farDistance =
      kNearPeople;
}

/// Turns an outline of {radius, height} pairs about the upright axis.
void Turn(Sculpt& sculpt, const std::vector<Vec2>& outline, const Surface& surface) {
  Profile profile;
  // The pair is {radius, height} but a ring takes the height first, so the two are swapped here. A
  // radius of 0 closes the shape to a point.
  for (const Vec2& point : outline) profile.push_back(Ring::Round(point.y, point.x));
  sculpt.Loft(profile, sculpt.Pick(12, 6), surface);
}

/// Hats sit over the hair, tipped back.
Surface Worn(Color color) {
  // The small enlargement keeps the hat outside the hair. Placements chained onto this surface are
  // made in the hat's own tilted space.
  return Plain(color).At({0, 0.036f, -0.006f}, {-11, 0, 0}, {1.02f, 1.05f, 1.06f});
}

// `height` moves just the upper points, so the rim stays at a radius of 0.131 and bands and brims
// fit a crown of any height. The beanie's 0.118 puts the shoulder at 0.118 * 0.88, about 0.104.
void Dome(Sculpt& sculpt, Color color, float height = 0.1f) {
  Turn(sculpt,
       {{0, height}, {0.07f, height * 0.88f}, {0.114f, height * 0.52f}, {0.131f, 0}, {0.1f, 0}},
       Worn(color));
}

// Runs out along the top and back beneath, which gives the brim two faces. Both inner edges lie
// inside the crown's 0.131, hiding the joint. A negative `droop` turns the edge up, as on the top
// hat.
void Brim(Sculpt& sculpt, Color color, float radius, float droop) {
  Turn(sculpt, {{0.12f, 0.01f}, {radius, -droop}, {0.11f, -0.006f}}, Worn(color));
}

// The lower edge, at 0.136, stands just proud of a crown's 0.131 and the band is 0.032 high.
// `bottom` slides the whole of it up or down.
void HatBand(Sculpt& sculpt, Color color, float bottom = 0.004f) {
  Turn(sculpt, {{0.122f, bottom + 0.032f}, {0.13f, bottom + 0.028f}, {0.136f, bottom}},
       Worn(color));
}

void Peak(Sculpt& sculpt, Color color, float length) {
  // The plate is drawn upright and turned 102 degrees to point forward. With the hat's own tilt of
  // -11 that comes to about 91, so the peak ends up nearly level.
  sculpt.Plate({{-0.112f, -0.05f},
                {-0.095f, length * 0.7f},
                {-0.05f, length},
                {0.05f, length},
                {0.095f, length * 0.7f},
                {0.112f, -0.05f}},
               0.02f, Worn(color).At({0, 0.002f, 0.11f}, {102, 0, 0}));
}

std::vector<Vec2> StarOutline(float radius) {
  constexpr int kCorners = 10;  // five tips and the notches between them
  std::vector<Vec2> outline;
  outline.reserve(kCorners);
  for (int i = 0; i < kCorners; ++i) {
    // Steps of 36 degrees, starting with a tip straight up. Odd corners are notches at 0.55 of the
    // radius: for 0.026 the first tip is at {0, 0.026} and the next notch near {0.008, 0.012}.
    outline.push_back(Vec2(std::sin(i * kPi / 5), std::cos(i * kPi / 5)) * (i % 2 ? 0.55f : 1) *
                      radius);
  }
  return outline;
}

// Each case leaves by returning its last call, so nothing falls through into the next hat. A value
// without a case draws nothing.
void SculptHat(Sculpt& sculpt, Hat hat) {
  switch (hat) {
    case Hat::kCap:
      Dome(sculpt, kRed);
      Peak(sculpt, kWhite, 0.1f);
      return sculpt.Plate(StarOutline(0.026f), 0.012f,
                          Worn(kWhite).At({0, 0.045f, 0.12f}, {-22, 0, 0}));
    case Hat::kStraw:
      Dome(sculpt, kSand);
      Brim(sculpt, kSand, 0.235f, 0.02f);
      return HatBand(sculpt, kPink);
    case Hat::kBeret:
      // The extra placement tips it 10 degrees to one side, on top of the tilt of every hat.
      return Turn(sculpt,
                  {{0, 0.13f},
                   {0.008f, 0.106f},
                   {0.1f, 0.094f},
                   {0.152f, 0.048f},
                   {0.126f, 0.008f},
                   {0.09f, 0.008f}},
                  Worn(kWine).At({0.008f, 0.004f, 0}, {-4, 0, -10}));
    case Hat::kBeanie:
      Dome(sculpt, kTeal, 0.118f);
      // The cuff bulges to 0.141, outside the dome's 0.131, and tucks under it at the bottom.
      Turn(sculpt, {{0.12f, 0.036f}, {0.138f, 0.03f}, {0.141f, -0.014f}, {0.11f, -0.014f}},
           Worn(kCream));
      // The bobble's underside is at 0.138 - 0.032 = 0.106, so it sinks into the crown, which is
      // 0.118 high.
      return sculpt.Ball({0, 0.138f, 0}, Vec3(0.032f), sculpt.Pick(7, 4), Worn(kCream));
    case Hat::kWitch:
      // A tube and not a turned outline, because the tip bends backwards and droops. The last bead
      // has no radius, which closes the point.
      sculpt.Tube({{{0, 0, 0}, 0.131f},
                   {{0, 0.08f, 0}, 0.098f},
                   {{0, 0.19f, -0.02f}, 0.045f},
                   {{0, 0.25f, -0.07f}, 0.02f},
                   {{0, 0.24f, -0.13f}, 0}},
                  sculpt.Pick(12, 5), Worn(kPurple.Shaded(0.75f)));
      Brim(sculpt, kPurple.Shaded(0.75f), 0.25f, 0.01f);
      return HatBand(sculpt, kGold);
    case Hat::kTopHat:
      Turn(sculpt, {{0, 0.19f}, {0.12f, 0.19f}, {0.13f, 0.182f}, {0.122f, 0.06f}, {0.128f, 0}},
           Worn(kCharcoal));
      Brim(sculpt, kCharcoal, 0.185f, -0.012f);
      return HatBand(sculpt, kRed);
    case Hat::kPolice:
      Turn(sculpt,
           {{0, 0.1f}, {0.142f, 0.088f}, {0.15f, 0.072f}, {0.126f, 0.034f}, {0.128f, -0.005f}},
           Worn(kNavy));
      HatBand(sculpt, kInk, -0.004f);
      Peak(sculpt, kInk, 0.07f);
      return sculpt.Plate(StarOutline(0.025f), 0.012f,
                          Worn(kGold).At({0, 0.05f, 0.146f}, {15, 0, 0}));
    case Hat::kFedora:
      // The middle of the crown is lower than the ring around it, which makes the dent.
      Turn(sculpt, {{0, 0.1f}, {0.07f, 0.12f}, {0.108f, 0.105f}, {0.13f, 0}}, Worn(kSlate));
      Brim(sculpt, kSlate, 0.195f, 0.004f);
      return HatBand(sculpt, kInk);
    case Hat::kSedge:
      return Turn(sculpt, {{0, 0.145f}, {0.13f, 0.06f}, {0.27f, -0.03f}, {0.1f, 0.03f}},
                  Worn(kPaleWood));
  }
}

/// Cloth over the nose and mouth; `point` lets it hang down in front.
void MouthCover(Sculpt& sculpt, Color color, float reach, float point) {
  // The cloth follows the head's own cross-sections, grown by 0.007 so that the skin does not poke
  // through.
  const Profile head = Grown(Physique::Man().head, 0.007f);
  // Heights from the nose down to the chin, measured on the whole body. The cloth surface takes
  // off the skull's centre to bring them into the head's space.
  const float heights[] = {1.462f, 1.445f, 1.42f, 1.4f, 1.385f};
  const int columns = sculpt.Pick(9, 5);
  const Surface cloth = Plain(color).At(-kSkullCenter);
  sculpt.Sheet(
      std::size(heights), columns,
      [&](int row, int column) {
        // Runs from -1 at one edge to 1 at the other, and `reach` turns it into degrees from the
        // middle of the face: 62 stops on the cheeks, while the bandana's 110 goes round to the
        // back.
        const float across = Lerp(-1, 1, column / (columns - 1.0f));
        // Strongest on the middle line, and the value fed to Smooth is down to 0 at 0.625 of the
        // way to either edge, so the shaping below fades out towards the sides.
        const float middle = Smooth(1 - 1.6f * std::abs(across));
        // The last row lies below 1.39 and takes its slice from there, so the hem keeps to the
        // chin and does not follow the head further down.
        const Vec3 onFace = Slice(head, std::max(heights[row], 1.39f)).At(across * reach);
        // The top row rises a little over the nose and the hem drops by `point` and 0.006 more,
        // 0.061 for the bandana. The rows between only bulge forward, while the hem is drawn in.
        const float hang = row == 0 ? 0.005f : row == 4 ? -point - 0.006f : 0;
        return onFace + Vec3(0, hang, row == 4 ? -0.01f : 0.009f) * middle;
      },
      cloth);
  // The cords to the ears are too thin to matter in the plainer shape.
  if (!sculpt.Near()) return;
  sculpt.Mirrored([&] {
    sculpt.Tube({{Slice(head, 1.46f).At(reach), 0.002f}, {{0.097f, 1.485f, -0.005f}, 0.002f}}, 3,
                cloth, kUp);
  });
}

/// A festival mask, pushed to the side of the head; under a hat it hangs over the ear.
void FestivalMask(Sculpt& sculpt, float side, Color color, Color marks, bool horns, bool hatted) {
  // Under a hat the mask moves from above the ear to below its middle, turns further to the side
  // and shrinks to 0.8. `side` is 1 or -1 and flips the place and the turns together.
  const Surface face =
      hatted ? Plain(color).At({side * 0.124f, -0.075f, 0.012f}, {4, side * 80, 0}, Vec3(0.8f))
             : Plain(color).At({side * 0.112f, 0.052f, 0.052f}, {-24, side * 62, side * -8});
  sculpt.Ball({}, {0.058f, 0.068f, 0.028f}, sculpt.Pick(8, 5), face);
  if (!horns) sculpt.Ball({0, -0.032f, 0.026f}, {0.02f, 0.017f, 0.024f}, 5, face);
  for (const float x : {1, -1}) {
    // Horns and ears share an outline; bringing the last corner in from 0.054 to 0.036 makes the
    // horn narrower.
    sculpt.Plate(
        {{x * 0.012f, 0.05f}, {x * 0.048f, 0.108f}, {x * (horns ? 0.036f : 0.054f), 0.036f}},
        0.018f, face.In(horns ? kYellow : color));
    // The ears shape the outline and are kept at every detail; the painted eyes and mouth are not.
    if (!sculpt.Near()) continue;
    // Marks are set forward in the mask's own space, close to the front of the ball at 0.028, so
    // that they show on its surface.
    sculpt.Plate({{x * 0.008f, -0.002f}, {x * 0.042f, 0.022f}, {x * 0.034f, 0}}, 0.01f,
                 face.In(marks).At({0, 0, 0.027f}));
    sculpt.Plate({{0, -0.03f}, {x * 0.034f, -0.022f}, {x * 0.022f, -0.042f}}, 0.008f,
                 face.In(horns ? kWhite : marks).At({0, 0, 0.023f}));
  }
}

// `hatted` matters to the two festival masks alone; the others lie low enough on the face to keep
// one shape.
void SculptMask(Sculpt& sculpt, Mask mask, bool hatted) {
  switch (mask) {
    case Mask::kWhite:
      return MouthCover(sculpt, kWhite, 62, 0);
    case Mask::kBlack:
      return MouthCover(sculpt, kCharcoal, 62, 0);
    case Mask::kFox:
      return FestivalMask(sculpt, 1, kWhite, kRed, false, hatted);
    case Mask::kOgre:
      return FestivalMask(sculpt, -1, kRed, kInk, true, hatted);
    case Mask::kEyePatch:
      sculpt.Ball({}, {0.032f, 0.027f, 0.008f}, sculpt.Pick(8, 4),
                  Plain(kInk).At({0.044f, kEyeY, 0.096f}, {0, 20, 0}));
      // The strap starts by the covered eye's temple and climbs across the forehead to the other
      // side.
      return sculpt.Tube({{{0.098f, -0.06f, 0.01f}, 0.003f},
                          {{0.078f, -0.056f, 0.074f}, 0.003f},
                          {{0.02f, -0.032f, 0.102f}, 0.003f},
                          {{-0.035f, 0.01f, 0.095f}, 0.003f}},
                         3, Plain(kInk), kUp);
    case Mask::kBandana:
      return MouthCover(sculpt, kRed, 110, 0.055f);
  }
}

void SculptGlasses(Sculpt& sculpt, Glasses glasses) {
  constexpr Color kFrames[] = {{}, kGold, kNavy, kRed, kInk, kYellow};
  // The colour is looked up by the style's index, so the table must follow the order of the enum
  // and a new style needs an entry.
  const Surface frame = Plain(kFrames[IndexOf(glasses)]);
  const Surface lens = frame.At({0.044f, kEyeY, 0.109f}, {0, 11, 0});
  // Walks along a ring's edge between two angles in degrees, laying thin beads. The ring is a
  // level slice, so its z becomes the height in the lens's plane.
  const auto rim = [&](Ring shape, float from, float to) {
    std::vector<Bead> beads;
    const int steps = sculpt.Pick(10, 4);
    // One bead more than there are steps, so that a full turn ends where it began and the rim
    // closes.
    for (int i = 0; i <= steps; ++i) {
      const Vec3 point = shape.At(Lerp(from, to, 1.0f * i / steps));
      beads.push_back({{point.x, point.z, 0}, 0.0019f});
    }
    sculpt.Tube(beads, 3, lens);
  };
  sculpt.Mirrored([&] {
    switch (glasses) {
      case Glasses::kRound:
        rim(Ring::Round(0, 0.029f), 0, 360);
        break;
      case Glasses::kSquare:
        rim({0, 0.032f, 0.023f, -0.023f, false, 0, 4}, 18, 378);
        break;
      case Glasses::kHalfRim:
        // Covers 200 degrees around the bottom, from just above one side to just above the other,
        // and leaves the top open.
        rim({0, 0.032f, 0.025f, -0.025f, false, 0, 3}, 80, 280);
        break;
      case Glasses::kShades:
        sculpt.Plate({{-0.036f, 0.018f},
                      {0.038f, 0.022f},
                      {0.03f, -0.014f},
                      {0.006f, -0.024f},
                      {-0.026f, -0.016f}},
                     0.008f, lens);
        break;
      // Any style not listed above gets stars, with a smaller purple one set just in front of the
      // frame.
      default:
        sculpt.Plate(StarOutline(0.044f), 0.008f, lens);
        sculpt.Plate(StarOutline(0.03f), 0.008f, lens.In(kPurple).At({0, 0, 0.003f}));
        break;
    }
    // This leaves only the mirrored block. The bridge and the arms below are left off the plainer
    // shape; the bridge starts at x = 0, where it meets its mirror image.
    if (!sculpt.Near()) return;
    sculpt.Tube(
        {{{0, kEyeY + 0.007f, 0.114f}, 0.0019f}, {{0.015f, kEyeY + 0.004f, 0.114f}, 0.0019f}}, 3,
        frame);
    sculpt.Tube({{{0.074f, kEyeY + 0.005f, 0.103f}, 0.0019f},
                 {{0.092f, kEyeY + 0.006f, 0.075f}, 0.0019f},
                 {{0.097f, kEyeY + 0.006f, 0}, 0.0019f}},
                3, frame, kUp);
  });
}

/// Under a hat the band is out of sight beneath it, and only the muffs show.
void SculptHeadphones(Sculpt& sculpt, bool hatted) {
  sculpt.Mirrored([&] {
    if (!hatted) {
      std::vector<Bead> band;
      for (int i = 0, steps = sculpt.Pick(5, 2); i <= steps; ++i) {
        // From the top of the head at 0 to 105 degrees, a little below level, where the end of the
        // band disappears into the muff.
        const float angle = Radians(105.0f * i / steps);
        band.push_back({{0.129f * std::sin(angle), 0.133f * std::cos(angle), 0}, 0.007f});
      }
      sculpt.Tube(band, 4, Plain(kWhite), kForward, 2);
    }
    sculpt.Ball({0.118f, -0.052f, 0}, {0.026f, 0.046f, 0.042f}, sculpt.Pick(8, 4), Plain(kTeal));
  });
}

void SculptTrinket(Sculpt& sculpt, Trinket trinket, bool hatted) {
  switch (trinket) {
    case Trinket::kCatEars:
      // Beneath a hat the ears are set lower and turned 80 degrees further out, from -28 to -108.
      return sculpt.Mirrored([&] {
        // They peep out from under a brim.
        const Surface ear = hatted ? Plain(kCharcoal).At({0.1f, -0.022f, 0.02f}, {0, 10, -108})
                                   : Plain(kCharcoal).At({0.07f, 0.088f, 0.02f}, {0, 10, -28});
        sculpt.Plate({{-0.045f, -0.01f}, {0, 0.088f}, {0.045f, -0.01f}}, 0.04f, ear);
        sculpt.Plate({{-0.024f, 0.005f}, {0, 0.062f}, {0.024f, 0.005f}}, 0.02f,
                     ear.In(kSakura).At({0, 0, 0.013f}));
      });
    case Trinket::kHairBow: {
      const Surface silk = hatted ? Plain(kRed).At({0, -0.085f, -0.135f}, {}, Vec3(0.8f))
                                  : Plain(kRed).At({0, 0.085f, -0.105f}, {32, 0, 0});
      // The knot sits on the middle line, so it is made once, outside the mirrored loops.
      sculpt.Ball({}, Vec3(0.022f), 5, silk);
      return sculpt.Mirrored([&] {
        sculpt.Plate({{0, 0}, {0.085f, 0.072f}, {0.122f, 0.02f}, {0.1f, -0.03f}}, 0.04f, silk);
        sculpt.Plate({{0, 0}, {0.075f, -0.085f}, {0.03f, -0.1f}}, 0.014f, silk.At({}, {-20, 0, 0}));
      });
    }
    case Trinket::kHeadphones:
      return SculptHeadphones(sculpt, hatted);
    case Trinket::kBackpack:
      // The first and last rings have no width and the same front and back, so they shrink to a
      // point and close the bag at both ends.
      sculpt.Loft({{0.135f, 0, -0.13f, -0.13f},
                   {0.115f, 0.08f, -0.085f, -0.17f, false, 0, 3},
                   {0.04f, 0.112f, -0.08f, -0.205f, false, 0, 3.5f},
                   {-0.14f, 0.12f, -0.07f, -0.21f, false, 0, 3.5f},
                   {-0.16f, 0, -0.14f, -0.14f}},
                  sculpt.Pick(10, 4), Plain(kYellow));
      // The pocket and the straps are extras for the detailed shape.
      if (!sculpt.Near()) return;
      sculpt.Ball({0, -0.07f, -0.205f}, {0.085f, 0.055f, 0.028f}, 6, Plain(kOrange));
      return sculpt.Mirrored([&] {
        sculpt.Tube({{{0.065f, 0.1f, -0.1f}, 0.015f},
                     {{0.085f, 0.168f, -0.066f}, 0.015f},
                     {{0.088f, 0.188f, -0.01f}, 0.015f},
                     {{0.09f, 0.165f, 0.052f}, 0.015f},
                     {{0.092f, 0.095f, 0.08f}, 0.015f},
                     {{0.1f, 0.03f, 0.08f}, 0.014f},
                     {{0.128f, -0.03f, 0.02f}, 0.01f},
                     {{0.115f, -0.09f, -0.09f}, 0.01f}},
                    4, Plain(kOrange), -kForward, 0.4f);
      });
    case Trinket::kWings:
      return sculpt.Mirrored([&] {
        for (int feather = 0; feather < sculpt.Pick(4, 2); ++feather) {
          // Each feather is shorter, turned 24 degrees lower and set 0.004 further back than the
          // one before, so that they fan out without lying in the same plane. Four feathers
          // measure 0.34, 0.29, 0.24 and 0.19 and are turned 42, 18, -6 and -30 degrees.
          const float length = 0.34f - 0.05f * feather;
          sculpt.Plate({{0, 0},
                        {length * 0.45f, 0.05f},
                        {length * 0.85f, 0.04f},
                        {length, 0},
                        {length * 0.6f, -0.035f}},
                       0.025f,
                       Plain(kWhite).At({0.03f, 0.07f, -0.095f - 0.004f * feather},
                                        {0, 28, 42.0f - 24 * feather}));
        }
      });
    case Trinket::kMuffler:
      Turn(sculpt,
           {{0.035f, 0.24f}, {0.07f, 0.238f}, {0.092f, 0.2f}, {0.088f, 0.16f}, {0.04f, 0.15f}},
           Plain(kRed).At({0, 0, -0.024f}, {6, 0, 0}));
      // One loose end hangs down the front, to one side. The final bead, almost on top of the one
      // before it but with no radius, caps the tube.
      return sculpt.Tube({{{0.04f, 0.18f, 0.06f}, 0.03f},
                          {{0.05f, 0.1f, 0.108f}, 0.035f},
                          {{0.054f, -0.04f, 0.118f}, 0.038f},
                          {{0.054f, -0.042f, 0.118f}, 0}},
                         4, Plain(kRed.Shaded(0.92f)), kForward, 0.3f);
  }
}

// The number is cast straight to the kind, so the enum's values have to run from 0 in the order of
// the part numbers. The builder copies what it needs, since it runs after the loop has ended.
template <class Kind>
void RegisterSeries(Parts parts) {
  for (int number = 0; number < kAccessoriesOfAKind; ++number) {
    Assets::RegisterObject(PartKey(parts, number),
                           [=](Object& root) { BuildAccessory(root, static_cast<Kind>(number)); });
  }
}

}  // namespace

void BuildAccessory(Object& root, Hat hat) {
  Finish(root, [=](Sculpt& sculpt) { SculptHat(sculpt, hat); });
  root.Add<TakesHeadroom>();
}

void BuildAccessory(Object& root, Mask mask) {
  Finish(root, [=](Sculpt& sculpt) { SculptMask(sculpt, mask, false); });
  // The other masks look the same under a hat, so they need no second shape.
  if (mask != Mask::kFox && mask != Mask::kOgre) return;
  AddHattedShape(root, Sculpt::Make([=](Sculpt& sculpt) { SculptMask(sculpt, mask, true); }));
}

void BuildAccessory(Object& root, Glasses glasses) {
  // Leaves the object empty, without the renderer that the last step of this function relies on.
  if (glasses == Glasses::kNone) return;
  Finish(root, [=](Sculpt& sculpt) { SculptGlasses(sculpt, glasses); });
  // An outline would swallow the thin frames.
  root.Get<Renderer>()->OwnMaterial().blend = Blend::kCutout;
}

void BuildAccessory(Object& root, Trinket trinket) {
  Finish(root, [=](Sculpt& sculpt) { SculptTrinket(sculpt, trinket, false); });
  // Compares places in the enum, so trinkets worn on the head must stay at or before kHeadphones
  // and those on the body after it.
  if (trinket > Trinket::kHeadphones) return;  // worn on the body
  AddHattedShape(root, Sculpt::Make([=](Sculpt& sculpt) { SculptTrinket(sculpt, trinket, true); }));
}

void RegisterAccessories() {
  // The material is registered ahead of the pieces that load it.
  Assets::Register<Material>(kMaterialKey, [] { return ToonMaterial(); });
  RegisterSeries<Hat>(Parts::HAT_OP);
  RegisterSeries<Mask>(Parts::MASK_OP);
  RegisterSeries<Glasses>(Parts::GLASSES);
  RegisterSeries<Trinket>(Parts::OPTION);
}

}  // namespace people
