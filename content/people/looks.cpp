/*
 * Turns a role and a number into a complete Look. LookOf is the way in: officers and thugs are
 * rows of a table, civilians are combined by arithmetic, and the other roles are written out in
 * place. Cycle wraps the variant round each list, so callers need not know how long the lists are.
 */
#include "content/people/looks.h"

#include "content/palette.h"

namespace people {
namespace {

// The cast makes a negative variant a large positive one, so the index stays in range: -1 in a
// list of 6 gives 4294967295 % 6 = 3. The list must not be empty. The element is returned by
// value, so a temporary list is fine as an argument.
template <class List>
auto Cycle(const List& list, int variant) {
  return std::data(list)[static_cast<unsigned>(variant) % std::size(list)];
}

/// Every officer wears the same blue; who is under the cap differs. The first is the one at the
/// wheel of the patrol car, whose seat fits the usual height.
struct Officer {
  bool woman;
  int hair;  // in the styles of that sex
  Color hairColor;
  // Passed to EyesOf together with the type.
  int eyes;
  float height;  // times the body's own
  Glasses glasses = Glasses::kNone;
  bool moustache = false;
};

// `hair` indexes the list of that sex directly, without Cycle, so a number in this table must
// exist there. Changing `woman` means checking the number again.
constexpr Officer kOfficers[] = {
    {false, 12, kBlackHair, 0, 1},
    {false, 16, kBrownHair, 2, 1.04f},
    {true, 21, kChestnutHair, 1, 0.97f},
    {false, 9, kGreyHair, 3, 0.99f, Glasses::kSquare, true},
    {true, 5, kBlackHair, 4, 0.95f, Glasses::kHalfRim},
    {false, 1, palette::kRust, 5, 1.06f},
};

/// Suits in loud colours, and a haircut to each.
struct Thug {
  // Used for jacket and trousers alike; the shirt shows as the inner colour.
  Color cloth;
  Color shirt;
  bool pinstripes;
  // Takes the body of GOROU instead of TAICHI.
  bool big;
  int hair;  // of the men's styles
  Color hairColor;
  Glasses glasses;
  bool moustache;
  float height;
  Color shoes = palette::kWhite;
};

// Ten rows, so variant 12 is the man of row 2 again. As with the officers, the hair numbers are
// used unwrapped.
constexpr Thug kThugs[] = {
    {palette::kCharcoal, palette::kRed, false, true, 10, kBlackHair, Glasses::kShades, false, 1},
    {palette::kPurple, palette::kYellow, true, false, 7, kBlackHair, Glasses::kNone, true, 1},
    {palette::kWine, palette::kTeal, false, false, 17, kBleachedHair, Glasses::kShades, false,
     1.03f},
    {palette::kSlate, palette::kRed, true, true, 23, kBlackHair, Glasses::kNone, false, 0.97f},
    {palette::kPine, palette::kYellow, false, false, 2, kBrownHair, Glasses::kShades, true, 1.05f},
    {palette::kNavy, palette::kGold, true, false, 0, palette::kBrick, Glasses::kNone, false, 0.96f,
     palette::kCharcoal},
    {palette::kDarkWood, palette::kSky, false, true, 14, kBlackHair, Glasses::kNone, true, 1.02f},
    {palette::kCharcoal, palette::kWhite, true, false, 21, kBleachedHair, Glasses::kSquare, false,
     0.98f},
    {palette::kTeal, palette::kPink, false, false, 13, kBlackHair, Glasses::kShades, false, 1.04f,
     palette::kCharcoal},
    {palette::kWine, palette::kWhite, true, true, 19, kGreyHair, Glasses::kHalfRim, true, 1},
};

// The variant sets just the iris and the moustache. Stern(0) has dark wood eyes and no moustache,
// Stern(1) has slate eyes and a moustache.
Features Stern(int variant) {
  return {.iris = Cycle(std::array{palette::kDarkWood, palette::kSlate}, variant),
          .openness = 0.58f,
          .slant = 1,
          .lashes = false,
          .brow = 2.6f,
          .frown = 1,
          .smile = -0.6f,
          .blush = 0,
          .moustache = variant % 3 == 1};
}

Look CivilianLook(int variant) {
  // Also right for negative numbers, as the remainder of an even one is 0 either way.
  const bool woman = variant % 2 == 0;
  const CharaType type = woman ? CharaType::SATOMI : CharaType::TAICHI;
  std::vector<Costume> clothes = VrmClothesOf(SexOf(type));
  // Leaves out the second of the VRM costumes, so that list must hold at least two.
  clothes.erase(clothes.begin() + 1);
  // Adds the options 1 to 3 and passes over 0; OptionMeshesOf must give four or more.
  for (const int casual : {1, 2, 3}) clothes.push_back(OptionMeshesOf(SexOf(type))[casual]);
  // Halving the variant gives a woman and a man in turn the same place in their lists: 0 and 1
  // take the first costume, 2 and 3 the second.
  const Costume costume = Cycle(clothes, variant / 2);
  return {
      .type = type,
      .cut = costume.cut,
      .dye = costume.dye,
      .features = EyesOf(type, std::abs(variant / 2)),
      .hair = Cycle(woman ? WomensHairstyles() : MensHairstyles(), 7 + variant * 4 + variant / 2),
      .hairColor = Cycle(
          std::array{kBrownHair, kBlackHair, kGreyHair, palette::kBrick, kBleachedHair}, variant),
      .glasses = variant % 5 == 2 ? Glasses::kRound : Glasses::kNone};
}

}  // namespace

Look LookOf(Role role, int variant) {
  using namespace palette;
  // Picks by variant among the styles named at the call.
  const auto mensHair = [&](std::initializer_list<int> styles) {
    return MensHairstyles()[Cycle(styles, variant)];
  };
  const Cut suit{Top::kBlazer, Sleeves::kLong, Bottom::kTrousers, Shoes::kLoafers, Neckwear::kTie};
  switch (role) {
    case Role::kPolice:
    case Role::kDriver: {
      // Police and drivers share the table, so the same variant is the same person in another
      // uniform.
      const Officer& officer = Cycle(kOfficers, variant);
      const bool police = role == Role::kPolice;
      const CharaType type = officer.woman ? CharaType::SATOMI : CharaType::TAICHI;
      // A copy, in which the table decides on the moustache and the rest stays as EyesOf gives it.
      Features features = EyesOf(type, officer.eyes);
      features.moustache = officer.moustache;
      return {.type = type,
              .cut = {Top::kShirt, Sleeves::kLong, Bottom::kTrousers, Shoes::kLoafers,
                      Neckwear::kTie, Extra::kBelt},
              .dye = {.top = police ? kSky : kWhite,
                      .bottom = police ? kNavy : kSlate,
                      .accent = police ? kNavy : kGreen,
                      .trim = kGold,
                      .shoes = kCharcoal,
                      .emblem = police ? Emblem::kCrest : Emblem::kNameTag},
              .features = features,
              .hair = (officer.woman ? WomensHairstyles() : MensHairstyles())[officer.hair],
              .hairColor = officer.hairColor,
              .hat = Hat::kPolice,
              .glasses = officer.glasses,
              .height = officer.height};
    }
    case Role::kYakuza: {
      const Thug& thug = Cycle(kThugs, variant);
      // The table's moustache replaces the one that Stern derives from the variant.
      Features features = Stern(variant);
      features.moustache = thug.moustache;
      return {.type = thug.big ? CharaType::GOROU : CharaType::TAICHI,
              .cut = {Top::kBlazer, Sleeves::kLong, Bottom::kTrousers, Shoes::kLoafers},
              .dye = {.top = thug.cloth,
                      .bottom = thug.cloth,
                      .trim = kGold,
                      .inner = thug.shirt,
                      .shoes = thug.shoes,
                      .topPattern = thug.pinstripes ? Pattern::kPinstripes : Pattern::kPlain},
              .features = features,
              .hair = MensHairstyles()[thug.hair],
              .hairColor = thug.hairColor,
              .glasses = thug.glasses,
              .height = thug.height};
    }
    // There is one boss: the variant is ignored, and Stern(1) brings the moustache.
    case Role::kBoss:
      return {.type = CharaType::GOROU,
              .cut = suit,
              .dye = {.top = kWhite,
                      .bottom = kWhite,
                      .accent = kGold,
                      .trim = kGold,
                      .inner = kWine,
                      .emblem = Emblem::kStar},
              .features = Stern(1),
              .hair = MensHairstyles()[7],
              .hairColor = kGreyHair,
              .mask = Mask::kEyePatch};
    case Role::kGunman:
      // No type is named, so the default of Look, TAICHI, holds. Cloth and hair both have two
      // choices and change together, which makes two gunmen: slate with style 12, dark wood with
      // style 11.
      return {.cut = {Top::kBlazer, Sleeves::kLong, Bottom::kTrousers, Shoes::kBoots,
                      Neckwear::kTie, Extra::kCoatTails},
              .dye = {.top = Cycle(std::array{kSlate, kDarkWood}, variant),
                      .bottom = kCharcoal,
                      .accent = kInk,
                      .shoes = kInk},
              .features = Stern(0),
              .hair = mensHair({12, 11}),
              .hairColor = kBlackHair,
              .hat = Hat::kFedora,
              .mask = Mask::kBandana};
    // BuildFigure wears this look too, so a change here also alters the playable GOROU.
    case Role::kMerchant:
      return {.type = CharaType::GOROU,
              .cut = {Top::kWrap, Sleeves::kWide, Bottom::kWideTrousers, Shoes::kLoafers,
                      Neckwear::kNone, Extra::kBelt},
              .dye = {.top = kPurple,
                      .bottom = kCharcoal,
                      .accent = kWine,
                      .trim = kGold,
                      .inner = kGold},
              .features = {.iris = kGold,
                           .openness = 0.55f,
                           .slant = -0.4f,
                           .lashes = false,
                           .brow = 3,
                           .smile = 1.4f,
                           .blush = 0.4f,
                           .moustache = true},
              .hair = {Fringe::kCropped, 0.06f, 0.09f, -0.025f, Tail::kBraid},
              .hairColor = kGreyHair,
              .hat = Hat::kSedge,
              .glasses = Glasses::kRound};
    case Role::kCivilian:
      return CivilianLook(variant);
  }
  // Reached just by a value that is no named Role; a new role without a case ends here with a
  // default Look.
  return {};
}

}  // namespace people
