/*
 * Holds the named costumes as tables, each row giving a cut, the dyes for it and sometimes a flag.
 * Each function takes the sex and returns a new list by value, so a caller may change its copy
 * freely. The option meshes and outfits keep one set of names for both sexes and vary details
 * inside the rows, while the VRM clothes have a separate list for each. Colours that a row leaves
 * out keep the defaults of Dye.
 */
#include "content/palette.h"
#include "content/wardrobe/catalogue.h"

namespace people {

using namespace palette;
using enum Top;
using enum Sleeves;
using enum Bottom;
using enum Shoes;
using enum Pattern;

namespace {

constexpr Color kDenim = Color::Hex(0x5F82B8);
// Cut is filled by position here, so a row that has an extra must state its neckwear first, even
// when there is none. Neckwear and Extra both have a kNone, which is why they keep their enum
// names and are not brought in by using enum.
constexpr Neckwear kOpenNeck = Neckwear::kNone;

bool IsWoman(NetworkPlayer::Sex sex) { return sex == NetworkPlayer::Sex::FEMALE; }

}  // namespace

// With a sock height of 0.16 the dyer paints socks from the ground to 16 cm and darkens the top 2
// cm of them.
Dye PlainDye() {
  return {.top = kWhite, .bottom = kSlate, .trim = kSilver, .socks = kWhite, .sockHeight = 0.16f};
}

// Names and order are the same for both sexes. Hoodie, Holiday and Party differ: the Party row,
// for one, is a shirt with puffed sleeves, ribbon and sash for a woman, and a blazer with trousers
// and bow tie for a man. In Holiday the trim colours the flowers and the accent their centres.
std::vector<Costume> OptionMeshesOf(NetworkPlayer::Sex sex) {
  const bool woman = IsWoman(sex);
  return {
      {"Hoodie",
       {kHoodie, kLong, woman ? kPleats : kTrousers, kSneakers},
       {.top = woman ? kLavender : kOrange, .bottom = kNavy, .shoes = kPink}},
      {"Tracksuit",
       {kTrack, kLong, kTrousers, kSneakers},
       {.top = kGreen, .bottom = kGreen, .shoes = kYellow}},
      {"Holiday",
       {kShirt, woman ? kPuffed : kShort, woman ? kFlared : kShorts, kSneakers, kOpenNeck,
        Extra::kBelt},
       {.top = kTeal,
        .bottom = kCream,
        .accent = kYellow,
        .trim = kSakura,
        .socks = kWhite,
        .sockHeight = 0.14f,
        .topPattern = kFlowers}},
      {"Sweater",
       {kSweater, kLong, kTrousers, kBoots},
       {.top = kRed, .bottom = kDenim, .accent = kYellow, .topPattern = kStripes}},
      {"Party",
       {woman ? kShirt : kBlazer, woman ? kPuffed : kLong, woman ? kFlared : kTrousers, kLoafers,
        woman ? Neckwear::kRibbon : Neckwear::kBowTie, woman ? Extra::kSash : Extra::kNone},
       {.top = woman ? kSakura : kCharcoal,
        .bottom = woman ? kPink : kCharcoal,
        .accent = kWine,
        .shoes = kWine,
        .socks = kWhite,
        .bottomPattern = woman ? kDots : kPlain}},
      {"Pyjamas",
       {kShirt, kLong, kWideTrousers, kSocks},
       {.top = kSky, .bottom = kSky, .socks = kCream, .topPattern = kDots, .bottomPattern = kDots}},
  };
}

// Just the Festival row depends on the sex, and there in colours and pattern, not in cut. The
// closing `true` on LabCoat and Overalls sets overPlainBody. Rows with kSocks get their shoe
// region painted in the sock colour, so Judo's ink shoes do not show there.
std::vector<Costume> OutfitsOf(NetworkPlayer::Sex sex) {
  const bool woman = IsWoman(sex);
  return {
      {"Festival",
       {kWrap, kWide, kWideTrousers, kSocks, kOpenNeck, Extra::kSash},
       {.top = woman ? kPink : kNavy,
        .bottom = woman ? kWine : kStone,
        .accent = kGold,
        .socks = kWhite,
        .topPattern = woman ? kFlowers : kPinstripes}},
      {"LabCoat",
       {kBlazer, kLong, kTrousers, kLoafers, Neckwear::kTie, Extra::kCoatTails},
       {.top = kWhite, .bottom = kSlate, .accent = kTeal, .trim = kSilver, .inner = kGlass},
       true},
      {"Overalls",
       {kTee, kShort, kTrousers, kBoots, kOpenNeck, Extra::kBib},
       {.top = kYellow, .bottom = kDenim, .shoes = kRed},
       true},
      {"Judo",
       {kWrap, kLong, kWideTrousers, kSocks, kOpenNeck, Extra::kBelt},
       {.top = kWhite, .bottom = kWhite, .trim = kInk, .shoes = kInk, .socks = kWhite}},
      {"Detective",
       {kBlazer, kLong, kTrousers, kBoots, Neckwear::kTie, Extra::kCoatTails},
       {.top = kPaleWood,
        .bottom = kDarkWood,
        .accent = kWine,
        .trim = kDarkWood,
        .bottomPattern = kCheck}},
      {"Ninja",
       {kWrap, kLong, kTrousers, kBoots, kOpenNeck, Extra::kSash},
       {.top = kNavy,
        .bottom = kNavy,
        .accent = kRed,
        .trim = kSlate,
        .inner = kSlate,
        .shoes = kCharcoal}},
  };
}

// The two lists share the name Hoodie, but at different places and with different cuts, so neither
// a name nor an index found for one sex can be carried over to the other.
std::vector<Costume> VrmClothesOf(NetworkPlayer::Sex sex) {
  if (IsWoman(sex)) {
    return {
        {"Cardigan",
         {kCardigan, kLong, kFlared, kBoots, Neckwear::kRibbon},
         {.top = kYellow, .bottom = kTeal, .accent = kTeal}},
        {"Sailor",
         {kSailor, kPuffed, kPleats, kLoafers, Neckwear::kScarf},
         {.top = kWhite, .bottom = kPink, .accent = kWine}},
        {"Hoodie",
         {kHoodie, kLong, kShorts, kSneakers},
         {.top = kMint, .bottom = kDenim, .shoes = kPurple}},
        {"Blazer",
         {kBlazer, kLong, kPleats, kLoafers, Neckwear::kTie},
         {.top = kCharcoal,
          .bottom = kPurple,
          .accent = kLavender,
          .trim = kSilver,
          .bottomPattern = kCheck,
          .emblem = Emblem::kCrest}},
    };
  }
  // The Vest's check stays on the body: the dyer paints a vest's sleeves in the inner colour and
  // leaves them without a pattern.
  return {
      {"Hoodie",
       {kHoodie, kLong, kTrousers, kSneakers},
       {.top = kSky, .bottom = kCharcoal, .shoes = kRed}},
      {"Vest",
       {kVest, kLong, kTrousers, kLoafers, Neckwear::kTie},
       {.top = kPine, .bottom = kSand, .accent = kGold, .topPattern = kCheck}},
      {"Tee",
       {kTee, kShort, kShorts, kSneakers},
       {.top = kVermilion,
        .bottom = kDenim,
        .accent = kWhite,
        .shoes = kNavy,
        .emblem = Emblem::kStar}},
      {"Coat",
       {kStandCollar, kLong, kTrousers, kBoots, kOpenNeck, Extra::kCoatTails},
       {.top = kWine, .bottom = kCharcoal, .accent = kGold, .shoes = kInk}},
  };
}

}  // namespace people
