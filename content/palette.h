/*
 * Gives names to fixed colours, so that models and drawings can share the same tones. They are
 * compile-time constants, and `inline` lets many sources include them without duplicate
 * definitions. Within several groups the tones run from light to dark.
 */
#pragma once

#include "platform/core/color.h"

/// The colours of the whole game. Use `Shaded` for a darker or lighter tone of one of them.
namespace palette {

// Neutrals. Darks lean to blue, as shadows do.
inline constexpr Color kWhite = Color::Hex(0xFBFAF5);
// The neutrals grow steadily darker from kWhite down to kInk.
inline constexpr Color kCream = Color::Hex(0xF7EBD0);
inline constexpr Color kSand = Color::Hex(0xE6D2A6);
inline constexpr Color kConcrete = Color::Hex(0xD3D1CB);
// From here to kInk blue is the strongest channel: 0xCE here against 0xBC of red, while in
// kConcrete it is the weakest.
inline constexpr Color kSilver = Color::Hex(0xBCC5CE);
inline constexpr Color kStone = Color::Hex(0xA5A6AB);
inline constexpr Color kAsphalt = Color::Hex(0x787E8E);
inline constexpr Color kSlate = Color::Hex(0x566179);
inline constexpr Color kCharcoal = Color::Hex(0x3A3D4D);
inline constexpr Color kInk = Color::Hex(0x252436);

// Wood and earth.
inline constexpr Color kPaleWood = Color::Hex(0xE4BF8A);
inline constexpr Color kWood = Color::Hex(0xBC8A5A);
// The third step of one wood, after kPaleWood and kWood.
inline constexpr Color kDarkWood = Color::Hex(0x75503C);
inline constexpr Color kSoil = Color::Hex(0x8C6A4F);
inline constexpr Color kBrick = Color::Hex(0xC4745C);
inline constexpr Color kRust = Color::Hex(0xA65A3F);

// Reds to yellows.
inline constexpr Color kWine = Color::Hex(0x96344A);
inline constexpr Color kRed = Color::Hex(0xE04A4A);
inline constexpr Color kVermilion = Color::Hex(0xEE5D3A);
inline constexpr Color kPink = Color::Hex(0xF58FB0);
inline constexpr Color kSakura = Color::Hex(0xFDCBDA);
inline constexpr Color kPeach = Color::Hex(0xF9CDAE);
inline constexpr Color kOrange = Color::Hex(0xF69A3E);
inline constexpr Color kGold = Color::Hex(0xE5B445);
inline constexpr Color kYellow = Color::Hex(0xFBD95A);
// Only a pale yellow: a shape shines through Shape::Glowing, not through its colour.
inline constexpr Color kLamp = Color::Hex(0xFFEFB8);

// Greens.
inline constexpr Color kLime = Color::Hex(0xBEDD75);
// The greens darken from kLime to kPine; kMint starts again from a light tone.
inline constexpr Color kGrass = Color::Hex(0x97C970);
inline constexpr Color kLeaf = Color::Hex(0x66B067);
inline constexpr Color kGreen = Color::Hex(0x3E9E6A);
inline constexpr Color kPine = Color::Hex(0x397560);
inline constexpr Color kMint = Color::Hex(0xB8E5D0);
inline constexpr Color kTeal = Color::Hex(0x3BA7A5);

// Blues and violets.
inline constexpr Color kGlass = Color::Hex(0xBFE2F0);
inline constexpr Color kSky = Color::Hex(0x8CC8F0);
inline constexpr Color kWater = Color::Hex(0x57B6DB);
inline constexpr Color kBlue = Color::Hex(0x467FD0);
// The darkest of the blues, which run down from kGlass; the violets start again with a light one.
inline constexpr Color kNavy = Color::Hex(0x303F6E);
inline constexpr Color kLavender = Color::Hex(0xC9BCE8);
inline constexpr Color kPurple = Color::Hex(0x8662B8);

// People.
inline constexpr Color kSkin = Color::Hex(0xFFE0C8);
inline constexpr Color kTan = Color::Hex(0xE2B08A);

}  // namespace palette
