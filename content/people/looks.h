/*
 * Describes a finished person as a plain value. LookOf chooses it from a role and a variant, and
 * the figure builder turns it into a skeleton, clothes and accessories, so choosing a look creates
 * no objects.
 */
#pragma once

#include <optional>

#include "content/people/figure.h"
#include "content/wardrobe/accessories.h"
#include "content/wardrobe/catalogue.h"
#include "content/wardrobe/hair.h"

namespace people {

inline constexpr Color kBlackHair = Color::Hex(0x474458), kBrownHair = Color::Hex(0x8F6850),
                       kGreyHair = Color::Hex(0xC8C8D2), kBleachedHair = Color::Hex(0xF0C878),
                       kChestnutHair = Color::Hex(0x6A4436), kBlueBlackHair = Color::Hex(0x5C6180);

/// All that makes one person who never changes.
struct Look {
  CharaType type = CharaType::TAICHI;
  Cut cut;
  Dye dye;
  Features features;
  Hairstyle hair;
  Color hairColor;
  // Unset means a bare head.
  std::optional<Hat> hat;
  std::optional<Mask> mask;
  Glasses glasses = Glasses::kNone;
  float height = 1;  // times the body's own
};

Look LookOf(Role role, int variant);

}  // namespace people
