/*
 * Lets an NPC react to what its body touches. Entering a trigger can start swimming, turn the gaze
 * to a player, have a clerk greet a customer or change the clothes, and leaving it takes the
 * matching state back. Sight events, relayed from a separate trigger object, steer the same gaze.
 * While a hand is held, the player's forward input is also copied into the NPC's animator, so both
 * walk in step.
 */
#include "npc/behaviour/npc_behaviour.h"

#include "avatar/look/dot.h"
#include "avatar/network_player.h"
#include "avatar/parts/uniform_c.h"
#include "foundation/loading/main_object.h"
#include "foundation/records/npc_data.h"
#include "interface/hud/ui_manager.h"
#include "interface/shop/shop_manager.h"
#include "npc/population/npc_manager.h"
#include "platform/animation/animator.h"
#include "platform/kits/ik/full_body_ik.h"
#include "platform/physics/collider.h"
#include "player/actions/action_handler.h"
#include "player/movement/k_third_person_controller.h"

void NpcBehaviour::OnFrame() {
  if (!holdHand) return;
  constexpr float kDampSeconds = 0.1f;
  // Holding hands requires `kTpc` to be set before `holdHand`, because it is read here without a
  // check.
  animator->SetFloat("InputVertical", kTpc->Get<Animator>()->GetFloat("InputVertical"),
                     kDampSeconds);
}

void NpcBehaviour::OnTriggerEnter(Collider& other) {
  Object& met = other.Owner();
  if (met.Name() == "Water") animator->SetBool(NameOf(AnimName::IsSwim), true);
  if (IsPlayer(other)) {
    LookAt(met);
    if (IsClerk()) GreetCustomer(met);
  }
  if (met.Name() == "ClothChange") ChangeClothesIn(met);
}

void NpcBehaviour::OnTriggerExit(Collider& other) {
  Object& left = other.Owner();
  if (left.Name() == "Water") animator->SetBool(NameOf(AnimName::IsSwim), false);
  if (IsPlayer(other)) {
    dot->SetEnabled(false);
    const auto customer = left.Get<ActionHandler>();
    // A customer who has meanwhile selected something else keeps that selection; only one still
    // bound to this clerk goes back to idle.
    if (IsClerk() && customer->col == Owner()) {
      customer->UpdateActionMode(ActionManager::ActionMode::IDLE);
    }
  }
  if (left.Name() == "ClothChange") npcManager->WearOwnClothes();
}

void NpcBehaviour::RelaySightEnter(Collider& other) {
  if (IsPlayer(other)) LookAt(other.Owner());
}

void NpcBehaviour::RelaySightExit(Collider& other) {
  if (IsPlayer(other)) dot->SetEnabled(false);
}

bool NpcBehaviour::IsPlayer(const Collider& other) const {
  // The second test keeps the NPC's own colliders from counting as a player it has met.
  return other.Owner().HasTag("Player") && &other.Owner() != &Owner();
}

bool NpcBehaviour::IsClerk() const {
  return npcManager && Record().npcType == NpcData::NpcType::CLERK;
}

void NpcBehaviour::LookAt(Object& player) {
  if (actionMode == ActionMode::DIE) return;
  dot->SetEnabled(true);
  dot->target = player;
  dot->lookTarget = player.Get<FullBodyIk>()->Head();
}

void NpcBehaviour::GreetCustomer(Object& player) {
  const auto customer = player.Get<ActionHandler>();
  // Somebody who is driving past, or lying on the ground, cannot shop.
  if (customer->col || !customer->Enabled() || actionMode == ActionMode::DIE) return;
  if (const auto shop = Get<ShopManager>()) Say(shop->greeting, shop->greetingEng);
  customer->SetItem(Owner());
  customer->SelectItem();
  // The selection may settle on another object, so the button appears only when it ended on this
  // clerk.
  if (customer->col == Owner()) Manager<UIManager>()->talkButton->SetActive(true);
}

void NpcBehaviour::ChangeClothesIn(Object& zone) {
  const auto& uniforms = zone.Get<UniformC>()->uniformValue.GetTable();
  // Uniforms are keyed by the name of the character type; without an entry for it the NPC keeps
  // what it wears.
  const auto uniform = uniforms.find(NameOf(Get<NetworkPlayer>()->charaType));
  if (uniform != uniforms.end()) npcManager->WearUniform(uniform->second);
}
