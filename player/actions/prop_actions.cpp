/*
 * Carries out the player's actions on the prop held in the handler's col. Each method fetches the
 * component it needs from that prop and then changes the player, the prop or an NPC through it.
 * Nothing is kept in these classes between calls; lasting state sits in the handler, the props and
 * the shared managers.
 */
#include "player/actions/prop_actions.h"

#include "avatar/parts/parts_config.h"
#include "combat/damage/damage_handler.h"
#include "combat/damage/hit.h"
#include "foundation/missions/mission_data.h"
#include "foundation/sound/sound.h"
#include "npc/behaviour/npc_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigid_body.h"
#include "player/actions/action_handler.h"
#include "player/actions/prompt.h"
#include "player/camera/k_third_person_camera.h"
#include "player/facilities/facility_props.h"
#include "player/movement/k_third_person_controller.h"
#include "player/stats/status_manager.h"

void ActionLocker::Locker(ActionHandler& actionHandler) {
  // The leading :: is needed: inside this method the plain name means the method, not the prop's
  // type.
  actionHandler.col->Get<::Locker>()->HandOutNext(*this, *actionHandler.Get<PartsConfig>());
}

Ref<ClothTicket> ActionBoutique::Boutique(ActionHandler& actionHandler) {
  return actionHandler.col->Get<ClothTicket>();
}

void ActionPushDown::PushDown(ActionHandler& actionHandler) {
  Object& spot = *actionHandler.col;
  const Ref<NpcBehaviour> victim = spot.Get<::PushDown>()->stayPoint->nb;
  // Leaves before the player is touched, so an empty spot, or a victim already falling, starts no
  // second push.
  if (!victim || victim->animator->InState("IsDieBackwards", BehaviourMotor::actionLayer)) return;

  actionHandler.pushSpot_ = spot;
  actionHandler.kTpi->StowMotionType();
  actionHandler.Pose("IsPushdown");
  actionHandler.ForwardTarget(spot);
  actionHandler.Say("死ね", "Die");

  victim->FadeTo("IsDieBackwards");
  // Lets the fall animation itself move the body.
  victim->animator->applyRootMotion = true;
  Sound::PlaySe(victim->Get<Hit>()->deathSound, 1);
  if (const auto effect = Hit::ChosenHitEffect(); effect != Hit::HitEffectName::NONE) {
    victim->Get<DamageHandler>()->EffectPool(victim->Owner().Position() + kUp, NameOf(effect));
  }
}

void ActionTobibako::Tobibako(ActionHandler& actionHandler) {
  actionHandler.kTpi->tpCamera->updateMode = kThirdPersonCamera::UpdateMode::LATE_UPDATE;
  // The vault animation moves the player, so physics must not push the body meanwhile. The camera
  // is switched to update after each frame instead of in the physics step.
  actionHandler.rg->SetKinematic(true);
  actionHandler.kTpc->useRootMotion = true;
  actionHandler.kTpc->isCrouching = false;
  actionHandler.ForwardTarget(*actionHandler.col);
  actionHandler.Pose("IsTobibako");
  MissionData::Accomplish(Mission::kVaultingBox);
}

void ActionNpcPutSet::NpcPutSet(ActionHandler& actionHandler) {
  if (!actionHandler.dakko) return;
  const Object& spot = *actionHandler.col;
  StayPoint& point = *spot.Get<StayPoint>();
  Object& npc = *actionHandler.ReleaseDakko();
  npc.Get<NpcBehaviour>()->FadeTo(NameOf(point.animFlag.at(0)));

  float height = npc.Position().y;
  // An NPC held no higher than the spot's origin is lifted by the spot's vertical scale: at 0.2,
  // with the spot at 0.5 and a scale of 1, it ends at 1.2. One held at 1.3 stays there.
  if (height <= spot.Position().y) height += spot.Scale().y;
  npc.SetPose(Flat(spot.Position()) + kUp * height, LookRotation(spot.Forward()));
  // StayAction turns the player away only when this is set and the spot is also in use.
  point.nb = npc.Get<NpcBehaviour>();
  point.SetEnabled(true);
  // The arms are empty now, and the seat must not keep its occupant from being noticed.
  HidePrompt();
  actionHandler.DeleteItem(actionHandler.col);
}

void ActionRegisterSteal::RegisterSteal(ActionHandler& actionHandler) {
  // Reads and empties the till in one step: 500 is paid out once, and the next call rings up 0.
  StatusManager::RingUp(std::exchange(actionHandler.col->Get<Register>()->money, 0));
}
