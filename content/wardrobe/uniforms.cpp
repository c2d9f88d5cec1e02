/*
 * Holds which uniforms a type has and what they look like. The place of a uniform in its type's
 * list is its mesh number, and the place of a dye in a design is its material number, so both
 * orders are data that other code relies on. UniformsOf gives the list, DesignOf gives the cut and
 * dyes for one entry and sex, and UniformMesh turns a uniform back into its number.
 */
#include "content/wardrobe/uniforms.h"

#include "content/palette.h"
#include "content/wardrobe/catalogue.h"

namespace people {
namespace {

using namespace palette;
using enum Uniform;

// The seasons and gym class ask for these by number.
constexpr Uniform kAoi[] = {kBlazer,       kSummer,   kSuit, kGym,    kWork,
                            kSummerSailor, kCardigan, kSwim, kShrine, kWinter};
// Numbers differ between types: kSwim is 7 for AOI, 5 for SATOMI and 1 for TAICHI. A new entry
// belongs at the end, as one put in between would shift those after it. kBlazer leads in all three
// lists, so it is also what the fallback number 0 stands for.
constexpr Uniform kSatomi[] = {kBlazer, kSummer, kSuit, kWork, kGym, kSwim, kSummerSailor, kWinter};
constexpr Uniform kTaichi[] = {kBlazer, kSwim, kSuit, kWork, kGym, kWinter, kSummerSailor};

constexpr Color kCollegeBlue = Color::Hex(0x46588F);
constexpr Color kTartan = Color::Hex(0xB85468);
constexpr Color kFlannel = Color::Hex(0x8A90A6);

// Both sexes share jacket and silk, and a set names a skirt and trousers of which one is used.
// From the first set a woman gets checked kTartan and a man plain kFlannel.
UniformDesign Blazers(bool woman) {
  const Cut cut{Top::kBlazer, Sleeves::kLong, woman ? Bottom::kPleats : Bottom::kTrousers,
                Shoes::kLoafers, woman ? Neckwear::kRibbon : Neckwear::kTie};
  const auto dye = [&](Color jacket, Color skirt, Color trousers, Color silk) {
    return Dye{.top = jacket,
               .bottom = woman ? skirt : trousers,
               .accent = silk,
               .trim = kYellow,
               .bottomPattern = woman ? Pattern::kCheck : Pattern::kPlain,
               .emblem = Emblem::kCrest};
  };
  return {cut,
          {dye(kCollegeBlue, kTartan, kFlannel, kRed), dye(kSand, kTeal, kPine, kGreen),
           dye(kWine, kFlannel, kCharcoal, kGold), dye(kPine, kWood, kSand, kOrange)}};
}

// One dye for each WorkWear, in the order of that enum, because its value is used as the material
// number. WorkWear::kRamen is 3, the fourth entry: charcoal shirt, vermilion apron and slate
// trousers. The apron's colour goes into accent, which is the swatch that the tailor gives to
// aprons.
std::vector<Dye> WorkDyes() {
  const auto dye = [](Color shirt, Color apron, Color trousers, Pattern pattern = Pattern::kPlain) {
    return Dye{.top = shirt,
               .bottom = trousers,
               .accent = apron,
               .topPattern = pattern,
               .emblem = Emblem::kNameTag};
  };
  return {dye(kSky, kBlue, kNavy, Pattern::kPinstripes),
          dye(kYellow, kRed, kCharcoal),
          dye(kWhite, kDarkWood, kCharcoal),
          dye(kCharcoal, kVermilion, kSlate),
          dye(kPink, kWhite, kTeal, Pattern::kDots),
          dye(kWhite, kMint, kSlate),
          dye(kOrange, kNavy, kSand),
          dye(kWhite, kNavy, kConcrete),
          dye(kLavender, kPurple, kCharcoal, Pattern::kStripes),
          dye(kCream, kCharcoal, kBlue, Pattern::kCheck)};
}

}  // namespace

// The spans point at constants that live as long as the program, so they can be kept. A type
// without uniforms gets an empty one, and RegisterWardrobe then registers no uniform model for it.
std::span<const Uniform> UniformsOf(CharaType type) {
  switch (type) {
    case CharaType::AOI:
      return kAoi;
    case CharaType::SATOMI:
      return kSatomi;
    case CharaType::TAICHI:
      return kTaichi;
    default:
      return {};
  }
}

UniformDesign DesignOf(Uniform uniform, NetworkPlayer::Sex sex) {
  using enum Top;
  using enum Sleeves;
  using enum Bottom;
  using enum Shoes;
  const bool woman = sex == NetworkPlayer::Sex::FEMALE;
  switch (uniform) {
    // Written out in full, because the enums opened inside this function hide the uniform of the
    // same name behind the top. The same goes for kCardigan further down.
    case Uniform::kBlazer:
      return Blazers(woman);
    // There is no cut for men here, as TAICHI has no kSummer in his list. Adding it there would
    // put him in pleats.
    case kSummer:
      return {{kVest, kShort, kPleats, kLoafers, Neckwear::kRibbon},
              {{.top = kCream,
                .bottom = kTartan,
                .accent = kRed,
                .trim = kCollegeBlue,
                .bottomPattern = Pattern::kCheck,
                .emblem = Emblem::kCrest},
               {.top = kCollegeBlue,
                .bottom = kSky,
                .accent = kYellow,
                .socks = kWhite,
                .bottomPattern = Pattern::kCheck}}};
    case kSummerSailor:
      if (!woman) {
        // These dyes are filled by position and rest on the order of fields in Dye. Swapping two
        // colours there would change the clothes without a word from the compiler, while the named
        // ones would fail to compile.
        return {{kShirt, kShort, kTrousers, kLoafers, Neckwear::kTie, Extra::kBelt},
                {{kWhite, kFlannel, kRed, kSilver}, {kGlass, kNavy, kCollegeBlue, kSilver}}};
      }
      return {{kSailor, kShort, kPleats, kLoafers, Neckwear::kScarf},
              {{.top = kWhite, .bottom = kBlue, .accent = kRed, .socks = kWhite},
               {.top = kWhite, .bottom = kTeal, .accent = kYellow}}};
    case kWinter:
      if (!woman) {
        // Both branches have three dyes, so a material number is valid for either sex. Keep the
        // counts equal when adding one.
        return {{kStandCollar, kLong, kTrousers, kLoafers},
                {{kCharcoal, kCharcoal, kGold},
                 {kCollegeBlue, kCollegeBlue, kSilver},
                 {kWhite, kWhite, kGold}}};
      }
      return {{kSailor, kLong, kPleats, kLoafers, Neckwear::kScarf},
              {{.top = kCollegeBlue, .bottom = kNavy, .accent = kRed, .sockHeight = 0.6f},
               {.top = kWhite, .bottom = kNavy, .accent = kSky},
               {.top = kCream, .bottom = kDarkWood, .accent = kGreen, .socks = kWhite}}};
    case kSuit:
      // The sex changes the cut alone, and the three dyes serve both. An accent still goes into
      // the women's dye, though their cut has no neckwear.
      return {{Top::kBlazer, kLong, woman ? kStraight : kTrousers, kLoafers,
               woman ? Neckwear::kNone : Neckwear::kTie},
              {{.top = kSlate,
                .bottom = kSlate,
                .accent = kSky,
                .trim = kSilver,
                .shoes = kCharcoal,
                .sockHeight = 0.6f},
               {.top = kWood,
                .bottom = kDarkWood,
                .accent = kPine,
                .trim = kSand,
                .socks = kDarkWood,
                .sockHeight = 0.6f},
               {.top = kSilver,
                .bottom = kCharcoal,
                .accent = kWine,
                .inner = kSakura,
                .shoes = kCharcoal,
                .sockHeight = 0.6f}}};
    case kGym:
      return {{kTee, kShort, kShorts, kSneakers},
              {{.top = kWhite,
                .bottom = kBlue,
                .accent = kBlue,
                .trim = kSky,
                .shoes = kRed,
                .socks = kWhite,
                .sockHeight = 0.18f,
                .emblem = Emblem::kStar},
               {.top = kWhite,
                .bottom = kWine,
                .accent = kWine,
                .trim = kPink,
                .shoes = kBlue,
                .socks = kWhite,
                .sockHeight = 0.18f,
                .emblem = Emblem::kStar}}};
    case kSwim:
      // With kSocks the tailor adds no bulk to the foot.
      return {{kTrack, kLong, kShorts, kSocks},
              {{.top = kWater, .bottom = kNavy, .socks = kTeal, .sockHeight = 0.12f},
               {.top = kOrange, .bottom = kCharcoal, .socks = kCharcoal, .sockHeight = 0.12f}}};
    case kWork:
      return {{kShirt, kShort, kTrousers, kSneakers, Neckwear::kNone, Extra::kApron}, WorkDyes()};
    case Uniform::kCardigan:
      return {
          {Top::kCardigan, kLong, kPleats, kLoafers, Neckwear::kRibbon},
          {{.top = kSakura, .bottom = kFlannel, .accent = kWine, .bottomPattern = Pattern::kCheck},
           {.top = kPaleWood, .bottom = kNavy, .accent = kBlue},
           {.top = kMint, .bottom = kDarkWood, .accent = kPine, .socks = kWhite}}};
    case kShrine:
      // The sash takes its band and its bow from the accent colour.
      return {{kWrap, kWide, kWideTrousers, kSocks, Neckwear::kNone, Extra::kSash},
              {{.top = kWhite,
                .bottom = kRed,
                .accent = kRed,
                .trim = kRed,
                .inner = kRed,
                .socks = kWhite},
               {.top = kWhite,
                .bottom = kPurple,
                .accent = kPurple,
                .trim = kPurple,
                .inner = kLavender,
                .socks = kWhite}}};
  }
  // Every Uniform is handled above, and without a default case compilers can warn when a new one
  // is forgotten. A value outside the enum gets a design without dyes.
  return {};
}

}  // namespace people

int UniformMesh(NetworkPlayer::CharaType type, Uniform uniform) {
  const std::span<const Uniform> uniforms = people::UniformsOf(type);
  const auto found = std::ranges::find(uniforms, uniform);
  // The answer 0 is also the real number of kBlazer, so a caller cannot tell the two apart:
  // kSummer gives 0 for TAICHI, but 1 for AOI.
  return found == uniforms.end() ? 0 : static_cast<int>(found - uniforms.begin());
}
