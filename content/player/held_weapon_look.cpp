/*
 * Each frame it settles what the arms and the weapon meshes show from what PickUpHandler says the
 * hands hold. OnFrame asks HandsAreBusy once and uses that answer for both, so a weapon that is
 * put out of sight does not leave the arms in the pose for holding it.
 */
#include "content/player/held_weapon_look.h"

#include "content/clips/controllers.h"
#include "platform/animation/animator.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/render/renderer.h"
#include "player/actions/action_handler.h"
#include "player/items/item.h"
#include "player/items/pick_up_handler.h"
#include "player/movement/k_third_person_controller.h"

void HeldWeaponLook::OnFrame() {
  const PickUpHandler& hands = *Get<PickUpHandler>();
  if (!hands.actionHandler) return;
  const bool putAway = HandsAreBusy();
  for (const InstanceHandle& weapon : hands.weaponHandle) {
    if (weapon.Result()) weapon.Result()->Get<MeshRenderer>()->SetEnabled(!putAway);
  }

  // An empty right hand makes armed false, and that in turn keeps heavy from reading itemData
  // through null.
  const bool armed = !putAway && hands.itemC_R && hands.itemC_R->meleeWeapon;
  const bool heavy = armed && hands.itemC_R->itemData->handType == ItemData::HandType::TWO_HAND;
  Animator& animator = *Get<Animator>();
  animator.SetBool(controllers::kShouldering, heavy);
  animator.SetBool(controllers::kPaired, armed && hands.itemC_L);
  animator.SetBool(controllers::kArmed, armed);
  animator.SetBool(controllers::kLauncher,
                   hands.itemC_R && hands.itemC_R->itemData->itemId == "RocketLauncher");
}

bool HeldWeaponLook::HandsAreBusy() const {
  using InputMode = kThirdPersonInput::InputMode;
  const ActionHandler& player = *Get<ActionHandler>();
  const bool posing = !player.animator->InState("None", ActionManager::actionLayer) &&
                      !player.animator->InState("IsHit", ActionManager::actionLayer);
  const InputMode mode = player.kTpi->inputMode;
  // DEAD does not count as riding, so by this test a dead player's weapon stays in view.
  const bool riding = mode != InputMode::NORMAL && mode != InputMode::DEAD;
  const bool laden = (player.dakko || player.carry) && !TouchControls::Held("X");
  return posing || riding || laden || player.kTpc->isSwim;
}
