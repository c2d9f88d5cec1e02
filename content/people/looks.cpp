#include "content/people/looks.h"

#include "content/palette.h"

namespace people {
namespace {

constexpr Color kBlackHair = Color::Hex(0x474458), kBrownHair = Color::Hex(0x8F6850),
                kGreyHair = Color::Hex(0xC8C8D2), kBleachedHair = Color::Hex(0xF0C878);

template <class List>
auto Cycle(const List& list, int variant) {
  return std::data(list)[static_cast<unsigned>(variant) % std::size(list)];
}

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
  const bool woman = variant % 2 == 0;
  const CharaType type = woman ? CharaType::SATOMI : CharaType::TAICHI;
  std::vector<Costume> clothes = VrmClothesOf(SexOf(type));
  clothes.erase(clothes.begin() + 1);
  for (const int casual : {1, 2, 3}) clothes.push_back(OptionMeshesOf(SexOf(type))[casual]);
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
  const auto mensHair = [&](std::initializer_list<int> styles) {
    return MensHairstyles()[Cycle(styles, variant)];
  };
  const Cut suit{Top::kBlazer, Sleeves::kLong, Bottom::kTrousers, Shoes::kLoafers, Neckwear::kTie};
  switch (role) {
    case Role::kPolice:
    case Role::kDriver: {
      const bool police = role == Role::kPolice, woman = variant % 3 == 2;
      const CharaType type = woman ? CharaType::SATOMI : CharaType::TAICHI;
      return {.type = type,
              .cut = {Top::kShirt, Sleeves::kLong, Bottom::kTrousers, Shoes::kLoafers,
                      Neckwear::kTie, Extra::kBelt},
              .dye = {.top = police ? kSky : kWhite,
                      .bottom = police ? kNavy : kSlate,
                      .accent = police ? kNavy : kGreen,
                      .trim = kGold,
                      .shoes = kCharcoal,
                      .emblem = police ? Emblem::kCrest : Emblem::kNameTag},
              .features = EyesOf(type, std::abs(variant)),
              .hair = woman ? WomensHairstyles()[10] : mensHair({12, 1}),
              .hairColor = Cycle(std::array{kBlackHair, kBrownHair}, variant),
              .hat = Hat::kPolice};
    }
    case Role::kYakuza: {
      const Color cloth = Cycle(std::array{kCharcoal, kPurple, kWine, kSlate, kPine}, variant);
      return {.type = variant % 3 == 0 ? CharaType::GOROU : CharaType::TAICHI,
              .cut = {Top::kBlazer, Sleeves::kLong, Bottom::kTrousers, Shoes::kLoafers},
              .dye = {.top = cloth,
                      .bottom = cloth,
                      .trim = kGold,
                      .inner = Cycle(std::array{kRed, kYellow, kTeal}, variant),
                      .shoes = kWhite,
                      .topPattern = variant % 2 ? Pattern::kPinstripes : Pattern::kPlain},
              .features = Stern(variant),
              .hair = mensHair({10, 7, 17, 23}),
              .hairColor = Cycle(std::array{kBlackHair, kBlackHair, kBleachedHair}, variant),
              .glasses = variant % 2 ? Glasses::kNone : Glasses::kShades};
    }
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
  return {};
}

}  // namespace people
