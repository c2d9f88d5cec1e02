#pragma once

#include "content/town/interiors/decor.h"
#include "content/town/interiors/interiors.h"
#include "content/town/props/furniture.h"

/// The furniture that several shops have.
namespace town {

inline constexpr float kCounterHeight = 0.92f;

/// The counter before the clerk, from `left` to its till on the right, and the places of those who
/// queue at it. Gives the middle of its top, in front of the clerk.
Site ShopCounter(const Premises& shop, Color body, Color top, float left = -2.6f,
                 Surface surface = kPlain);
/// A run of low cupboards. Gives the middle of its top.
Site Cupboards(const Site& wall, float width, Color doors, Color top = kSilver,
               float depth = 0.45f);
/// A cooking range with steaming pots, under a hood.
void Range(const Site& wall, float depth = 0.45f);
void Refrigerator(const Site& wall, Color color, float depth = 0.45f);

Shape Stool(Color seat);
/// Soft about its middle, `roundness` metres at each end of its length along Z tucked round.
Shape Cushion(Vec3 size, Color cloth, float roundness);
/// A padded seat with a back and arms, whose sitters are on the X axis.
Shape Sofa(float width, Color cloth);

/// A place where the shop's menu is eaten, with no furniture.
Object& AddDiningSeat(const Premises& shop, const Site& sitter);

struct TableStyle {
  Shape seat;
  Color top;
  Color legs;
  Shape centrepiece;
};
/// Two seats that face each other along Z.
void TableForTwo(const Premises& shop, const Site& middle, const TableStyle& style);
/// A long table ahead of a row of seats, whose middle is the site.
void SeatsInARow(const Premises& shop, const Site& middle, int count, const TableStyle& style);

/// Sauces and chopsticks.
Shape Cruet();

enum class Wares { kSnacks, kDrinks, kLunches, kRemedies, kMagazines };

/// Full shelves against a wall.
void Shelves(const Site& wall, float width, int rows, Wares wares, Color frame = kWhite);
/// Shelves back to back along X, under a sign.
void Gondola(const Site& middle, float length, Wares wares, const Sign& sign);

}  // namespace town
