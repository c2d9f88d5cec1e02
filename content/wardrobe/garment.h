#pragma once

#include <memory>

#include "content/people/physique.h"

struct Material;

namespace people {

enum class Top {
  kTee,
  kSportsTop,
  kShirt,
  kBlazer,
  kVest,
  kCardigan,
  kSweater,
  kSailor,
  kStandCollar,
  kTrack,
  kHoodie,
  kWrap,
};
enum class Sleeves { kNone, kShort, kPuffed, kLong, kWide };
enum class Bottom { kShorts, kTrousers, kWideTrousers, kPleats, kFlared, kStraight };
enum class Neckwear { kNone, kRibbon, kTie, kScarf, kBowTie };
enum class Shoes { kSocks, kLoafers, kSneakers, kBoots };
enum class Extra { kNone, kApron, kBib, kCoatTails, kSash, kBelt };

/// The shape of a set of clothes. The default is the T-shirt and shorts that everybody keeps on.
struct Cut {
  Top top = Top::kTee;
  Sleeves sleeves = Sleeves::kShort;
  Bottom bottom = Bottom::kShorts;
  Shoes shoes = Shoes::kSocks;
  Neckwear neckwear = Neckwear::kNone;
  Extra extra = Extra::kNone;

  bool HasSkirt() const { return bottom >= Bottom::kPleats; }
  /// The height at which the top ends.
  float HemY() const;
  float CuffY() const;
};

enum class Pattern { kPlain, kCheck, kStripes, kPinstripes, kDots, kFlowers };
enum class Emblem { kNone, kCrest, kStar, kHeart, kNameTag };

/// The colours of a set of clothes.
struct Dye {
  Color top;
  Color bottom;
  Color accent;                        // neckwear, apron, sash, emblem
  Color trim = Color::Hex(0xf7f5f0);   // piping, stripes, buttons, the pattern's second colour
  Color inner = Color::Hex(0xfbfaf7);  // the shirt under a jacket
  Color shoes = Color::Hex(0x6b4635);
  Color socks = Color::Hex(0x343a55);
  float sockHeight = 0.36f;
  Pattern topPattern = Pattern::kPlain;
  Pattern bottomPattern = Pattern::kPlain;
  Emblem emblem = Emblem::kNone;
};

/// Which pieces of a dressed body a mesh has. Those without flesh go over the plain body.
struct Pieces {
  bool flesh = false;
  bool top = false;
  bool collar = false;
  bool neckwear = false;
  bool bottom = false;
  bool shoes = false;
};
inline constexpr Pieces kDressedBody{true, true, true, true, true, true};
inline constexpr Pieces kClothes{false, true, true, true, true, true};

/// How far clothes stand off the flesh, in metres. Each layer clears the one before.
namespace ease {
inline constexpr float kPlain = 0.001f;
inline constexpr float kSports = 0.004f;
inline constexpr float kOuter = 0.008f;
}  // namespace ease

std::shared_ptr<Mesh> Tailor(const Physique& physique, const Cut& cut, Pieces pieces = kDressedBody,
                             float ease = ease::kOuter);
/// In T-shirt, knee-length shorts and socks.
inline std::shared_ptr<Mesh> PlainBody(const Physique& physique) {
  return Tailor(physique, {}, kDressedBody, ease::kPlain);
}

/// Paints the texture of a mesh of this cut, `pixels` across.
std::shared_ptr<Material> DyeClothes(const Cut& cut, const Dye& dye, Color skin, int pixels = 384);

}  // namespace people
