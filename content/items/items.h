#pragma once

#include <memory>
#include <string>

#include "content/modelling/shape.h"
#include "platform/scene/object.h"

class Item;
struct ItemData;

/// Registers an object for each row of the item table, under its category, "_" and id, and its icon
/// under "SPRITE_" and the id. Beside those: "WEAPON_BeamGun", "OBJECT_Shovel", "OBJECT_Ball" and
/// the bags.
void RegisterItems();

/// After start-up: the beam gun's row, which is never stored.
void AddBeamGunRow();

inline constexpr int kSchoolBagCount = 6;
/// Even numbers are worn on the left shoulder, odd ones on the right.
std::string SchoolBagKey(int number);

/// Makes `object` a loose thing that falls, lies about and can be held in either hand. Unless it is
/// given a collider, it gets a box.
Item& FitAsItem(Object& object, const Shape& shape, std::shared_ptr<ItemData> row,
                Ref<Collider> collider = nullptr);

/// The shape of a row's object, for shelves and menus. Empty for an id that has none.
Shape ItemShape(const std::string& itemId);
