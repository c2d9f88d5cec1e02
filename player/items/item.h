#pragma once

#include "foundation/records/item_data.h"
#include "platform/assets/assets.h"
#include "player/items/per_chara_type.h"

class AttackTrigger;
class GunWeapon;
class MeleeWeapon;
class RigidBody;

/// Anything that can lie in the world, be held, worn or eaten.
class Item : public Component {
 public:
  std::shared_ptr<ItemData> itemData;
  /// What is sensed while it lies, and what strikes while it is held as a melee weapon.
  Ref<Collider> col;
  Ref<MeleeWeapon> meleeWeapon;
  Ref<GunWeapon> gunWeapon;
  Ref<RigidBody> rg;
  Ref<AttackTrigger> attackTrigger;
  /// The grip in the right hand or on the spine, and in the left hand. Angles are Euler degrees.
  PerCharaType<Vec3> pos{};
  PerCharaType<Vec3> rot{};
  PerCharaType<Vec3> posL{};
  PerCharaType<Vec3> rotL{};
  /// Held with both hands: these are their targets by character type.
  bool useIK = false;
  std::vector<Ref<Object>> IK_HandL;
  std::vector<Ref<Object>> IK_HandR;
  PerCharaType<bool> IK_HandL_Rotation{};
  PerCharaType<bool> IK_HandR_Rotation{};
  /// Picking it up takes a copy and leaves this one lying.
  bool picupDuplicate = false;
  /// A plate, tray or box of food: it rests on the open right hand, and the left one eats from it.
  bool dish = false;
  /// Empty when the scene placed it. Releasing one destroys the object.
  std::vector<InstanceHandle> handle;

  /// Makes the object of a table row, with its `itemData` and `handle` set. Null when it has no
  /// asset.
  static Ref<Item> Spawn(const std::shared_ptr<ItemData>& row);
  /// Likewise by id; an id without a row is logged as a warning.
  static Ref<Item> Spawn(const std::string& itemId);

  /// Destroys the object, unless the scene placed it.
  void Release();
  /// Tags and layers it as something that lies in the world.
  void MarkAsLying();
};
