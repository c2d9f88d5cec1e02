#pragma once

#include <optional>

#include "content/people/figure.h"
#include "content/wardrobe/accessories.h"
#include "content/wardrobe/catalogue.h"
#include "content/wardrobe/hair.h"

namespace people {

/// All that makes one person who never changes.
struct Look {
  CharaType type = CharaType::TAICHI;
  Cut cut;
  Dye dye;
  Features features;
  Hairstyle hair;
  Color hairColor;
  std::optional<Hat> hat;
  std::optional<Mask> mask;
  Glasses glasses = Glasses::kNone;
  float height = 1;  // times the body's own
};

Look LookOf(Role role, int variant);

}  // namespace people
