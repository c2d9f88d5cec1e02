/*
 * Sews flesh and clothes into one skinned mesh, out of rings that outline a body at given heights.
 * Tailor hands a Sculpt to a Sewing, whose Add methods put the chosen groups of pieces on it. They
 * share bodice_, the trunk widened by the ease, which is worked out once in the constructor;
 * collars, neckwear, belts and bows are placed by slicing it, so they follow the top when it
 * grows. Profiles run from the highest ring to the lowest, and Span cuts out the part between two
 * heights. Skin, legs and boots overlap where they meet, so a change to one height can concern its
 * neighbour.
 */
#include "content/people/atlas.h"
#include "content/people/flesh.h"
#include "content/wardrobe/garment.h"

namespace people {
namespace {

using atlas::Flat;
using atlas::Swatch;

constexpr float kSkirtHemY = 0.475f;  // at the knee, below the hem of the body's own shorts
// The shorts under a skirt come down to the knee, so that a seated lap shows them and not the thigh
// when the skirt rides up, yet end just inside the hem, so that they never peep out below it.
constexpr float kUnderSkirtHemY = kSkirtHemY + 0.005f;
constexpr float kLoose = 0.013f;  // what a top that hangs over the waistband adds at its hem

/// Sews the pieces of one cut on one body.
class Sewing {
 public:
  // bodice_ is computed from physique_, cut_ and ease_, and members are initialised in the order
  // of their declaration, so it must stay declared after them. The sculpt, the physique and the
  // cut are held by reference and have to outlive this object.
  Sewing(Sculpt& sculpt, const Physique& physique, const Cut& cut, float ease)
      : sculpt_(sculpt), physique_(physique), cut_(cut), ease_(ease), bodice_(Bodice()) {}

  void AddFlesh();
  void AddTop();
  void AddCollar();
  void AddNeckwear();
  void AddBottom();
  void AddShoes();

 private:
  bool IsOuter() const { return ease_ >= ease::kOuter; }
  // Goes by the height of the hem and not by the kind of top, so a new number in Cut::HemY can
  // also move the waistband from under the top to over it, and change where skirts and trousers
  // begin.
  bool Tucked() const { return cut_.HemY() > kWaistY - 0.03f; }
  int TrunkSides() const { return sculpt_.Pick(IsOuter() ? 16 : 12, 8); }
  Profile Bodice() const;
  Profile SkirtProfile(float margin, float flare) const;
  Vec3 OnChest(float y, float lift) const { return {0, y, Slice(bodice_, y).front + lift}; }
  void Hemmed(Profile profile, int sides, const Surface& surface);
  void Sleeve();
  void ShirtCollar(Swatch swatch);
  void SailorCollar();
  void Hood();
  void Bow(Vec3 knot, Vec3 euler, float size, bool tails, Swatch swatch);
  void Seat();
  void TrouserLeg();
  void Skirt();
  void Extras();
  void Apron();

  Sculpt& sculpt_;
  const Physique& physique_;
  const Cut& cut_;
  float ease_;
  Profile bodice_;
};

Profile Sewing::Bodice() const {
  Profile bodice = Grown(physique_.trunk, ease_);
  // The neck takes half the ease, so that thick cloth does not stand away from it. This comes
  // before the loop, which may still raise the ring.
  bodice.front() = physique_.trunk.front().Grown(ease_ / 2);
  for (Ring& ring : bodice) {
    // The uppermost rings are lifted as well as widened, to give room above the shoulders: with an
    // ease of 0.02, a ring at 1.30 goes to 1.31.
    if (ring.y > 1.29f) ring.y += ease_ / 2;
    // This comes on top of the ease. Rings from 1.12 upwards keep their fit, so the top hangs
    // loose from there down.
    if (!Tucked() && ring.y < 1.12f) {
      ring = ring.Grown(IsOuter() ? kLoose : 0.0015f);
    }
  }
  return bodice;
}

Profile Sewing::SkirtProfile(float margin, float flare) const {
  Profile skirt = Grown(physique_.trunk, ease_ + margin);
  // A copy, because the last ring is overwritten below while flared still has to read the hips as
  // they were.
  const Ring hips = skirt.back();
  // Mostly to the sides, or it would stand off the lap of anyone who sits.
  const auto flared = [&](float y, float share) {
    // The back lies at negative values, so subtracting moves it outwards. A flare of 0.085 gives
    // the hem 0.068 more at either side, 0.0425 in front and about 0.055 behind.
    const float out = flare * share;
    return Ring{y,
                hips.halfWidth + out * 0.8f,
                hips.front + out * 0.5f,
                hips.back - out * 0.65f,
                y < hips.y,
                0,
                hips.squareness};
  };
  skirt.back() = flared(hips.y, 0.15f);
  // Half the flare is reached at 0.72 and all of it at the hem. The trunk has to end above 0.72,
  // or the rings would be out of order.
  skirt.insert(skirt.end(), {flared(0.72f, 0.5f), flared(kSkirtHemY, 1)});
  return skirt;
}

/// A tube whose lower end turns in, so that nobody sees into it.
void Sewing::Hemmed(Profile profile, int sides, const Surface& surface) {
  // The extra ring lies 0.02 further in and 0.002 above the hem, so it never hangs below it. Other
  // cloth goes without.
  if (sculpt_.Near() && IsOuter()) {
    const Ring hem = profile.back();
    profile.push_back(hem.Grown(-0.02f).AtHeight(hem.y + 0.002f));
  }
  sculpt_.Loft(profile, sides, surface);
}

void Sewing::AddFlesh() {
  SculptHead(sculpt_, physique_);
  // The skin reaches 0.03 above the cuff, into the sleeve. With short sleeves that is 1.155, while
  // the cloth ends at 1.14, or at 1.125 on outer wear, so no gap opens between them.
  SculptArms(sculpt_, physique_, cut_.CuffY() + 0.03f);
  if (cut_.HasSkirt()) {
    SculptShins(sculpt_, physique_, kUnderSkirtHemY);
  } else if (cut_.bottom == Bottom::kShorts) {
    SculptShins(sculpt_, physique_);
  }
}

void Sewing::AddTop() {
  // The limit of 2 is higher than any ring, so nothing is cut off at the neck.
  Hemmed(sculpt_.Span(bodice_, 2, cut_.HemY()), TrunkSides(), {atlas::FrontAndBack, TrunkSkin});
  if (cut_.sleeves != Sleeves::kNone) sculpt_.Mirrored([&] { Sleeve(); });
  Extras();
}

void Sewing::Sleeve() {
  const float cuff = cut_.CuffY() + (IsOuter() ? 0 : 0.015f);
  Profile sleeve = sculpt_.Span(Grown(physique_.arm, 0.001f + ease_ * 0.7f), 2, cuff);
  for (Ring& ring : sleeve) {
    if (cut_.sleeves == Sleeves::kWide) {
      // Drape grows from 0 at 1.27 to 1 at 0.9. Halfway, at 1.085, the ring gains 0.007 all round
      // and its back drops another 0.0375, so the sleeve hangs behind the arm.
      const float drape = InverseLerp(1.27f, 0.9f, ring.y);
      ring = ring.Grown(drape * 0.014f);
      ring.back -= drape * 0.075f;
    } else if (cut_.sleeves == Sleeves::kPuffed && ring.halfWidth > 0 && ring.y > cuff) {
      // The ring at the cuff stays tight, which gathers the puff, and so does a closed tip without
      // width, which growing would open.
      ring = ring.Grown(0.011f);
    }
  }
  if (IsOuter() && cut_.sleeves != Sleeves::kPuffed) sleeve.back() = sleeve.back().Grown(0.005f);
  Hemmed(sleeve, sculpt_.Pick(8, 4), {atlas::Unrolled(atlas::kSleeve), ArmSkin});
}

void Sewing::AddCollar() {
  if (!sculpt_.Near()) return;
  const Ring neck = bodice_.front();
  switch (cut_.top) {
    case Top::kShirt:
      return ShirtCollar(Swatch::kTop);
    case Top::kBlazer:
    case Top::kVest:
    case Top::kCardigan:
      // What shows at the neck of these tops is the shirt beneath, hence the inner colour.
      return ShirtCollar(Swatch::kInner);
    case Top::kSailor:
      return SailorCollar();
    case Top::kHoodie:
      return Hood();
    case Top::kStandCollar:
    case Top::kTrack:
    case Top::kSweater:
      // The band starts inside at 1.378, goes over its rim at 1.384 and comes down outside to
      // 1.345, so it has a visible thickness.
      return sculpt_.Loft({neck.Grown(-0.012f).AtHeight(1.378f), neck.AtHeight(1.384f),
                           neck.Grown(0.006f).AtHeight(1.345f)},
                          10, {atlas::FrontAndBack, TrunkSkin});
    default:
      return;
  }
}

/// The band round the neck; its points are painted on the chest.
void Sewing::ShirtCollar(Swatch swatch) {
  // The band is open by 44 degrees at the front, from 338 round to 22.
  constexpr float kAzimuths[] = {22, 55, 90, 135, 180, 225, 270, 305, 338};
  const Ring neck = bodice_.front();
  const auto point = [&](int row, int column) {
    const float azimuth = kAzimuths[column];
    // The fold rises towards the back of the neck: at 22 degrees the share is 0.2 - 0.2 = 0 and
    // the height 1.357, at 90 degrees it is about 0.62 and the height 1.371.
    const float fold = Lerp(1.357f, 1.38f, std::abs(DeltaAngle(0, azimuth)) / 110 - 0.2f);
    const Ring rings[] = {neck.Grown(-0.014f).AtHeight(fold - 0.008f),
                          neck.Grown(-0.003f).AtHeight(fold), neck.Grown(0.017f).AtHeight(1.35f)};
    return rings[row].At(azimuth);
  };
  sculpt_.Sheet(3, std::size(kAzimuths), point, {Flat(swatch), TrunkSkin});
}

void Sewing::SailorCollar() {
  struct Edge {
    float azimuth, inner, outer;
  };
  // One half of the collar, from the front at 0 degrees to the back at 180, both on the midline
  // where the mirrored half joins it. The inner heights make the V of the neckline, and the outer
  // ones let the flap hang down to 1.18 behind.
  constexpr Edge kEdges[] = {{0, 1.215f, 1.195f},   {14, 1.29f, 1.215f},  {38, 1.355f, 1.262f},
                             {66, 1.358f, 1.300f},  {90, 1.358f, 1.308f}, {118, 1.358f, 1.295f},
                             {136, 1.358f, 1.185f}, {180, 1.358f, 1.18f}};
  constexpr int kRows = 5;
  const Surface surface{[](const Spot& spot) {
                          return atlas::kCollar.Uv({0.5f, 1 - spot.grid.y});
                        },
                        TrunkSkin};
  sculpt_.Mirrored([&] {
    sculpt_.Sheet(
        kRows, std::size(kEdges),
        [&](int row, int column) {
          const Edge& edge = kEdges[column];
          const float y = Lerp(edge.inner, edge.outer, row / (kRows - 1.0f));
          // Slicing the bodice at the point's own height keeps the collar on the cloth whatever
          // the ease; the added 0.007 and 0.005 keep it from sinking into the top.
          return Slice(bodice_, y).Grown(0.007f).At(edge.azimuth) + kUp * 0.005f;
        },
        surface);
  });
}

void Sewing::Hood() {
  const Surface cloth{Flat(Swatch::kTop), [](Vec3) { return OnBone(Bone::Chest); }};
  std::vector<Bead> rim;
  for (int i = 0; i <= 8; ++i) {
    // Runs from 0 at the front to 1 at the nape and back, so the rim is 0.012 thick in front and
    // 0.03 behind. The ninth bead falls on the first one and closes the ring.
    const float behind = std::sin(kPi * i / 8);
    const Ring neck = bodice_.front().Grown(0.024f).AtHeight(1.333f + 0.03f * behind);
    rim.push_back({neck.At(45.0f * i), 0.012f + 0.018f * behind});
  }
  sculpt_.Tube(rim, 5, cloth, kUp);
  sculpt_.Ball({0, 1.29f, Slice(bodice_, 1.29f).back - 0.012f}, {0.095f, 0.075f, 0.042f}, 8, cloth);
}

void Sewing::Bow(Vec3 knot, Vec3 euler, float size, bool tails, Swatch swatch) {
  // The plates are drawn in units of the bow and scaled by size: at 0.052, a loop that reaches
  // 1.02 ends about 0.053 from the knot. Callers pass a knot with x at 0, since the loops are
  // mirrored.
  const Surface silk = Surface{Flat(swatch), TrunkSkin}.At(knot, euler, Vec3(size));
  sculpt_.Mirrored([&] {
    sculpt_.Plate({{0, 0}, {0.8f, 0.48f}, {1.02f, 0.05f}, {0.85f, -0.42f}}, 0.4f, silk);
    if (tails && sculpt_.Near()) {
      // Set 0.04 units off the loops, so that the two plates do not lie in one plane.
      sculpt_.Plate({{0, 0}, {0.72f, -1.05f}, {0.25f, -1.3f}}, 0.2f, silk.At({0, 0, -0.04f}));
    }
  });
  if (sculpt_.Near()) sculpt_.Ball({0, 0, 0.1f}, Vec3(0.24f), 4, silk.In(Color::Grey(0.85f)));
}

void Sewing::AddNeckwear() {
  const Surface silk{Flat(Swatch::kAccent), TrunkSkin};
  switch (cut_.neckwear) {
    case Neckwear::kNone:
      return;
    case Neckwear::kRibbon:
      return Bow(OnChest(1.308f, 0.016f), {-24, 0, 0}, 0.052f, true, Swatch::kAccent);
    case Neckwear::kBowTie:
      return Bow(OnChest(1.325f, 0.016f), {-24, 0, 0}, 0.034f, false, Swatch::kAccent);
    case Neckwear::kScarf:
      sculpt_.Mirrored([&] {
        sculpt_.Plate({{0, 0}, {0.04f, -0.05f}, {0.03f, -0.115f}, {0.003f, -0.06f}}, 0.014f,
                      silk.At(OnChest(1.205f, 0.016f)));
      });
      return sculpt_.Ball(OnChest(1.203f, 0.014f), {0.017f, 0.017f, 0.014f}, 4, silk);
    case Neckwear::kTie: {
      // Under a jacket only the knot stands out; the rest is painted.
      const bool free = cut_.top == Top::kShirt;
      std::vector<Bead> tie{{OnChest(1.334f, 0.005f), 0.011f}, {OnChest(1.31f, 0.006f), 0.007f}};
      if (free) {
        // The loose end follows the chest down and closes in a point, as its last bead has no
        // radius.
        tie.insert(tie.end(), {{OnChest(1.24f, 0.006f), 0.017f},
                               {OnChest(1.18f, 0.006f), 0.021f},
                               {OnChest(1.11f, 0.007f), 0.024f},
                               {OnChest(1.08f, 0.007f), 0}});
      }
      return sculpt_.Tube(tie, 4, silk, kForward, 0.3f);
    }
  }
}

void Sewing::AddBottom() {
  // A skirt comes in addition to the seat and the legs, which then turn into the shorts beneath
  // it.
  if (cut_.HasSkirt()) Skirt();
  Seat();
  sculpt_.Mirrored([&] { TrouserLeg(); });
}

/// From the waist into both thighs, closed between them. Under a skirt it is the seat of the
/// shorts, which keeps the gap between seated thighs from showing the inside of the clothes.
void Sewing::Seat() {
  const bool underSkirt = cut_.HasSkirt();
  // The waistband lies over a top that is tucked in, and under any other; a skirt lies over both.
  const float ease = ease_ + (underSkirt ? -0.004f : Tucked() ? 0.004f : 0);
  // Under a skirt only the part between the thighs is ever seen.
  Profile seat = underSkirt
                     ? Profile{Slice(Grown(physique_.trunk, ease), 0.9f)}
                     : sculpt_.Span(Grown(physique_.trunk, ease), Tucked() ? kWaistY : 0.97f, 0.9f);
  // It runs into the thighs.
  const Ring thigh = Slice(physique_.leg, 0.81f).Grown(ease_ * 0.75f);
  // One ring round both legs, as it reaches from the middle to the outer side of a thigh. The ring
  // after it has no size and closes the seat at 0.775; the legs begin higher, at 0.8 or 0.9, so
  // the two overlap.
  seat.push_back(
      {0.81f, kLegX + thigh.halfWidth, thigh.front * 0.86f, thigh.back * 0.98f, false, 0, 2.5f});
  seat.push_back({0.775f, 0, 0, 0});
  // The seat of trousers shares its part of the atlas with the skirt, while their legs have their
  // own.
  const Surface::Mapping uv = underSkirt ? Flat(Swatch::kLining) : atlas::Unrolled(atlas::kSkirt);
  sculpt_.Loft(seat, underSkirt ? sculpt_.Pick(8, 4) : TrunkSides(), {uv, TrunkSkin});
}

/// Under a skirt, these are the shorts.
void Sewing::TrouserLeg() {
  const bool longLegs = cut_.bottom == Bottom::kTrousers || cut_.bottom == Bottom::kWideTrousers;
  // In boots the trousers end at 0.24, inside the shaft that begins at 0.27.
  const float hem = longLegs          ? (cut_.shoes == Shoes::kBoots ? 0.24f : kAnkleY + 0.005f)
                    : cut_.HasSkirt() ? kUnderSkirtHemY
                                      : kShortsHemY - ease_;
  const float margin = cut_.HasSkirt() ? 0.006f : 0.002f + ease_ * 0.75f;
  Profile leg = sculpt_.Span(Grown(physique_.leg, margin), cut_.HasSkirt() ? 0.8f : 0.9f, hem);
  for (Ring& ring : leg) {
    float least = 0;  // loose cloth does not follow the calf
    if (cut_.bottom == Bottom::kWideTrousers) least = Lerp(0.095f, 0.062f, ring.y / 0.85f);
    if (cut_.bottom == Bottom::kTrousers) least = Lerp(0.046f, 0.064f, ring.y / 0.55f);

    if (cut_.bottom == Bottom::kShorts && IsOuter()) least = 0.066f;
    // Rings are widened to the least width and never narrowed. In trousers the least at 0.275 is
    // 0.055, so a leg of 0.05 gains 0.005 there and one of 0.06 stays as it is.
    if (ring.y < 0.7f) ring = ring.Grown(std::max(0.0f, least - ring.halfWidth));
  }
  const Surface::Mapping uv =
      cut_.HasSkirt() ? Flat(Swatch::kLining) : atlas::Unrolled(atlas::kTrouser);
  Hemmed(leg, sculpt_.Pick(8, 4), {uv, LegSkin});
}

void Sewing::Skirt() {
  const float flare = cut_.bottom == Bottom::kStraight ? 0.024f
                      : cut_.bottom == Bottom::kPleats ? 0.062f
                                                       : 0.085f;
  const int sides = sculpt_.Pick(cut_.bottom == Bottom::kStraight ? 16 : 24, 8);
  // Folds need the full 24 sides; a straight skirt or the coarser count of 8 stays smooth.
  const float fold = sides == 24 ? 0.011f : 0;
  const auto pleat = [&](const Profile& rings, const Surface::Mapping& uv) {
    const auto point = [&](int row, int column) {
      // Odd columns stand out, by nothing at 0.88, 0.0055 at about 0.68 and 0.011 at the hem. The
      // extra last column repeats column 0 to close the skirt, which fits only while the number of
      // sides is even.
      const float depth = column % 2 * fold * InverseLerp(0.88f, kSkirtHemY, rings[row].y);
      return rings[row].Grown(depth).At(360.0f * (column % sides) / sides);
    };
    sculpt_.Sheet(static_cast<int>(rings.size()), sides + 1, point, {uv, SkirtSkin});
  };
  Profile skirt =
      sculpt_.Span(SkirtProfile(Tucked() ? 0.004f : 0, flare), Tucked() ? kWaistY : 0.97f, 0);
  if (sculpt_.Near()) {
    // This must come before the lining, which starts from the new last ring, and before the
    // pleats, which then include the turned edge.
    skirt.push_back(skirt.back().Grown(-0.01f));
    // It turns in as far as the shorts, and no further: a seated skirt would otherwise draw it
    // between the thighs. Plain, as nobody sees its folds.
    const Ring roundTheShorts{kSkirtHemY + 0.06f, kLegX + 0.075f, 0.075f, -0.075f};
    sculpt_.Loft({skirt.back(), roundTheShorts}, sides / 2, {Flat(Swatch::kLining), SkirtSkin});
  }
  pleat(skirt, atlas::Unrolled(atlas::kSkirt));
}

void Sewing::Extras() {
  const auto band = [&](float top, float bottom, Swatch swatch) {
    // The first and last rings lie on the bodice itself, which closes the band's edges. The bodice
    // is not cut at the hem, so a belt down to 0.99 still finds a slice below a shirt that ends at
    // 1.0.
    sculpt_.Loft({Slice(bodice_, top), Slice(bodice_, top - 0.002f).Grown(0.008f),
                  Slice(bodice_, bottom).Grown(0.008f), Slice(bodice_, bottom - 0.002f)},
                 TrunkSides(), {Flat(swatch), TrunkSkin});
  };
  const Vec3 smallOfBack{0, 1.04f, Slice(bodice_, 1.04f).back - 0.022f};
  switch (cut_.extra) {
    case Extra::kApron:
      Apron();
      if (sculpt_.Near()) Bow(smallOfBack, {}, 0.06f, true, Swatch::kAccent);
      return;
    case Extra::kSash:
      band(1.11f, 1.0f, Swatch::kAccent);
      return Bow(smallOfBack + kUp * 0.02f, {}, 0.105f, true, Swatch::kAccent);
    case Extra::kBelt:
      band(1.025f, 0.992f, Swatch::kShoes);
      return sculpt_.Ball(OnChest(1.008f, 0.009f), {0.024f, 0.02f, 0.008f}, 4,
                          {Flat(Swatch::kTrim), TrunkSkin});
    case Extra::kCoatTails: {
      const Profile tails =
          sculpt_.Span(SkirtProfile(kLoose + 0.004f, 0.05f), cut_.HemY() + 0.03f, 0);
      const int columns = sculpt_.Pick(17, 7);
      for (const bool inside : {false, true}) {
        sculpt_.Sheet(
            static_cast<int>(tails.size()), columns,
            [&](int row, int column) {
              // The tails part further towards the bottom: 3 degrees to each side at 0.95, 9.5 at
              // 0.725 and 16 at 0.5.
              const float gap = Lerp(16, 3, InverseLerp(0.5f, 0.95f, tails[row].y));
              const float azimuth = Lerp(gap, 360 - gap, column / (columns - 1.0f));
              // The lining runs round the other way, which turns its faces inwards, and lies 0.004
              // further in so that it does not coincide with the outside.
              return tails[row].Grown(inside ? -0.004f : 0).At(inside ? -azimuth : azimuth);
            },
            {Flat(Swatch::kTop), TrunkSkin, Color::Grey(inside ? 0.7f : 1)});
      }
      return;
    }
    default:
      return;
  }
}

/// The part below the waist; the bib is painted.
void Sewing::Apron() {
  // Over a skirt it flares by 0.09, more than the widest skirt's 0.085, and has a larger margin,
  // so the skirt stays behind it.
  const Profile apron =
      sculpt_.Span(SkirtProfile(0.016f, cut_.HasSkirt() ? 0.09f : 0.008f), 1.04f, 0.58f);
  const int columns = sculpt_.Pick(7, 3);
  sculpt_.Sheet(
      static_cast<int>(apron.size()), columns,
      [&](int row, int column) { return apron[row].At(Lerp(-54, 54, column / (columns - 1.0f))); },
      {Flat(Swatch::kAccent), SkirtSkin});
}

void Sewing::AddShoes() {
  const float bulk = cut_.shoes == Shoes::kSocks     ? 0
                     : cut_.shoes == Shoes::kLoafers ? 0.005f
                                                     : 0.009f;
  // Subtracting 0.026, the width of the heel ring, makes the heel as wide as the ankle plus the
  // bulk, whatever the physique.
  const float girth = Slice(physique_.leg, kAnkleY).halfWidth - 0.026f + bulk;
  // Lofted from toe to heel, and laid down.
  const auto ring = [&](float z, float halfWidth, float height, bool key = false) {
    // Once laid down, front is the sole and back the top of the foot, which is why the height is
    // negative.
    return Ring{z, halfWidth + girth, bulk > 0 ? 0 : -0.004f, -height - bulk, key, kLegX, 2.8f};
  };
  const Profile shoe{{0.158f + bulk, 0, -0.018f, -0.018f, false, kLegX},
                     ring(0.148f + bulk, 0.017f, 0.030f),
                     ring(0.105f, 0.034f, 0.042f, true),
                     ring(0.055f, 0.034f, 0.062f),
                     ring(0.018f, 0.031f, 0.090f),
                     ring(-0.038f - bulk, 0.026f, 0.086f, true),
                     {-0.052f - bulk, 0, -0.035f, -0.035f, false, kLegX}};
  sculpt_.Mirrored([&] {
    sculpt_.Loft(sculpt_.Span(shoe, 1, -1), sculpt_.Pick(8, 4),
                 Surface{atlas::FromTheSide(atlas::kShoe), LegSkin}.At({}, {90, 0, 0}));
    if (cut_.shoes != Shoes::kBoots) return;
    Profile shaft = sculpt_.Span(Grown(physique_.leg, 0.007f), 0.27f, 0);
    // A smaller ring at the same height turns the rim in towards the leg.
    shaft.insert(shaft.begin(), shaft.front().Grown(-0.025f));
    sculpt_.Loft(shaft, sculpt_.Pick(8, 4), {Flat(Swatch::kShoes), LegSkin});
  });
}

}  // namespace

float Cut::HemY() const {
  switch (top) {
    case Top::kShirt:
    case Top::kWrap:
      return 1.0f;
    case Top::kSailor:
    case Top::kSportsTop:
      return 0.96f;
    case Top::kBlazer:
    case Top::kCardigan:
    case Top::kStandCollar:
      return 0.87f;
    default:
      return 0.9f;
  }
}

float Cut::CuffY() const {
  switch (sleeves) {
    case Sleeves::kLong:
      return kWristY + 0.008f;
    case Sleeves::kWide:
      return kWristY + 0.05f;
    default:
      return 1.125f;
  }
}

std::shared_ptr<Mesh> Tailor(const Physique& physique, const Cut& cut, Pieces pieces, float ease) {
  // The lambda holds references to the arguments, so it has to run before Tailor returns. Each run
  // gets its own Sewing, bound to the sculpt it is given.
  return Sculpt::Make(
      [&](Sculpt& sculpt) {
        Sewing sewing(sculpt, physique, cut, ease);
        if (pieces.flesh) sewing.AddFlesh();
        if (pieces.top) sewing.AddTop();
        if (pieces.collar) sewing.AddCollar();
        if (pieces.neckwear) sewing.AddNeckwear();
        if (pieces.bottom) sewing.AddBottom();
        if (pieces.shoes) sewing.AddShoes();
      },
      physique.MeshBones());
}

}  // namespace people
