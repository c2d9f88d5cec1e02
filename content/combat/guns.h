#pragma once

#include <string_view>

class Item;
class Object;

/// What the guns fire, and the flashes and puffs that go with it.
void RegisterAmmunition();

/// Makes the item one of the four guns. `muzzle` is at the end of its barrel, facing along it.
void FitAsGun(Item& item, std::string_view itemId, Object& muzzle);
/// Draws the sights into the HUD's empty crosshair object.
void DressCrosshair(Object& crossHair);

inline constexpr char kEnemyBulletKey[] = "Ammunition/EnemyBullet";
