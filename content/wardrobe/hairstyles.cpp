/*
 * Holds the tables of hairstyles and registers each entry as an object that can be built by key.
 * An entry's place in its table is the number in its key, so inserting or reordering rows changes
 * which style a key stands for. The base lists pick some styles by index and give them a dye; the
 * option series offers the whole table undyed. Registering only stores a builder, and BuildHair
 * does the work when an object is made.
 */
#include "avatar/parts/part_keys.h"
#include "content/wardrobe/hair.h"
#include "platform/assets/assets.h"

namespace people {
namespace {

using enum Fringe;
using enum Tail;

// Names the flag in the rows below, which fill Hairstyle by position. Reordering that struct's
// fields would change the meaning of the rows; what a row leaves out keeps the struct's default.
constexpr bool kCowlick = true;

// Fringe, side, back, flare, tail, shag, cowlick, wave.
constexpr Hairstyle kWomen[] = {
    {kWispy, 0.15f, 0.165f, -0.02f},
    {kBlunt, 0.16f, 0.42f, 0},
    {kSwept, 0.13f, 0.09f, -0.025f, kPony},
    // These three suit anybody.
    {kSpiky, 0.08f, 0.12f, -0.004f, kNone, 0.35f},
    {kParted, 0.11f, 0.13f, -0.015f},
    {kSwept, 0.09f, 0.09f, -0.025f, kLowPony},
    {kWispy, 0.13f, 0.09f, -0.025f, kTwins},
    {kBlunt, 0.13f, 0.14f, -0.028f},
    {kParted, 0.18f, 0.38f, 0.012f, kNone, 0, false, 0.014f},
    {kWispy, 0.11f, 0.09f, -0.025f, kBraids},
    {kSwept, 0.10f, 0.09f, -0.025f, kBun},
    {kSpiky, 0.12f, 0.16f, 0.035f, kNone, 0, kCowlick},
    {kBlunt, 0.15f, 0.09f, -0.025f, kPony},
    {kWispy, 0.17f, 0.40f, 0.004f},
    {kParted, 0.12f, 0.09f, -0.025f, kBuns},
    {kSwept, 0.14f, 0.15f, -0.025f},
    {kBlunt, 0.12f, 0.09f, -0.025f, kCurls},
    {kWispy, 0.14f, 0.10f, -0.022f, kSidePony},
    {kBack, 0.15f, 0.36f, 0},
    {kSwept, 0.12f, 0.09f, -0.025f, kLowTwins},
    {kWispy, 0.09f, 0.11f, -0.018f},
    {kParted, 0.15f, 0.09f, -0.025f, kBraid},
    {kBlunt, 0.17f, 0.34f, 0, kTwins},
    {kCropped, 0.12f, 0.09f, -0.025f, kTopknot},
    {kSwept, 0.17f, 0.28f, 0.025f, kNone, 0, false, 0.012f},
    {kSpiky, 0.13f, 0.09f, -0.02f, kPony, 0, kCowlick},
    {kBlunt, 0.11f, 0.09f, -0.025f, kBraids},
    {kParted, 0.14f, 0.18f, 0.03f},
    {kWispy, 0.16f, 0.33f, 0, kBuns},
    {kBack, 0.10f, 0.08f, -0.025f, kPony},
    {kSwept, 0.15f, 0.19f, -0.01f, kSidePony},
    {kCropped, 0.11f, 0.135f, -0.024f},
    {kParted, 0.13f, 0.09f, -0.025f, kCurls},
    {kSpiky, 0.16f, 0.36f, 0.02f, kNone, 0.3f},
    {kBlunt, 0.13f, 0.09f, -0.025f, kLowTwins, 0, kCowlick},
    {kWispy, 0.16f, 0.24f, 0.005f, kTopknot},
};

// Takes women's styles 3 to 5 by index, so those three must keep their places in kWomen.
constexpr Hairstyle kMen[] = {
    {kSpiky, 0.065f, 0.105f, -0.018f, kNone, 0.3f},
    {kSwept, 0.07f, 0.10f, -0.028f},
    {kCropped, 0.05f, 0.08f, -0.028f, kNone, 0.7f},
    kWomen[3],
    kWomen[4],
    kWomen[5],
    {kWispy, 0.075f, 0.11f, -0.02f},
    {kBack, 0.05f, 0.09f, -0.025f},
    {kSpiky, 0.06f, 0.10f, -0.008f, kNone, 1},
    {kBlunt, 0.05f, 0.07f, -0.018f},
    {kQuiff, 0.07f, 0.09f, -0.025f},
    {kParted, 0.07f, 0.10f, -0.026f},
    {kCropped, 0.045f, 0.07f, -0.03f},
    {kSwept, 0.10f, 0.16f, 0.02f, kNone, 0.3f},
    {kBack, 0.05f, 0.08f, -0.025f, kTopknot},
    {kWispy, 0.08f, 0.115f, 0, kNone, 0.6f},
    {kParted, 0.14f, 0.24f, 0},
    {kBack, 0.05f, 0.09f, -0.015f, kNone, 0.9f},
    {kSpiky, 0.07f, 0.09f, -0.025f, kBraid},
    {kBlunt, 0.09f, 0.125f, -0.025f, kNone, 0, kCowlick},
    {kCropped, 0.05f, 0.08f, -0.025f, kBun},
    {kSwept, 0.06f, 0.09f, -0.015f, kNone, 0.8f},
    {kParted, 0.09f, 0.09f, -0.025f, kPony},
    {kQuiff, 0.09f, 0.17f, 0.02f, kNone, 0.3f},
};

/// A base style comes dyed, since a new character's hair colour is white; an option takes that
/// colour as it is.
struct BaseStyle {
  // Index into the table of styles that is passed to RegisterSeries with this list. It is not
  // checked there, so it has to be within that table.
  int style;
  Color dye;
};

// The key number is the place in this list and not the style's index: base 3 is style 6, the wispy
// fringe with twin tails.
constexpr BaseStyle kWomensBases[] = {{0, Color::Hex(0xD9966A)}, {1, Color::Hex(0x66648A)},
                                      {2, Color::Hex(0xFFDE96)}, {6, Color::Hex(0xFFB0C4)},
                                      {7, Color::Hex(0x9DB8EC)}, {9, Color::Hex(0xD97A5E)}};
constexpr BaseStyle kMensBases[] = {{0, Color::Hex(0xA0755A)}, {1, Color::Hex(0x5C6180)},
                                    {2, Color::Hex(0xF0C878)}, {6, Color::Hex(0xC9CFE0)},
                                    {8, Color::Hex(0xDE7250)}, {11, Color::Hex(0x6F96B8)}};

void RegisterSeries(Parts baseKind, std::span<const BaseStyle> bases, Parts optionKind,
                    std::span<const Hairstyle> styles) {
  const auto add = [](Parts kind, int number, Hairstyle style, Color dye) {
    // Captures by value, because the builder runs after the loops below have ended and their
    // variables are gone.
    Assets::RegisterObject(PartKey(kind, number),
                           [=](Object& root) { BuildHair(root, style, dye); });
  };
  for (size_t i = 0; i < bases.size(); ++i) add(baseKind, i, styles[bases[i].style], bases[i].dye);
  // Styles used as bases are registered here again, under the option kind, so the same number in
  // both series can mean different styles.
  for (size_t i = 0; i < styles.size(); ++i) add(optionKind, i, styles[i], {});
}

}  // namespace

// A view of a static table, valid as long as the program runs. Element i is the style registered
// as option i.
std::span<const Hairstyle> WomensHairstyles() { return kWomen; }

std::span<const Hairstyle> MensHairstyles() { return kMen; }

// The material comes along because BuildHair loads it by name, so this has to run before a
// hairstyle is built.
void RegisterHairstyles() {
  RegisterHairMaterial();
  RegisterSeries(Parts::FEMALE_HAIR, kWomensBases, Parts::FEMALE_HAIR_OP, kWomen);
  RegisterSeries(Parts::MALE_HAIR, kMensBases, Parts::MALE_HAIR_OP, kMen);
}

}  // namespace people
