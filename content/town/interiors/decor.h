#pragma once

#include "content/town/kit/site.h"

/// What hangs on a room's walls and from its ceiling, and lies on its floor. A wall's site is on
/// the floor and faces the wall.
namespace town {

struct Poster {
  enum class Motif { kSunrise, kMountain, kWaves, kHeart, kStars, kFace, kBlossom, kCat };

  Motif motif;
  std::string title;
  Color paper = kCream;
  Color ink = kRed;
};

/// In a thin frame.
void Hang(const Site& wall, const Poster& poster, float height = 1.85f, float scale = 1);
/// A row of cards with a picture, the name and the price of each thing that a shop sells.
void WallMenu(const Site& wall, const std::string& shop, Color card, Color ink,
              float height = 2.55f);
/// Wooden slips side by side, with a dish's name down each.
void MenuSlips(const Site& wall, const std::vector<std::string>& dishes, float height = 2.2f);
/// `size` is that of the glass.
void Mirror(const Site& wall, Vec2 size, float height, Color frame);
/// Drawn back to either side of a window.
void Curtains(const Site& wall, float width, Color cloth);
/// A string of little flags.
void Bunting(const Site& wall, float width, float height);
/// A plank on brackets with jars or bottles on it.
void JarShelf(const Site& wall, float width, float height, std::initializer_list<Color> colors);

void PendantLamp(const Site& ceiling, Color shade, float drop = 0.9f);
/// A sign on two wires, which reads from both sides.
void HangingSign(const Site& ceiling, const Sign& sign, float width = 1.6f);
/// Dark timbers across a room of this size, from the site at its front.
void CeilingBeams(const Site& floor, Vec3 size);

/// With a border.
void Rug(const Site& site, Vec2 size, Color color, Color border);
/// Covers part of the floor, centred on the site.
void Flooring(const Site& site, Vec2 size, Color color, Surface surface);
/// An inner wall between two points of the floor, which are level with each other or in line.
void Partition(const Site& site, Vec3 from, Vec3 to, float height, Color color);

/// An item's shape, `size` large at its largest, that stands on the origin.
Shape Sample(const std::string& itemId, float size);
Shape Bottle(Color glass);
Shape Cup(Color color);
Shape Vase(Color petals);
Shape CookingPot(float radius, float height, Color color = kSilver);
/// The beckoning cat, a third of a metre high.
Shape LuckyCat();

}  // namespace town
