/*
 * Shapes the bare skin of a person: head, neck, ears, arms, hands and shins. The ring profiles of
 * a Physique are cut to the wanted heights and lofted into a Sculpt, with an atlas swatch for the
 * colour and a skin function for the bone weights. Limbs and ears are described on the right side
 * and passed through Mirrored. Thumbs and ears are left out unless the sculpt is a near one.
 */
#include "content/people/flesh.h"

#include "content/people/atlas.h"

namespace people {
namespace {

using atlas::Swatch;

// Must equal the height of a ring in the head profile to the last digit, as SculptHead compares
// with ==. Otherwise no point is pushed out and the nose is gone.
constexpr float kNoseY = 1.456f;

void SculptHand(Sculpt& sculpt, const Physique& physique) {
  // Hands grow less than necks do: a man's neck is 0.035 / 0.029 = 1.21 times a woman's, which
  // gives 1 + 0.8 * 0.21 = 1.17.
  const float girth = Lerp(1, physique.neckRadius / Physique::Woman().neckRadius, 0.8f);
  const float x = physique.shoulderX;
  // The 0.01 shift back is that of the arm's rings, so hand and wrist stay in line. `curl` moves a
  // ring towards the body, and the ring at 0.725 is the key one.
  const auto ring = [&](float y, float thickness, float front, float back, float curl) {
    return Ring{
        y,   thickness * girth, front * girth - 0.01f, back * girth - 0.01f, y == 0.725f, x - curl,
        2.4f};
  };
  // Starts at 0.812, above the arm's end at 0.80, so that no gap shows at the wrist. The last ring
  // has no thickness or depth and closes the fingertips.
  const Profile hand{
      ring(0.812f, 0.014f, 0.018f, -0.018f, 0),      ring(0.772f, 0.015f, 0.030f, -0.028f, 0),
      ring(0.725f, 0.012f, 0.034f, -0.032f, 0),      ring(0.696f, 0.009f, 0.031f, -0.027f, 0.005f),
      ring(0.675f, 0.006f, 0.023f, -0.012f, 0.011f), ring(0.668f, 0, 0.008f, 0.008f, 0.013f)};
  sculpt.Loft(sculpt.Span(hand, 1, 0), sculpt.Pick(6, 4),
              {atlas::FromTheSide(atlas::kHand), ArmSkin});
  if (!sculpt.Near()) return;
  // The thumb hangs wholly on the hand bone. ArmSkin would give its lower end partly to the
  // fingers, and it would bend with them.
  sculpt.Tube({{{x - 0.003f, 0.792f, 0}, 0.011f * girth},
               {{x - 0.010f, 0.760f, 0.026f * girth}, 0.011f * girth},
               {{x - 0.014f, 0.731f, 0.037f * girth}, 0.008f * girth},
               {{x - 0.015f, 0.720f, 0.039f * girth}, 0}},
              4, {atlas::Flat(Swatch::kSkin), [](Vec3) { return OnBone(Bone::RightHand); }});
}

}  // namespace

Vec3 FaceNormal(Vec3 position, Vec3 normal) {
  // 0 up to z = 0.01 and 1 from z = 0.07, so the sides blend into the face without an edge.
  const float onFace = Smooth(InverseLerp(0.01f, 0.07f, position.z));
  return Lerp(normal, Vec3(normal.x * 0.35f, 0.25f + normal.y * 0.3f, 0.9f), onFace * 0.85f);
}

void SculptHead(Sculpt& sculpt, const Physique& physique) {
  // Columns crowd round the nose.
  const std::vector<float> azimuths =
      sculpt.Near()
          ? std::vector<float>{0, 7, 26, 48, 72, 100, 138, 180, 222, 260, 288, 312, 334, 353, 0}
          : std::vector<float>{0, 50, 110, 180, 250, 310, 0};
  const Profile head = sculpt.Span(physique.head, 2, 0);
  // Chosen by the facet's direction, not point by point, so one facet does not stretch across two
  // places in the atlas.
  const auto painted = [](const Spot& spot) {
    return spot.facet.z > 0 ? atlas::kHead.Uv(Vec2(spot.position))
                            : atlas::Flat(Swatch::kSkin)(spot);
  };
  sculpt.Sheet(static_cast<int>(head.size()), static_cast<int>(azimuths.size()),
               [&](int row, int column) {
                 // The first and the last column both stand at azimuth 0, so both move and the
                 // seam stays shut. Writing 360 for the last would leave it behind.
                 const bool nose = head[row].y == kNoseY && azimuths[column] == 0;
                 return head[row].At(azimuths[column]) + Vec3(0, 0, nose ? 0.009f : 0);
               },
               {.uv = painted, .skin = HeadSkin, .bend = FaceNormal});

  const float neck = physique.neckRadius;
  // The top ring, at 1.44, lies above the chin and is hidden in the head.
  const Profile throat{Ring::Round(1.44f, neck * 1.05f), Ring::Round(1.375f, neck),
                       Ring::Round(1.335f, neck * 1.2f)};
  sculpt.Loft(sculpt.Span(throat, 2, 0), sculpt.Pick(8, 4),
              Surface{atlas::Flat(Swatch::kNeck), TrunkSkin}.At({0, 0, -0.008f}));
  if (!sculpt.Near()) return;
  sculpt.Mirrored([&] {
    sculpt.Plate(
        {{0.008f, 0.012f},
         {-0.006f, 0.021f},
         {-0.016f, 0.012f},
         {-0.011f, -0.008f},
         {0.006f, -0.02f}},
        0.012f,
        Surface{atlas::Flat(Swatch::kSkin), HeadSkin}.At({0.091f, 1.473f, 0.002f}, {0, -118, 0}));
  });
}

// The hand is made whatever `top` is; a long sleeve shortens just the arm.
void SculptArms(Sculpt& sculpt, const Physique& physique, float top) {
  sculpt.Mirrored([&] {
    sculpt.Loft(sculpt.Span(physique.arm, top, 0), sculpt.Pick(8, 4),
                {atlas::Flat(Swatch::kSkin), ArmSkin});
    SculptHand(sculpt, physique);
  });
}

void SculptShins(Sculpt& sculpt, const Physique& physique, float hemY) {
  sculpt.Mirrored([&] {
    // The extra 0.03 hides the cut edge: a hem at 0.50 has the leg start at 0.53.
    sculpt.Loft(sculpt.Span(physique.leg, hemY + 0.03f, 0), sculpt.Pick(8, 4),
                {atlas::Unrolled(atlas::kLeg), LegSkin});
  });
}

}  // namespace people
