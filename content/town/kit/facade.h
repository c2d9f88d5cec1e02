#pragma once

#include "content/town/kit/site.h"

/// Storeys that nobody enters, their roofs, and what hangs on their walls. A wall's site has its
/// origin on the wall, and the street towards -Z.
namespace town {

struct Storeys {
  Vec3 size;  // in a lot's space, from the site's height up
  Color wall = kCream;
  Surface surface = kPlain;
  int count = 1;
  bool blankFront = false;  // left for a shop front or a door
  float windowPitch = 3.2f;
};

/// A solid block with painted windows all round, some of which are lit at night.
void Build(const Site& lot, const Storeys& storeys);
void PaintedWindow(const Site& wall, Vec3 center, Vec2 size);

// Roofs lie on a storey of `size.x` by `size.z`, whose top is at the site's height, and rise by
// `size.y`.
/// The ridge runs along X.
void GableRoof(const Site& top, Vec3 size, Color tiles, Color gable, Surface surface = kRoofTiles);
void HipRoof(const Site& top, Vec3 size, Color tiles, float eaves = 0.7f);
/// With a parapet, a water tank and an aerial.
void FlatRoof(const Site& top, Vec3 size, Color parapet);

/// A small tiled roof over a door or a shop front.
void Eave(const Site& wall, float width, float depth, Color tiles);
void Awning(const Site& wall, float width, Color stripe, Color other = kWhite);
void Balcony(const Site& wall, float width, Color color);
void AirConditioner(const Site& wall);
void Drainpipe(const Site& wall, float height);
/// The split cloth over a shop's door, with one character on each flap.
void ShopCurtain(const Site& wall, const std::vector<std::string>& letters, Color cloth);
/// A paper lantern that hangs from the origin.
void Lantern(const Site& hook, Color paper = kRed);
/// An upright sign that sticks out from the wall.
void ProjectingSign(const Site& wall, const Sign& sign, float height = 2.6f);

}  // namespace town
