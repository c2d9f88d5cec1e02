/*
 * Steps through the owned weapons and puts the selected one into the hands. EquipChange sets
 * slotNum first, because Equip reads it to tell half of a pair from a single weapon. Equip then
 * spawns the item, lets go of the earlier ones where it replaces them, and leaves the placing to
 * Hold and the fighting setup to Arm. The handles kept in weaponHandle are what ReleaseWeapons
 * later gives back. An object in pickupItem is only hidden meanwhile and returns with the bare
 * hands.
 */
#include "avatar/look/dot.h"
#include "combat/guns/aim_handler.h"
#include "combat/guns/gun_weapon.h"
#include "combat/melee/attack_handler.h"
#include "combat/melee/melee_weapon.h"
#include "interface/items/item_inventory.h"
#include "platform/kits/animal/attack_trigger.h"
#include "platform/kits/crosshair/crosshair.h"
#include "platform/kits/ik/full_body_ik.h"
#include "platform/physics/physics.h"
#include "platform/ui/graphic.h"
#include "player/actions/action_handler.h"
#include "player/items/item.h"
#include "player/items/pick_up_handler.h"

namespace {

using MotionType = ItemData::MotionType;

// Clears targets and weights together, so that no grip of the previous weapon keeps pulling at a
// hand.
void ResetHandEffectors(FullBodyIk& ik) { ik.leftHand = ik.rightHand = {}; }

/// Hands that are empty for now, as in a jump, take the motion type up when they are free again.
void SelectOrStash(kThirdPersonInput& input, MotionType motion) {
  if (input.motionSelectedValue.Value() == MotionType::EMPTY_HANDS) {
    input.motionTypeTmp = motion;
  } else {
    input.motionSelectedValue.SetValue(motion);
  }
}

}  // namespace

int PickUpHandler::NextSlot() const {
  const InventoryData& owned = InventoryData::inventoryData;
  // Bare hands (4) wrap round to 0. With only weapon 2 owned, 0 steps over 1 to 2; from the pair
  // (3) the result is 4.
  int slot = slotNum >= kBareHands ? 0 : slotNum + 1;
  while (slot < kPairSlot && owned.weapon.at(slot).empty()) ++slot;
  // One filled half is enough to make the pair selectable.
  const bool noPair = owned.double_weapon[0].empty() && owned.double_weapon[1].empty();
  return slot == kPairSlot && noPair ? kBareHands : slot;
}

void PickUpHandler::EquipChange() {
  slotNum = NextSlot();
  if (slotNum == kBareHands) return EquipBareHands();

  if (slotNum == kPairSlot) {
    EquipPair();
  } else {
    WeaponEquip(InventoryData::inventoryData.weapon.at(slotNum), 0, EquipSlot::Slot(slotNum));
  }
  // Only hides the object; pickupItem keeps it for RecycleItem.
  if (pickupItem) ReleaseItem();
}

void PickUpHandler::EquipPair() {
  attackHandler->mAttackTriggers.clear();
  // Hand 0 has to come first: its Equip releases whatever is held, which in the other order would
  // include its partner.
  for (const int hand : {0, 1}) {
    const std::string& itemId = InventoryData::inventoryData.double_weapon[hand];
    if (!itemId.empty()) AddAttackTrigger(Equip(itemId, hand));
  }
  LoadIcon("DoubleWeapon");
}

void PickUpHandler::EquipBareHands() {
  ReleaseWeapons();
  FullBodyIk& ik = *Get<FullBodyIk>();
  // Holding somebody's hand needs the IK too, so it then stays on with its targets.
  if (!actionHandler->holdHand) {
    ik.SetEnabled(false);
    ResetHandEffectors(ik);
  }
  Get<AimHandler>()->SetEnabled(false);
  leftShoulderBone->SetActive(false);
  if (pickupItem) {
    RecycleItem();
  } else {
    DefaultToReturn();
  }
  LoadIcon("Kobushi");
}

void PickUpHandler::ReleaseWeapons() {
  itemC_R = itemC_L = nullptr;
  // The list is emptied before the first release, so no handle can be released twice.
  for (const InstanceHandle& weapon : std::exchange(weaponHandle, {})) weapon.Release();
}

void PickUpHandler::WeaponEquip(const std::string& itemId, int num, EquipSlot::Slot slot) {
  attackHandler->mAttackTriggers.clear();
  AddAttackTrigger(Equip(itemId, num));
  LoadIcon(slot == EquipSlot::Slot::DOUBLE_WEAPON ? "DoubleWeapon" : itemId);
}

// Accepts null, so the result of a failed Equip can be passed straight in.
void PickUpHandler::AddAttackTrigger(Ref<Item> weapon) {
  if (weapon && weapon->attackTrigger) {
    attackHandler->mAttackTriggers.push_back(weapon->attackTrigger);
  }
}

Ref<Item> PickUpHandler::Equip(const std::string& itemId, int num) {
  const Ref<Item> weapon = Item::Spawn(itemId);
  if (!weapon) return nullptr;
  // Both refusals come before ReleaseWeapons, so a failed call leaves the items in the hands where
  // they are.
  if (slotNum == kPairSlot && !weapon->meleeWeapon) {
    Log::Warning("\"{}\" cannot be one of a pair", itemId);
    weapon->Release();
    return nullptr;
  }

  ResetHandEffectors(*Get<FullBodyIk>());
  if (num == 0) ReleaseWeapons();
  weaponHandle.push_back(weapon->handle.front());
  Hold(*weapon);
  Arm(*weapon);

  const Ref<MeleeWeapon> melee = weapon->meleeWeapon;
  const bool paired = slotNum == kPairSlot;
  // Only the weapon's own damage is halved in a pair, not the strength: with strength 10 and base
  // damage 20, a single weapon gets 30 and each of a pair 20.
  if (melee) melee->damage = Strength() + melee->baseDamage * (paired ? 0.5f : 1);
  if (paired) {
    kTpi->motionSelectedValue.SetValue(MotionType::DOUBLE_ATK);
  } else {
    SelectOrStash(*kTpi, weapon->itemData->motionType);
  }
  leftShoulderBone->SetActive(paired);
  return weapon;
}

void PickUpHandler::Hold(Item& weapon) {
  if (weapon.col) weapon.col->SetEnabled(false);
  // A weapon held by IK occupies both hands, so both fields refer to it. Others take the right
  // hand first, then the left.
  if (weapon.useIK) {
    itemC_R = itemC_L = weapon;
    return PickUpIK_Hand(weapon.Owner(), weapon, *Get<FullBodyIk>(), CharaIndexOf(Owner()));
  }
  Ref<Object> hand;
  if (!itemC_R) {
    hand = equipHandR;
    itemC_R = weapon;
  } else if (!itemC_L) {
    hand = equipHandL;
    itemC_L = weapon;
  }
  HasHandPos(hand, weapon.Owner(), weapon);
}

// The fists lose their tag whatever is equipped; DefaultToReturn gives it back. An item that is
// neither melee weapon nor gun gets no further setup here.
void PickUpHandler::Arm(Item& weapon) {
  AimHandler& aim = *Get<AimHandler>();
  defaultItem->SetTag("Untagged");
  if (weapon.itemData->itemType == ItemData::ItemType::MELEE_WEAPON) {
    aim.SetEnabled(false);
    return Wield(weapon);
  }
  if (weapon.itemData->itemType != ItemData::ItemType::GUN) return;

  aim.gun = weapon.gunWeapon;
  aim.SetEnabled(true);
  actionHandler->dot->SetEnabled(false);
  aim.InitAmmo();
  aim.crossHair->SetActive(aim.gun->weaponType == GunWeapon::WeaponType::Raycast);
  if (const Ref<Crosshair> sight = aim.crossHair->Get<Crosshair>()) {
    sight->SetStyle(aim.gun->crossType);
  }
}

void PickUpHandler::PickUpIK_Hand(Object& item, Item& itemC, FullBodyIk& ik, int n) {
  // The right hand holds it as its parent; only the left one reaches for it.
  ik.leftHand.positionWeight = 1;
  // An empty target list leaves that hand's target as it is, but the rotation lists are read
  // regardless and need an entry for `n`.
  if (!itemC.IK_HandL.empty()) ik.leftHand.target = itemC.IK_HandL.at(n);
  if (!itemC.IK_HandR.empty()) ik.rightHand.target = itemC.IK_HandR.at(n);
  if (itemC.IK_HandL_Rotation.at(n)) ik.leftHand.rotationWeight = 1;
  if (itemC.IK_HandR_Rotation.at(n)) ik.rightHand.rotationWeight = 1;
  PickUp_Hand(equipHandR, item, itemC, n);
}

void PickUpHandler::DefaultToReturn() {
  defaultItem->SetTag("MeleeWeapon");
  // Replaces the whole list, so triggers of released weapons do not linger in it.
  attackHandler->mAttackTriggers = {defaultItem->Get<AttackTrigger>()};
  SelectOrStash(*kTpi, MotionType::DEFAULT);
}

// Needs a `pickupItem` that has an Item; EquipBareHands checks for the object and has already
// emptied both hands.
void PickUpHandler::RecycleItem() {
  itemC_R = pickupItem->Get<Item>();
  pickupItem->SetActive(true);
  attackHandler->mAttackTriggers.clear();
  AddAttackTrigger(itemC_R);
  // A plain object leaves the kicking to the legs, also once it has been put down.
  if (!itemC_R->meleeWeapon) defaultItem->SetTag("MeleeWeapon");
  kTpi->motionSelectedValue.SetValue(itemC_R->itemData->motionType);
}

void PickUpHandler::ReleaseItem() { pickupItem->SetActive(false); }

void PickUpHandler::LoadIcon(const std::string& spriteName) {
  const Ref<Object> button = Object::Find("R1-Button-Sprite");
  const auto icon = ItemInventory::LoadIcon(spriteName);
  // Without the button or the picture, the old icon stays.
  if (button && icon) button->Get<Image>()->sprite = icon;
}

void PickUpHandler::EquipRecovery() {
  // slotNum outlasts the time the component was disabled, so it still tells whether the pair is in
  // the hands.
  if (slotNum == kPairSlot) leftShoulderBone->SetActive(true);
}
