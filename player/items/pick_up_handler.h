#pragma once

#include "interface/items/equip_slot.h"
#include "platform/assets/assets.h"

class ActionHandler;
class AttackHandler;
class AttackTrigger;
class BoxCollider;
class FullBodyIk;
class Item;
class kThirdPersonInput;
struct ItemData;

/// The player's hands: picks things up and puts them down, holds the weapon of the selected slot,
/// and eats.
class PickUpHandler : public Component {
 public:
  // Values of `slotNum` after the three single slots.
  static constexpr int kPairSlot = 3;
  static constexpr int kBareHands = 4;

  /// The object that was picked up into the right hand. It is hidden while a slot is selected.
  Ref<Object> pickupItem;
  /// The bare-hand weapon, with a box collider and an attack trigger.
  Ref<Object> defaultItem;
  Ref<Object> shoulderL;
  Ref<Object> shoulderR;
  Ref<Object> footItem;
  Ref<Item> itemC_R;
  Ref<Item> itemC_L;
  Ref<BoxCollider> defaultCollider;
  Ref<Object> spine;
  Ref<Object> equipHandR;
  Ref<Object> equipHandL;
  /// Active only while the weapon pair is in the hands.
  Ref<Object> leftShoulderBone;
  Ref<AttackHandler> attackHandler;
  Ref<ActionHandler> actionHandler;
  /// Of the item in reach.
  Ref<Collider> col;
  int slotNum = kBareHands;
  std::vector<InstanceHandle> weaponHandle;
  Ref<kThirdPersonInput> kTpi;

  void OnEnabled() override { EquipRecovery(); }
  void OnStart() override;
  void OnFrame() override;
  void OnDisabled() override { col = nullptr; }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  /// Takes an object into the right hand, onto a shoulder or to the feet.
  void PickUpEquip(Object& item);
  /// Puts `pickupItem` down and returns it; null when there is nothing to put down.
  Ref<Object> DropItem();
  Ref<Object> DropOption(Ref<Object> item);
  void HasHandPos(Ref<Object> hand, Object& item, Item& itemC);
  /// With the grip of character type `n`.
  void PickUp_Hand(Ref<Object> hand, Object& item, Item& itemC, int n);
  Routine EventEnd();

  /// Steps to the next selection that holds something.
  void EquipChange();
  /// `num` 0 replaces what was equipped; 1 takes the first free hand. Null when it failed.
  Ref<Item> Equip(const std::string& itemId, int num);
  void WeaponEquip(const std::string& itemId, int num, EquipSlot::Slot slot);
  /// Makes the fists the active weapon.
  void DefaultToReturn();
  void RecycleItem();
  void ReleaseItem();
  void PickUpIK_Hand(Object& item, Item& itemC, FullBodyIk& ik, int n);
  /// Sets the picture on the "R1" button.
  void LoadIcon(const std::string& spriteName);
  void EquipRecovery();

  void StartConsumable(const std::string& itemId);
  void StartConsumableStay(const std::string& itemId);
  Routine ConsumableUse(std::string itemId);
  Routine ConsumableUseStay(std::string itemId);
  /// Puts one of the item into the world. The inventory is the caller's business.
  void ConsumableDelete(const std::string& itemId);

 private:
  /// False when the rest of the frame is to be skipped; so too for the next two.
  bool PickUp();
  bool PutDown();
  bool SwitchHitColliders();
  void Stash(Item& item);
  void Wield(Item& weapon);
  void Wear(Item& option);
  void SetDownDakko();
  void SpinFootItem();
  Vec3 DropPoint() const;

  int NextSlot() const;
  void EquipPair();
  void EquipBareHands();
  void ReleaseWeapons();
  void Hold(Item& weapon);
  void Arm(Item& weapon);
  void AddAttackTrigger(Ref<Item> weapon);
  float Strength() const;

  Ref<Item> TakeFood(const std::string& itemId, bool seated);
  void FinishFood(Ref<Item> food);
};
