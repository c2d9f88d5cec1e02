/*
 * Builds a head of hair as meshes around the skull, from a handful of numbers per style. A place
 * on the hair is an azimuth, a run down the strand and a lift off the skull, and OnStrand turns
 * these into a point for the cap and the locks alike. BuildHair puts the cap, knots, peaks and
 * locks into one mesh, and hanging tails into another that is skinned to chains of bones. Where a
 * hat would clash with the style, it also builds a second crown with that hair moved or left out.
 */
#include "content/wardrobe/hair.h"

#include "content/people/physique.h"
#include "content/people/toon.h"
#include "content/wardrobe/hat_room.h"
#include "platform/assets/assets.h"
#include "platform/kits/spring_bone/spring_bone.h"
#include "platform/render/drawing.h"
#include "platform/render/renderer.h"

namespace people {
namespace {

// A place on a strand is its run: 0 at the crown, 1 at the skull's widest, then straight down.
constexpr float kDropPerRun = 0.16f;  // metres
// The run at which the texture ends, shared by the lock UVs and HairMaterial. Run 4 is a drop of
// (4 - 1) * 0.16 = 0.48 m.
constexpr float kLongestRun = 4;
// Metres off the skull.
constexpr float kCapLift = 0.009f;
// More than kCapLift, so that locks lie 5 mm outside the near cap before any flare.
constexpr float kLockLift = 0.014f;
constexpr float kRidge = 0.008f;
constexpr int kTailJoints = 3;

// Turns metres below the skull's middle into a run. Below the middle it is linear: 0.08 gives 1 +
// 0.08 / 0.16 = 1.5. A negative drop lies above it and gives the angle from the crown at which the
// ellipsoid has that height, so -drop must not exceed kSkullRadii.y. Both branches give 1 at drop
// 0.
float RunOf(float drop) {
  return drop >= 0 ? 1 + drop / kDropPerRun : std::acos(-drop / kSkullRadii.y) / (kPi / 2);
}

// Azimuth is in degrees, 0 at the front (+z) and 90 on +x. Up to run 1 the point moves over the
// ellipsoid; past it the angle stays at the equator and only the drop grows.
Vec3 OnStrand(float azimuth, float run, float lift) {
  const float drop = std::max(0.0f, run - 1) * kDropPerRun;
  // Long hair gathers behind the shoulders.
  const float behind = std::abs(DeltaAngle(0, azimuth)) > 82 ? Smooth((drop - 0.09f) / 0.16f) : 0;
  // Takes effect between drops of 0.09 and 0.25 m. A strand at 100 degrees ends up 0.45 of the
  // remaining 80 further on, at 136. Strands within 82 degrees of the front keep their azimuth.
  azimuth += DeltaAngle(azimuth, 180) * 0.45f * behind;
  const float polar = std::min(run, 1.0f) * kPi / 2;
  const Vec3 out{std::sin(Radians(azimuth)) * std::sin(polar), std::cos(polar),
                 std::cos(Radians(azimuth)) * std::sin(polar)};
  const Vec3 point = out * (kSkullRadii + lift * Vec3(1, 0.8f, 1));
  return {point.x * (1 + 0.4f * behind), point.y - drop, point.z - 0.03f * behind};
}

/// Shades a head of hair as one round mass, with a hint of each lock.
Vec3 Rounded(Vec3 position, Vec3 normal) {
  // Below the skull's middle the height is ignored, so the direction points level outwards. The
  // 0.012 keeps it from being zero on the vertical axis, where it could not be normalised.
  const Vec3 out = Normalized({position.x, std::max(position.y, 0.0f) + 0.012f, position.z});
  // The tips keep their own normals, which their outlines follow.
  const float tip = InverseLerp(0.3f, 0.7f, -normal.y);
  return Lerp(normal, out, 0.8f - 0.45f * tip);
}

struct Lock {
  float azimuth = 0;
  float halfWidth = 12;  // degrees
  // Metres below the skull's middle at which it ends; negative is above.
  float drop = 0;
  float sweep = 0;  // degrees that its tip moves on
  // Metres off the skull gained towards the tip, by the square of the way there. Negative presses
  // the tip in.
  float flare = 0;
  float lift = 0;
  // Share of the half width left at the last row: 0 closes to a point.
  float bluntness = 0;
  float wave = 0;
};

void AddLock(Sculpt& sculpt, const Lock& lock, Color dye) {
  const float end = RunOf(lock.drop);
  // The crown is round and needs even steps; the rest is spread over the length.
  std::vector<float> runs;
  // Crown rows stop 0.14 short of the end, so that they do not crowd the rows below. The lock has
  // to end past run 0.14, or none is kept and runs.back() has nothing to return.
  for (const float run : {0.0f, 0.24f, 0.46f, 0.68f, 0.9f}) {
    if (run < end - 0.14f) runs.push_back(run);
  }
  const float from = runs.back();
  // A drop of 0.42 ends at run 3.625: five crown rows, then 5 more from 0.9 on, or 7 if waved,
  // since the ripple alternates by row. The power below 1 sets the rows closer together towards
  // the tip.
  const int steps = end > 2.2f ? (lock.wave > 0 ? 7 : 5) : end > 1.45f ? 4 : 2;
  for (int i = 1; i <= steps; ++i)
    runs.push_back(Lerp(from, end, std::pow(1.0f * i / steps, 0.85f)));

  const int last = static_cast<int>(runs.size()) - 1;
  const auto point = [&](int row, int column) {
    const float run = runs[row];
    // Stays 0 down to run 0.6 and reaches 1 at the tip. A lock that ends before run 0.9 starts 0.3
    // ahead of its end instead.
    const float along = InverseLerp(std::min(0.6f, end - 0.3f), end, run);
    const float taper =
        row == last ? lock.bluntness : 1 - (1 - lock.bluntness) * 0.75f * along * along * along;
    // Columns 0 to 3 give -1, 0, 1, -1: edge, ridge, edge and the first edge again, so that the
    // sheet closes round the lock and has an underside.
    const float across = column % 3 - 1.0f;
    const float ripple = run > 1.2f ? lock.wave * (row % 2 ? 1 : -0.4f) : 0;
    const float lift = kLockLift + lock.lift + lock.flare * along * along + ripple +
                       (across == 0 && row < last ? kRidge * std::min(1.0f, run * 3) : 0);
    return OnStrand(lock.azimuth + lock.sweep * along * along + across * lock.halfWidth * taper,
                    run, lift);
  };
  const auto uv = [&](const Spot& spot) {
    // Columns 0, 1 and 2 get u 0, 0.5 and 1. Column 3 gets 1 as well, which keeps the underside on
    // the dark border of the texture. V follows the row's run and not its number, so uneven rows
    // do not stretch the picture.
    const int column = std::lround(spot.grid.x * 3);
    return Vec2(column == 3 ? 1 : column / 2.0f,
                runs[std::lround(spot.grid.y * last)] / kLongestRun);
  };
  sculpt.Sheet(last + 1, 4, point, {.uv = uv, .color = dye, .bend = Rounded});
}

// An empty list means a bare forehead, which AddCap, AddPeaks and FitsUnderAHat test for. Any
// other list needs at least three locks, because AddCap takes the fringe's length from the third.
std::vector<Lock> FringeLocks(Fringe fringe) {
  switch (fringe) {
    case Fringe::kWispy:
      return {{-43, 11, 0.042f, -3, -0.008f},       {-26, 12, 0.020f, -4, -0.006f, 0.002f},
              {-9, 11, 0.034f, 5, -0.006f, 0.004f}, {8, 10, 0.026f, 5, -0.006f, 0.001f},
              {25, 12, 0.019f, 6, -0.006f, 0.003f}, {43, 11, 0.042f, 3, -0.008f}};
    case Fringe::kBlunt: {
      std::vector<Lock> locks;
      // Locks 20 degrees apart with half widths of 12 overlap by 4, so the even ones lie 2 mm
      // higher. The drop grows from 0.017 in the middle to 0.025 at the sides.
      for (int i = -2; i <= 2; ++i) {
        locks.push_back(
            {i * 20.0f, 12, 0.017f + 0.002f * i * i, 0, -0.005f, 0.002f * (i % 2 == 0), 0.72f});
      }
      return locks;
    }
    case Fringe::kSwept:
      return {{-45, 11, 0.04f, -6, -0.008f},          {-27, 12, 0.008f, 12, -0.005f, 0.005f},
              {-11, 13, 0.024f, 18, -0.006f, 0.004f}, {8, 13, 0.026f, 22, -0.007f, 0.002f},
              {28, 14, 0.045f, 22, -0.008f, 0.001f},  {46, 11, 0.05f, 8, -0.008f}};
    case Fringe::kParted:
      return {{-42, 13, 0.06f, -10, -0.008f},         {-24, 12, 0.032f, -20, -0.005f, 0.003f},
              {-9, 10, 0.006f, -17, -0.002f, 0.006f}, {9, 10, 0.006f, 17, -0.002f, 0.006f},
              {24, 12, 0.032f, 20, -0.005f, 0.003f},  {42, 13, 0.06f, 10, -0.008f}};
    case Fringe::kSpiky:
      return {{-44, 12, 0.024f, -9, 0.004f},       {-25, 13, 0.012f, -10, 0.008f, 0.003f},
              {-6, 13, 0.036f, 4, 0.002f, 0.005f}, {12, 12, 0.014f, 10, 0.01f, 0.002f},
              {29, 12, 0.02f, 9, 0.005f, 0.004f},  {46, 11, 0.022f, 9, 0.004f}};
    case Fringe::kCropped:
      return {{-42, 14, -0.018f, -3, -0.006f},
              {-21, 14, -0.026f, 3, -0.004f, 0.002f},
              {0, 14, -0.02f, 5, -0.004f},
              {21, 14, -0.026f, 5, -0.004f, 0.002f},
              {42, 14, -0.018f, 3, -0.006f}};
    case Fringe::kBack:
    case Fringe::kQuiff:
      return {};
  }
  return {};
}

std::vector<Lock> LocksOf(const Hairstyle& style) {
  std::vector<Lock> locks = FringeLocks(style.fringe);
  const float blunt = style.fringe == Fringe::kBlunt ? 0.6f : 0;
  const float shag = style.shag * 0.03f;
  for (const float side : {1, -1}) {
    // In front of the ear, hugging the cheek.
    const float hug = -std::min(0.024f, style.side * 0.19f);
    // The hug grows with the length up to 24 mm: a side of 0.07 is drawn in by 13 mm, one of 0.13
    // by the full amount.
    locks.push_back(
        {side * 61, 12, style.side, -side * 3, hug + shag / 2, 0.003f, blunt, style.wave});
    const bool coversEars = style.back > 0.12f;
    locks.push_back({side * 79, 13, coversEars ? std::min(style.back, 0.16f) : 0.035f, 0,
                     coversEars ? std::min(style.flare, 0.02f) : shag - 0.008f, 0, blunt});
  }
  // Shorter layers lift off the rest.
  for (int i = 0; style.shag > 0 && i < 9; ++i) {
    // Nine locks go round the back from 68 to 292 degrees. A drop below zero with a flare above
    // zero is what CrownMesh knows them by under a hat.
    const bool upper = i % 2 == 1;
    locks.push_back({68 + i * 28.0f, 17, upper ? -0.052f : -0.005f, (i - 4) * -3.0f,
                     0.008f + style.shag * 0.026f, 0.004f});
  }
  for (int i = -4; i <= 4; ++i) {
    // Nine locks 20.5 degrees apart cover 98 to 262. The odd ones are cut to 0.9 of the length, or
    // to 0.996 in a blunt cut, whose edge stays nearly level.
    const bool outer = i % 2 == 0;
    float drop = style.back * (outer ? 1 : 0.9f + blunt * 0.16f);
    // Short hair rises towards the ears: the outermost locks keep 1 - 0.03 * 16 = 0.52 of their
    // length.
    if (style.back <= 0.12f) drop *= 1 - 0.03f * i * i;
    locks.push_back({180 + i * 20.5f, 15, drop, i * style.shag * 3,
                     style.flare + (outer ? shag : 0), outer ? 0.003f : 0, blunt, style.wave});
  }
  return locks;
}

/// Near, it closes the gaps between the locks; from afar it is all the hair there is.
void AddCap(Sculpt& sculpt, const Hairstyle& style, Color dye) {
  const bool near = sculpt.Near();
  const bool bare = FringeLocks(style.fringe).empty();
  // Near, the edge stays high beneath the fringe locks. From afar it has to be the fringe, so it
  // comes down to 1 cm short of the third lock.
  const float fringe = bare || near ? -0.042f : FringeLocks(style.fringe)[2].drop - 0.01f;
  // With a back of 0.42 the near cap stops at 0.2 and leaves the rest to the locks, while the far
  // one reaches 0.399.
  const float back = std::max(0.1f, near ? std::min(style.back * 0.8f, 0.2f) : style.back * 0.95f);
  const float ear = style.back > 0.12f ? std::min(back, 0.12f) : 0.03f;
  const std::pair<float, float> edge[] = {{0, fringe},
                                          {36, near ? fringe + 0.006f : fringe},
                                          {62, near ? 0.02f : style.side},
                                          {90, ear},
                                          {108, back * 0.8f},
                                          {140, back},
                                          {180, back}};
  // The seven entries cover one side from front to back. Columns 7 to 12 walk them backwards with
  // the azimuth negated, so the last column meets the first at the forehead.
  const int half = std::size(edge) - 1, rows = sculpt.Pick(6, 5);
  const auto point = [&](int row, int column) {
    const auto [azimuth, drop] = edge[column <= half ? column : 2 * half - column];
    const float end = RunOf(drop);
    const float crown = std::min(1.0f, end * 0.9f);
    // The last row alone takes the hanging length; the others spread over the crown.
    const float run = row == rows - 1 ? end : crown * row / (rows - 2);
    const float nape =
        style.back <= 0.12f ? -0.03f * InverseLerp(80, 160, azimuth) : std::min(style.flare, 0.0f);
    const float hug = row == rows - 1 && drop > 0.04f ? nape : 0;
    // The far lift of 0.022 equals kLockLift + kRidge, the height of the ridges that it stands in
    // for.
    return OnStrand(column <= half ? azimuth : -azimuth, run, (near ? kCapLift : 0.022f) + hug);
  };
  // The whole cap uses one point of the texture: v 0.22 is run 0.88, below the shine and clear of
  // the dark borders. Near, it is darkened to give depth between locks, except on a bare forehead,
  // where the cap itself shows.
  const Surface surface{.uv = [](const Spot&) { return Vec2(0.5f, 0.22f); },
                        .color = near && !bare ? dye.Shaded(0.8f) : dye,
                        .bend = Rounded};
  sculpt.Sheet(rows, 2 * half + 1, point, surface);
  // Otherwise the two lowest rows are laid again with the columns reversed, from 10 to 2, which
  // turns the faces inwards and leaves out the stretch over the forehead.
  if (!near && style.back <= 0.12f) return;
  // The inside, which shows on both sides of the neck.
  sculpt.Sheet(2, 2 * half - 3,
               [&](int row, int column) { return point(rows - 2 + row, 2 * half - 2 - column); },
               {.uv = surface.uv, .color = dye.Shaded(0.62f)});
}

// Goes through the texture four times round a tube, and from run 0.2 to 2.2 along it, which takes
// in the shine.
Surface Strands(Color dye) {
  return {.uv = [](const Spot& spot) { return Vec2(spot.grid.x * 4, 0.05f + spot.grid.y * 0.5f); },
          .color = dye};
}

/// A pointed tuft that leaves the skull and bends towards `lean`.
void AddTuft(Sculpt& sculpt, float azimuth, float run, float radius, float length, Vec3 lean,
             Color dye) {
  const Vec3 root = OnStrand(azimuth, run, 0), out = Normalized(root);
  sculpt.Tube({{root, radius},
               {root + (out * 0.6f + lean * 0.35f) * length, radius * 0.55f},
               {root + (out * 0.8f + lean) * length, 0}},
              sculpt.Pick(4, 3), Strands(dye), Cross(out, Vec3(0.3f, 0.2f, 1)));
}

void AddCombedBack(Sculpt& sculpt, const Hairstyle& style, Color dye) {
  for (int i = -2; i <= 2; ++i) {
    // Outer strands lie lower and start further back, by up to 26 mm, to follow the round of the
    // skull.
    const float x = i * 0.033f, fall = 0.0065f * i * i;
    sculpt.Tube({{{x, 0.036f - fall * 0.4f, 0.086f - fall}, 0.012f},
                 {{x, 0.076f - fall, 0.076f - fall * 0.7f}, 0.027f},
                 {{x * 1.05f, 0.103f - fall * 1.3f, 0.015f}, 0.028f},
                 {{x, 0.1f - fall * 1.3f, -0.085f + fall}, 0}},
                sculpt.Pick(5, 3), Strands(dye), kRight);
  }
  if (style.fringe != Fringe::kQuiff) return;
  sculpt.Tube({{{0, 0.1f, 0}, 0.035f},
               {{0, 0.095f, 0.09f}, 0.052f},
               {{0, 0.095f, 0.16f}, 0.044f},
               {{0, 0.1f, 0.19f}, 0.022f},
               {{0, 0.1f, 0.195f}, 0}},
              sculpt.Pick(8, 4), Strands(dye), kUp, 0.8f);
}

/// Under a hat they are tied at the nape.
void AddKnots(Sculpt& sculpt, Tail tail, Color dye, bool hatted) {
  const auto knot = [&](Vec3 high, Vec3 low, Vec3 radii) {
    sculpt.Ball(hatted ? low : high, radii, sculpt.Pick(8, 4), Strands(dye));
  };
  constexpr Vec3 kNape{0, -0.068f, -0.13f};
  if (tail == Tail::kBun) knot({0, -0.005f, -0.145f}, kNape, {0.055f, 0.052f, 0.045f});
  if (tail == Tail::kTopknot) knot({0, 0.125f, -0.055f}, kNape, Vec3(0.045f));
  if (tail == Tail::kBuns) {
    sculpt.Mirrored([&] {
      knot({0.098f, 0.088f, -0.03f}, {0.088f, -0.062f, -0.088f}, Vec3(0.046f));
    });
  }
}

/// Whatever rises from the crown, and so has no room under a hat.
void AddPeaks(Sculpt& sculpt, const Hairstyle& style, Color dye) {
  if (FringeLocks(style.fringe).empty()) AddCombedBack(sculpt, style, dye);
  // At a shag of 0.7 there are 7 tufts near and 3 far; at 1 there are 11 and 5.
  const int tufts = style.shag < 0.65f ? 0 : static_cast<int>(style.shag * sculpt.Pick(11, 5));
  for (int i = 0; i < tufts; ++i) {
    // Steps of the golden angle keep the tufts from lining up, and the square root spreads them
    // evenly over the area instead of bunching them at the crown.
    const float azimuth = 170 + i * 137.5f, run = 0.1f + 0.4f * std::sqrt(1.0f * i / tufts);
    const Vec3 lean = Normalized(Flat(OnStrand(azimuth, 1, 0))) * 0.45f + Vec3(0, 0, -0.3f);
    AddTuft(sculpt, azimuth, run, 0.034f, 0.04f + 0.03f * style.shag, lean, dye);
  }
  if (!sculpt.Near() || !style.cowlick) return;
  sculpt.Tube({{{0, 0.11f, 0}, 0.004f},
               {{0.006f, 0.15f, 0.008f}, 0.008f},
               {{0.03f, 0.17f, 0.03f}, 0.008f},
               {{0.06f, 0.155f, 0.05f}, 0}},
              3, Strands(dye));
}

std::shared_ptr<Mesh> CrownMesh(const Hairstyle& style, Color dye, bool hatted) {
  return Sculpt::Make([&](Sculpt& sculpt) {
    AddCap(sculpt, style, dye);
    AddKnots(sculpt, style.tail, dye, hatted);
    if (!hatted) AddPeaks(sculpt, style, dye);
    if (!sculpt.Near()) return;
    for (const Lock& lock : LocksOf(style)) {
      // Picks out the shag layers. A cropped fringe also ends above the skull's middle, but its
      // flare is negative, so it stays.
      const bool liftsOffTheCrown = lock.drop < 0 && lock.flare > 0;
      if (!hatted || !liftsOffTheCrown) AddLock(sculpt, lock, dye);
    }
  });
}

// These tails are rooted above the skull's middle, at 0.05 to 0.06; the others start at -0.04 or
// lower.
bool IsTiedHigh(Tail tail) {
  using enum Tail;
  return tail == kPony || tail == kSidePony || tail == kTwins || tail == kCurls;
}

// True if the ordinary crown can stay as it is under a hat. The tests mirror what `hatted` changes
// in CrownMesh, plus the high tails, so a new piece in AddPeaks needs a test here too.
bool FitsUnderAHat(const Hairstyle& style) {
  using enum Tail;
  const bool knotted = style.tail == kBun || style.tail == kBuns || style.tail == kTopknot;
  return !knotted && !IsTiedHigh(style.tail) && style.shag == 0 && !style.cowlick &&
         !FringeLocks(style.fringe).empty();
}

using Strand = std::vector<Bead>;

/// Doubles the beads of a strand that has few.
Strand Smoothed(const Strand& strand) {
  const int last = static_cast<int>(strand.size()) - 1;
  // A plait's 10 beads pass through unchanged; the 5 or 7 of the other tails become 8 or 12.
  if (last > 7) return strand;
  const auto at = [&](int i) {
    const Bead& bead = strand[std::clamp(i, 0, last)];
    return Vec4(bead.position, bead.radius);
  };
  Strand smooth{strand[0], strand[1]};
  for (int i = 1; i < last; ++i) {
    // A cubic through four beads, taken half way, for position and radius together. In the pony's
    // last span the end bead counts twice, and the radii 0.044, 0.028, 0, 0 give (9 * 0.028 -
    // 0.044) / 16 = 0.013.
    const Vec4 between = ((at(i) + at(i + 1)) * 9.0f - at(i - 1) - at(i + 2)) / 16.0f;
    smooth.insert(smooth.end(), {{Vec3(between), between.w}, strand[i + 1]});
  }
  return smooth;
}

/// A hanging rope whose radius goes in and out, as a braid's or a ringlet's does.
Strand Plaited(Vec3 root, Vec3 knee, float length, float radius, float pinch) {
  constexpr int kBeads = 9;
  Strand strand{{root, radius * 0.6f}};
  for (int i = 0; i < kBeads; ++i) {
    const float along = i / (kBeads - 1.0f);
    // Odd beads are full and even ones pinched, all shrinking by up to 30 percent, and the last
    // closes the tip.
    const float swell = i == kBeads - 1 ? 0 : (i % 2 ? 1 : pinch) * (1 - 0.3f * along);
    strand.push_back(
        {knee + Vec3(i % 4 < 2 ? 0.003f : -0.003f, -length * along, 0), radius * swell});
  }
  return strand;
}

// Beads go from the root through the tie to the tip, relative to the skull's middle. AddTails
// relies on this: bead 1 gets the tie and the first bone, and the heights of bead 1 and the last
// bead scale the skin weights.
std::vector<Strand> TailsOf(Tail tail) {
  const auto pair = [](Strand right) {
    Strand left = right;
    for (Bead& bead : left) bead.position.x *= -1;
    return std::vector{right, left};
  };
  const Strand twin{{{0.085f, 0.06f, -0.04f}, 0.012f},   {{0.118f, 0.082f, -0.052f}, 0.017f},
                    {{0.155f, 0.068f, -0.064f}, 0.035f}, {{0.178f, -0.01f, -0.072f}, 0.044f},
                    {{0.178f, -0.12f, -0.085f}, 0.039f}, {{0.165f, -0.23f, -0.108f}, 0.025f},
                    {{0.178f, -0.33f, -0.12f}, 0}};
  switch (tail) {
    case Tail::kPony:
      return {{{{0, 0.055f, -0.09f}, 0.014f},
               {{0, 0.08f, -0.125f}, 0.018f},
               {{0, 0.078f, -0.168f}, 0.039f},
               {{0, 0.005f, -0.198f}, 0.05f},
               {{0, -0.1f, -0.19f}, 0.044f},
               {{0, -0.2f, -0.168f}, 0.028f},
               {{0, -0.3f, -0.18f}, 0}}};
    case Tail::kLowPony:
      return {{{{0, -0.05f, -0.09f}, 0.03f},
               {{0, -0.085f, -0.118f}, 0.016f},
               {{0, -0.14f, -0.135f}, 0.035f},
               {{0, -0.23f, -0.135f}, 0.034f},
               {{0, -0.36f, -0.125f}, 0}}};
    case Tail::kSidePony:
      return {twin};
    case Tail::kTwins:
      return pair(twin);
    case Tail::kLowTwins:
      return pair({{{0.065f, -0.05f, -0.06f}, 0.025f},
                   {{0.092f, -0.085f, -0.075f}, 0.014f},
                   {{0.112f, -0.13f, -0.092f}, 0.034f},
                   {{0.118f, -0.21f, -0.112f}, 0.031f},
                   {{0.11f, -0.32f, -0.12f}, 0}});
    case Tail::kBraid:
      return {Plaited({0, -0.04f, -0.09f}, {0, -0.1f, -0.128f}, 0.36f, 0.036f, 0.6f)};
    case Tail::kBraids:
      return pair(Plaited({0.06f, -0.04f, -0.06f}, {0.088f, -0.11f, -0.112f}, 0.3f, 0.029f, 0.6f));
    case Tail::kCurls:
      return pair(Plaited({0.085f, 0.05f, -0.04f}, {0.148f, 0.055f, -0.06f}, 0.26f, 0.05f, 0.62f));
    default:
      return {};
  }
}

/// Gives each tail a chain of bones under `scalp`, and skins it to them.
void AddTails(Object& root, const std::vector<Strand>& tails, Color dye,
              const std::shared_ptr<Material>& material) {
  Object& scalp = root.AddChild("Scalp");
  SpringBone& spring = root.Add<SpringBone>();
  spring.colliders = {{root, {}, 0.11f}};
  std::vector<Mesh::Bone> bones{{"Scalp", {}}};
  for (const Strand& tail : tails) {
    Object* above = &scalp;
    Vec3 last;
    for (int joint = 0; joint < kTailJoints; ++joint) {
      // Picks beads 1, 3 and 5 of 7, or 1, 4 and 7 of a plait's 10.
      const Vec3 at = tail[1 + (tail.size() - 2) * joint / kTailJoints + (joint > 0)].position;
      // The bind matrix undoes the joint's place from the scalp, while the child's offset counts
      // from the joint above. Bone 0 is the scalp and tail i starts at 1 + 3 * i, as the skinning
      // below assumes.
      bones.push_back({"Tail" + std::to_string(bones.size()), Compose(-at)});
      above = &above->AddChild(bones.back().name, at - last);
      last = at;
      if (joint == 0) spring.roots.push_back(above);
    }
  }
  const auto recipe = [&](Sculpt& sculpt) {
    for (size_t i = 0; i < tails.size(); ++i) {
      const Strand& tail = tails[i];
      Surface surface = Strands(dye);
      surface.skin = [&](Vec3 position) {
        const float along =
            InverseLerp(tail[1].position.y, tail.back().position.y, position.y) * kTailJoints;
        // Each vertex is shared between its joint's bone and the one above, which for joint 0 is
        // the scalp. At 1.2 joints down the first tail, bone 2 gets 0.2 * 2 + 0.3 = 0.7 and bone 1
        // the rest.
        const int joint = std::min(static_cast<int>(along), kTailJoints - 1),
                  bone = 1 + i * kTailJoints + joint;
        return Mix(OnBone(joint == 0 ? 0 : bone - 1), OnBone(bone),
                   Clamp01((along - joint) * 2 + 0.3f * (joint > 0)));
      };
      const Strand far{tail.front(), tail[2], tail[tail.size() - 3], tail.back()};
      sculpt.Tube(sculpt.Near() ? Smoothed(tail) : far, sculpt.Pick(8, 3), surface,
                  {0.5f, 0.1f, 1});
      if (!sculpt.Near()) continue;
      sculpt.Ball(tail[1].position, Vec3(tail[1].radius + 0.007f), 5,
                  surface.In(dye.Shaded(0.45f)));
    }
  };
  root.AddChild("Tails")
      .Add<SkinnedRenderer>(Sculpt::Make(recipe, bones), material)
      .SetRootBone(scalp);
}

/// X goes across one lock and Y down its run. It is a little grey, so that the shine shows on any
/// tint.
std::shared_ptr<Material> HairMaterial() {
  Drawing drawing(64, 256);
  drawing.Scale({64, 256 / kLongestRun});
  const Color body = Color::Grey(0.82f), under{0.62f, 0.58f, 0.66f};
  drawing.Fill(Paint::Linear({0, 0.7f}, {0, 2.6f}, {body, Lerp(body, under, 0.25f), body}));
  // The shine, between runs 0.5 and 0.79. It meets both borders at the same heights, so it joins
  // up where the texture repeats.
  drawing.Fill(Path::Polygon({{0, 0.58f},
                              {0.2f, 0.53f},
                              {0.36f, 0.57f},
                              {0.58f, 0.5f},
                              {0.76f, 0.57f},
                              {1, 0.58f},
                              {1, 0.67f},
                              {0.8f, 0.69f},
                              {0.64f, 0.79f},
                              {0.46f, 0.68f},
                              {0.26f, 0.74f},
                              {0, 0.67f}}),
               Color{});
  // Each strip straddles a border, so locks darken along both edges from run 0.6 down.
  for (const float x : {0, 1}) {
    drawing.Fill(Path::Polygon({{x, 0.6f},
                                {x + 0.17f, 1.15f},
                                {x + 0.17f, kLongestRun},
                                {x - 0.17f, kLongestRun},
                                {x - 0.17f, 1.15f}}),
                 under.WithAlpha(0.7f));
  }
  const std::shared_ptr<Texture> texture = drawing.ToTexture();
  // Needed because Strands takes u up to 4.
  texture->repeats = true;
  return ToonMaterial(texture);
}

}  // namespace

void RegisterHairMaterial() { Assets::Register<Material>("Hair_Mat", HairMaterial); }

// Judges by where the tails are rooted; 2 cm either side of the middle counts as neither. Styles
// without a hanging tail, knots included, get 42.
float PortraitYaw(const Hairstyle& style) {
  bool left = false, right = false;
  for (const Strand& tail : TailsOf(style.tail)) {
    left |= tail.front().position.x < -0.02f;
    right |= tail.front().position.x > 0.02f;
  }
  // Seen from the left, the head would hide a tail on its right.
  if (left && right) return 12;
  return right ? -42 : 42;
}

void BuildHair(Object& root, const Hairstyle& style, Color dye) {
  const auto material = Assets::Load<Material>("Hair_Mat");
  root.Add<MeshRenderer>(CrownMesh(style, dye, false), material).farDistance = kNearPeople;
  if (const std::vector<Strand> tails = TailsOf(style.tail); !tails.empty()) {
    AddTails(root, tails, dye, material);
  }
  if (FitsUnderAHat(style)) return;
  MakesRoomForHat& room = AddHattedShape(root, CrownMesh(style, dye, true));
  // AddTails has made the scalp by now, since each high tail has strands. The tails' bones all
  // hang from it, so moving it moves them together.
  if (IsTiedHigh(style.tail)) room.scalp = root.Child("Scalp");
}

}  // namespace people
