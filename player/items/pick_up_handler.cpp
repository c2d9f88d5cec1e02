/*
 * Lets the player take, hold, wear and put down items. The trigger callbacks offer one item at a
 * time by storing its collider in col and setting the PICKUP mode; OnFrame then reads the buttons
 * and calls PickUp or PutDown. PickUp sends an item either to the inventory through Stash or onto
 * the body through PickUpEquip. Dropping undoes those steps in DropItem and DropOption, so a
 * change to how an item is held or worn needs its counterpart there.
 */
#include "player/items/pick_up_handler.h"

#include "avatar/look/dot.h"
#include "combat/melee/attack_handler.h"
#include "combat/melee/melee_weapon.h"
#include "foundation/loading/player_manager.h"
#include "foundation/map/culling_manager.h"
#include "platform/kits/animal/attack_trigger.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/physics/physics.h"
#include "player/actions/action_handler.h"
#include "player/actions/prompt.h"
#include "player/items/inventory.h"
#include "player/items/item.h"
#include "player/movement/k_third_person_controller.h"
#include "vehicles/vehicle_handler.h"

namespace {

using Category = ItemData::ItemCategory;
using Type = ItemData::ItemType;
using enum ActionManager::ActionMode;

constexpr float kVestArmor = 10;

/// The map's areas leave alone what the player has.
void KeepFromMap(const Object& item, bool kept) {
  if (const Ref<MapTriggerObject> listing = item.Get<MapTriggerObject>()) listing->ignore = kept;
}

}  // namespace

// Until actionHandler is set here, OnTriggerEnter ignores whatever it senses.
void PickUpHandler::OnStart() {
  attackHandler = Get<AttackHandler>();
  actionHandler = Get<ActionHandler>();
  kTpi = Get<kThirdPersonInput>();
  defaultCollider = defaultItem->Get<BoxCollider>();
}

void PickUpHandler::OnTriggerEnter(Collider& other) {
  Object& sensed = other.Owner();
  if (!Enabled() || !actionHandler || !sensed.HasTag("Item") || sensed.IsUnder(Owner())) return;
  // While one item is on offer the mode is PICKUP, so a second one in reach does not replace it.
  if (actionHandler->actionMode != IDLE) return;

  const ItemData& row = *sensed.Get<Item>()->itemData;
  const bool needsHand = row.itemCategory == Category::OBJECT && row.itemType == Type::MELEE_WEAPON;
  // A melee weapon of category OBJECT goes straight into the hand, so it is not offered while the
  // hand is full or another slot is selected. Other categories go to the inventory and need no
  // free hand.
  if (needsHand && (slotNum != kBareHands || pickupItem)) return;

  actionHandler->UpdateActionMode(PICKUP);
  col = other;
  actionHandler->LookAt(sensed, sensed);
  ShowPrompt("(Action)Pickup");
}

void PickUpHandler::OnTriggerExit(Collider& other) {
  // Another item leaving the trigger must not withdraw the one on offer.
  if (col != other || !other.Owner().HasTag("Item")) return;
  col = nullptr;
  // Anything else that the player has begun since is not this item's to end.
  if (actionHandler->actionMode == PICKUP) actionHandler->UpdateActionMode(IDLE);
}

void PickUpHandler::OnFrame() {
  const bool action = TouchControls::Pressed("Action");
  const bool attacking = TouchControls::Held("X");
  if (action && col && actionHandler->actionMode == PICKUP && !PickUp()) return;
  // Catches a col that became null without OnTriggerExit, which would otherwise leave the mode at
  // PICKUP.
  if (!col && actionHandler->actionMode == PICKUP) actionHandler->UpdateActionMode(IDLE);

  const bool free = actionHandler->actionMode == IDLE || actionHandler->actionMode == STAY;
  // PutDown returns false when it has let go of something other than the held item, or when the
  // press belongs elsewhere; the rest of the frame's handling is then skipped.
  if (action && !attacking && free && !PutDown()) return;
  if (TouchControls::Pressed("R1") && !attacking) EquipChange();
  if (SwitchHitColliders()) SpinFootItem();
}

// Returns false after taking a copy, which ends this frame's handling with the mode still PICKUP
// and the original still on offer. A true result leaves the mode to EventEnd.
bool PickUpHandler::PickUp() {
  Item& item = *col->Get<Item>();
  const ItemData& row = *item.itemData;
  const bool holdable = row.itemType == Type::MELEE_WEAPON || row.itemType == Type::OPTION ||
                        row.itemType == Type::OBJECT;
  if (row.itemCategory != Category::OBJECT) {
    Stash(item);
  } else if (holdable && item.picupDuplicate) {
    const Ref<Object> parent = item.Owner().Parent();
    Object& copy = parent ? item.Owner().CopyUnder(*parent) : item.Owner().Copy();
    // Without a handle the copy counts as placed by the scene, so calling Release on it cannot
    // release the original's instance.
    copy.Get<Item>()->handle.clear();
    PickUpEquip(copy);
    return false;
  } else if (holdable) {
    PickUpEquip(item.Owner());
  }
  actionHandler->dot->SetEnabled(false);
  HidePrompt();
  // The mode stays at PICKUP for the rest of OnFrame, so the press that equips an item does not
  // also reach PutDown.
  StartRoutine(EventEnd());
  return true;
}

void PickUpHandler::Stash(Item& item) {
  const ItemData& row = *item.itemData;
  if (row.itemCategory == Category::BULLET) return;
  // A second copy of an owned weapon is left lying, while other categories may pile up in the
  // inventory.
  if (row.itemCategory == Category::WEAPON && CountOwned(row.itemId) > 0) return;

  InventoryData::inventoryData.inventory.push_back(row.itemId);
  // The armor is set, not added: a second vest brings it back to 10 and never to 20.
  if (row.itemId == "BulletproofVest") Get<PlayerManager>()->playerData->gunArmor = kVestArmor;
  item.Release();
}

Routine PickUpHandler::EventEnd() {
  co_await NextFrame();
  // The same press may have sat the player down, and a stay must be ended properly.
  if (actionHandler->actionMode != STAY) actionHandler->UpdateActionMode(IDLE);
}

void PickUpHandler::PickUpEquip(Object& item) {
  Item& itemC = *item.Get<Item>();
  const ItemData& row = *itemC.itemData;
  KeepFromMap(item, true);
  if (row.itemType == Type::OPTION) return Wear(itemC);
  if (row.itemCategory != Category::OBJECT || pickupItem || slotNum != kBareHands) return;
  if (row.itemType != Type::MELEE_WEAPON && row.itemType != Type::OBJECT) return;

  itemC_R = itemC;
  pickupItem = item;
  HasHandPos(equipHandR, item, itemC);
  // From here on the collider of a held weapon is switched by SwitchHitColliders, which turns it
  // on during an attack.
  if (itemC.col) itemC.col->SetEnabled(false);
  // A plain object is just held: it gets no damage, attack trigger or motion.
  if (row.itemType != Type::MELEE_WEAPON) return;

  Wield(itemC);
  // Starting from baseDamage keeps strength from piling up with each pickup: base 5 and strength 3
  // give 8 every time.
  itemC.meleeWeapon->damage = itemC.meleeWeapon->baseDamage + Strength();
  attackHandler->mAttackTriggers.clear();
  AddAttackTrigger(itemC);
  kTpi->motionSelectedValue.SetValue(row.motionType);
}

void PickUpHandler::Wield(Item& weapon) {
  weapon.meleeWeapon->SetEnabled(true);
  weapon.meleeWeapon->attackHandler = attackHandler;
  // OnTriggerEnter looks for the "Item" tag, so a wielded weapon is no longer offered. MarkAsLying
  // restores the tag and layer on dropping.
  weapon.Owner().SetTag("MeleeWeapon");
  weapon.Owner().SetLayer(Layer::Weapon);
  // defaultItem, whose collider strikes when both hands are empty, goes untagged while the weapon
  // carries the tag.
  defaultItem->SetTag("Untagged");
  if (weapon.col) weapon.col->SetTrigger(true);
  if (weapon.attackTrigger) {
    weapon.attackTrigger->trigger = weapon.col;
    weapon.attackTrigger->AcquireTrigger();
  }
}

void PickUpHandler::Wear(Item& option) {
  using enum ItemData::HandType;
  const ItemData::HandType place = option.itemData->handType;
  if (place != SHOULDER_L && place != SHOULDER_R && place != FOOT) return;
  // A reference to the member itself, so that the assignment below fills the slot. Each slot holds
  // one thing, and a second one for the same place is refused.
  Ref<Object>& slot = place == FOOT ? footItem : (place == SHOULDER_L ? shoulderL : shoulderR);
  if (slot) return;

  slot = option.Owner();
  if (place == FOOT) {
    // A foot item must have both a RigidBody and a SphereCollider. It hangs on the player's own
    // object, just ahead of the feet, and DropOption turns both back.
    slot->Get<RigidBody>()->SetKinematic(true);
    slot->Get<SphereCollider>()->SetEnabled(false);
    slot->SetParent(Owner());
    slot->SetLocalPosition({0, 0.1f, 0.5f});
  } else {
    HasHandPos(spine, *slot, option);
  }
  if (option.col) option.col->SetEnabled(false);
}

void PickUpHandler::HasHandPos(Ref<Object> hand, Object& item, Item& itemC) {
  PickUp_Hand(hand, item, itemC, CharaIndexOf(Owner()));
}

void PickUpHandler::PickUp_Hand(Ref<Object> hand, Object& item, Item& itemC, int n) {
  if (itemC.rg) {
    itemC.rg->SetKinematic(true);
    // DropOption clears the kinematic flag but does not bring these constraints back, so an item
    // that was pinned in place can move freely once dropped.
    itemC.rg->frozenPosition = itemC.rg->frozenRotation = {};
  }
  item.SetParent(hand, Object::Keep::kLocalPose);
  // Anything not in the left hand, the spine included, uses pos and rot. The null test keeps a
  // null hand from matching an unset equipHandL.
  const bool left = hand && hand == equipHandL;
  item.SetLocalPose((left ? itemC.posL : itemC.pos).at(n),
                    Euler((left ? itemC.rotL : itemC.rot).at(n)));
}

// Lets go of one thing for each press, in a fixed order: a held hand, somebody carried, worn
// options, and last the item in the hand. With something on the left shoulder and a weapon in
// hand, the first press drops the shoulder item and the second the weapon.
bool PickUpHandler::PutDown() {
  // The button belongs to whatever is selected, or to the ride in reach.
  const Ref<VehicleHandler> rides = Get<VehicleHandler>();
  if (actionHandler->col || (rides && rides->col)) return false;

  if (actionHandler->holdHand) {
    actionHandler->ReleaseHand();
  } else if (actionHandler->carry) {
    actionHandler->DropCarried(Owner().Position() + Owner().Forward() * 0.5f);
  } else if (actionHandler->dakko) {
    SetDownDakko();
  } else if (Ref<Object>& worn = shoulderL ? shoulderL : (shoulderR ? shoulderR : footItem)) {
    // worn refers to the slot, so the exchange empties the slot before the object is dropped.
    DropOption(std::exchange(worn, nullptr));
  } else {
    DropItem();
    return true;
  }
  return false;
}

void PickUpHandler::SetDownDakko() {
  constexpr float kHarmlessDrop = 2;
  constexpr float kFallDamage = 1000;
  const Ref<Object> npc = actionHandler->ReleaseDakko();
  if (actionHandler->kTpc->isFlying) {
    // The ray skips the released NPC, which could otherwise be hit in place of the ground. With
    // the ground 3 metres below, the NPC takes the fall damage and is left where it was released;
    // at 2 metres or less, or with no ground found, it is set down ahead of the player.
    const auto ground =
        Physics::Raycast({Owner().Position(), kDown}, kInfinity, QueryFilter().Ignoring(*npc));
    if (ground && ground->distance > kHarmlessDrop) return npc->SendUp("ApplyDamage", kFallDamage);
  }
  npc->SetPosition(Owner().Position() + Owner().Forward());
  HidePrompt();
}

Vec3 PickUpHandler::DropPoint() const {
  // Half a metre ahead at chest height, unless a wall or a fixture is nearer: put inside one, a
  // thing would be pushed out on its far side, out of sight yet still within reach.
  constexpr float kRoom = 0.2f;  // metres round what is put down
  const Vec3 chest = Owner().Position() + Owner().Up();
  return Physics::ClearReach(chest, chest + Owner().Forward() * 0.5f, kRoom, Layer::Default);
}

// Undoes PickUpEquip and Wield, then leaves the placing to DropOption. Returns null when the hand
// is empty or another slot is selected.
Ref<Object> PickUpHandler::DropItem() {
  if (!pickupItem || slotNum != kBareHands) return nullptr;
  const Ref<Object> dropped = std::exchange(pickupItem, nullptr);
  Item& item = *std::exchange(itemC_R, nullptr);
  if (item.attackTrigger) item.attackTrigger->trigger = nullptr;
  if (item.col) item.col->SetTrigger(false);
  if (item.itemData->itemType == Type::MELEE_WEAPON) {
    item.meleeWeapon->SetEnabled(false);
    item.meleeWeapon->attackHandler = nullptr;
    DefaultToReturn();
  }
  // A copy taken from a source that hands out duplicates carries this flag too; cleared, the
  // dropped item is itself picked up next time.
  item.picupDuplicate = false;
  item.MarkAsLying();
  return DropOption(dropped);
}

Ref<Object> PickUpHandler::DropOption(Ref<Object> item) {
  const Item& itemC = *item->Get<Item>();
  item->SetTag("Item");
  // Detached before it is moved, so that the drop point is not taken relative to a hand or the
  // spine.
  item->SetParent(nullptr);
  item->SetPosition(DropPoint());
  item->SetActive(true);
  KeepFromMap(*item, false);
  if (itemC.col) itemC.col->SetEnabled(true);
  // Wear turned this collider off if the item was at the feet.
  if (const Ref<SphereCollider> ball = item->Get<SphereCollider>()) ball->SetEnabled(true);
  if (itemC.rg) itemC.rg->SetKinematic(false);
  return item;
}

// Lets colliders strike during an attack and no longer. Returns false as soon as a held item is
// not a melee weapon, and OnFrame then leaves the foot item unturned.
bool PickUpHandler::SwitchHitColliders() {
  for (const Ref<Item>& held : {itemC_R, itemC_L}) {
    if (!held) continue;
    if (held->itemData->itemType != Type::MELEE_WEAPON) return false;
    if (held->col) held->col->SetEnabled(attackHandler->isAttack);
  }
  if (!itemC_R && !itemC_L) defaultCollider->SetEnabled(attackHandler->isAttack);
  return true;
}

void PickUpHandler::SpinFootItem() {
  constexpr float kDegreesPerSecond = 300;
  const Vec2 input = actionHandler->kTpc->input;
  if (footItem && input.x != 0 && input.y != 0) {
    // Scaled by the frame time: a frame of 0.02 seconds turns it 6 degrees.
    footItem->Rotate({0, 0, kDegreesPerSecond * Time::Delta()});
  }
}

float PickUpHandler::Strength() const { return Get<PlayerManager>()->playerData->strength; }
