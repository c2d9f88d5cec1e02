/*
 * Compares the looks within each crew pair by pair and asks for at least three visible
 * differences.
 */
#include <gtest/gtest.h>

#include "content/combat/enemies.h"
#include "content/people/looks.h"

namespace {

using people::Look;

/// How many things a glance tells apart: the haircut, its colour, the face, glasses, height, build
/// and clothes.
int Differences(const Look& a, const Look& b) {
  const auto cut = [](const people::Hairstyle& h) {
    return std::tuple(h.fringe, h.side, h.back, h.tail, h.shag, h.cowlick);
  };
  const auto face = [](const people::Features& f) {
    return std::tuple(f.iris, f.openness, f.slant, f.moustache);
  };
  // Each comparison adds 0 or 1, so the score runs from 0 to 7. A haircut that differs in several
  // fields still adds 1, and heights 0.01 apart add nothing.
  return (cut(a.hair) != cut(b.hair)) + (a.hairColor != b.hairColor) +
         (face(a.features) != face(b.features)) + (a.glasses != b.glasses) +
         (std::abs(a.height - b.height) > 0.015f) + (a.type != b.type) + (a.dye.top != b.dye.top);
}

TEST(Crews, NoTwoOfficersOrGangstersLookAlike) {
  const std::pair<Role, int> crews[] = {{Role::kPolice, kOfficerLooks},
                                        {Role::kYakuza, kYakuzaLooks}};
  for (const auto& [role, count] : crews) {
    for (int i = 0; i < count; ++i) {
      // Starting after i takes each pair once and never compares a look with itself.
      for (int j = i + 1; j < count; ++j) {
        EXPECT_GE(Differences(people::LookOf(role, i), people::LookOf(role, j)), 3)
            << static_cast<int>(role) << ": " << i << " and " << j;
      }
    }
  }
}

}  // namespace
