/*
 * Registers the clothes, skins, faces and eyes of one character type under series keys made of the
 * type, a kind of part and a number. RegisterBrevanWardrobe is the way in: it runs the two
 * clothing functions, which pass tables of cuts and dyes to RegisterSeries, and then adds
 * materials and faces in loops. What is registered is a callable that makes the asset, and it
 * holds its own copies of the values it needs.
 */
#include "avatar/parts/part_keys.h"
#include "content/palette.h"
#include "content/wardrobe/catalogue.h"
#include "platform/assets/assets.h"
#include "platform/render/renderer.h"

namespace people {
namespace {

using namespace palette;

constexpr CharaType kType = CharaType::BREVAN;

// A Costume without its name; RegisterSeries adds the name and leaves overPlainBody false.
struct Item {
  Cut cut;
  Dye dye;
};

// Numbers follow the order of the list, counting up from `first`, so putting an item in the middle
// renumbers those after it. With first = 1 and four items the keys are 1 to 4.
void RegisterSeries(Parts kind, int first, Pieces pieces, std::initializer_list<Item> items) {
  for (const Item& item : items) {
    // The copying capture matters: `item` refers into a list that dies with the caller's
    // statement, so the callable must own its Item.
    Assets::RegisterObject(SeriesKey(kType, kind, first++), [=](Object& root) {
      BuildClothing(root, kType, {"Cloth", item.cut, item.dye}, pieces);
    });
  }
}

void RegisterTops() {
  using enum Top;
  using enum Sleeves;
  // The bottom colour still counts for these tops, as the dyer uses it for the sailor collar and
  // for the gap under a blazer's front.
  const Pieces top{.top = true, .collar = true, .neckwear = true};
  RegisterSeries(Parts::AI_UNIFORM, 0, top,
                 {{{.top = kTrack, .sleeves = kLong}, {.top = kPurple, .trim = kYellow}},
                  {{.top = kBlazer, .sleeves = kLong, .neckwear = Neckwear::kTie},
                   {.top = kRed, .bottom = kCharcoal, .accent = kCharcoal, .trim = kGold}},
                  {{.top = kTee},
                   {.top = kCharcoal, .accent = kPink, .trim = kPink, .emblem = Emblem::kHeart}},
                  {{.top = kHoodie, .sleeves = kLong}, {.top = kCream, .trim = kOrange}}});
  RegisterSeries(
      Parts::AI_UNIFORM_OP, 0, top,
      {{{.top = kSailor, .sleeves = kLong, .neckwear = Neckwear::kScarf}, {kSky, kNavy, kYellow}},
       {{.top = kSweater, .sleeves = kLong}, {.top = kGreen, .topPattern = Pattern::kStripes}},
       {{.top = kVest, .sleeves = kPuffed, .neckwear = Neckwear::kBowTie},
        {.top = kWine, .accent = kInk}},
       {{.top = kCardigan, .sleeves = kLong, .neckwear = Neckwear::kRibbon},
        {.top = kLavender, .accent = kPurple, .topPattern = Pattern::kDots}}});
}

void RegisterLegwear() {
  using enum Bottom;
  using enum Shoes;
  const auto bottom = [](Bottom cut, Color color, Pattern pattern = Pattern::kPlain) {
    return Item{{.bottom = cut}, {.bottom = color, .accent = kYellow, .bottomPattern = pattern}};
  };
  RegisterSeries(Parts::AI_SKIRT, 1, {.bottom = true},
                 {bottom(kPleats, kCharcoal), bottom(kFlared, kRed, Pattern::kDots),
                  bottom(kStraight, kBlue), bottom(kPleats, kGold, Pattern::kCheck)});
  RegisterSeries(Parts::AI_BOTTOMS, 1, {.bottom = true},
                 {bottom(kTrousers, kBlue), bottom(kShorts, kSand), bottom(kWideTrousers, kPine),
                  bottom(kTrousers, kWine, Pattern::kCheck)});
  const auto shoes = [](Shoes cut, Color color) { return Item{{.shoes = cut}, {.shoes = color}}; };
  RegisterSeries(Parts::AI_SHOES, 0, {.shoes = true},
                 {shoes(kSneakers, kYellow), shoes(kLoafers, kDarkWood), shoes(kBoots, kCharcoal),
                  shoes(kSneakers, kBlue)});
  RegisterSeries(Parts::AI_SHOES_OP, 0, {.shoes = true},
                 {shoes(kBoots, kRed), shoes(kSneakers, kPink), shoes(kBoots, kWhite),
                  shoes(kLoafers, kTeal)});
}

}  // namespace

void RegisterBrevanWardrobe() {
  RegisterTops();
  RegisterLegwear();
  constexpr Color kSportswear[] = {kNavy, kPink, kTeal, kOrange};
  // The index also picks from the four skin tones, so a fifth sportswear colour would read past
  // the end of that array.
  for (int i = 0; i < std::ssize(kSportswear); ++i) {
    Assets::Register<Material>(SeriesKey(kType, Parts::AI_PANTS, i), [color = kSportswear[i]] {
      return DyeClothes({.top = Top::kSportsTop}, {color, color}, kWhite, 192);
    });
    Assets::Register<Material>(SeriesKey(kType, Parts::AI_SKIN, i),
                               [=] { return DyeClothes({}, PlainDye(), SkinTonesOf(kType)[i]); });
    // The faces take eye numbers 0, 5, 10 and 15, so EyesOf has to accept numbers beyond
    // kEyeCount.
    Assets::RegisterObject(SeriesKey(kType, Parts::AI_FACE, i), [=](Object& root) {
      root.Add<SkinnedRenderer>(FaceMesh(PhysiqueOf(kType), {.eyes = false}),
                                FaceMaterial(EyesOf(kType, i * 5)))
          .castsShadow = false;
    });
  }
  // Makes twelve materials, with key endings from _L0 and _R0 to _L5 and _R5.
  for (int i = 0; i < kEyeCount; ++i) {
    for (const char side : {'L', 'R'}) {
      Assets::Register<Material>(fmt::format("{}_{}{}", SeriesKey(kType, Parts::AI_EYE), side, i),
                                 [=] {
                                   Features eye = EyesOf(kType, i);
                                   if (side == 'L' && i == kEyeCount - 1)
                                     eye.iris = kWater;  // the last pair is odd
                                   return FaceMaterial(eye);
                                 });
    }
  }
}

}  // namespace people
