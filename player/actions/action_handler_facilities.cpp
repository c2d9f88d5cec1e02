/*
 * Finishes what the player does at a facility: leaving a seat or bed, counting a training set,
 * buying clothes and pushing a fence over. A stay lives in `staySpot_`, `stoodAt_` and `uCount`;
 * StayActionEnd clears it by way of LeaveStaySpot, and a completed training set ends through the
 * same path. A purchase makes all its checks before any money is taken, then changes the look.
 */
#include "avatar/look/shader_change.h"
#include "avatar/parts/avatar_option_manager.h"
#include "avatar/parts/parts_config.h"
#include "combat/melee/attack_handler.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_manager.h"
#include "foundation/records/player_data.h"
#include "interface/labels/operation_text.h"
#include "npc/spawners/police_manager.h"
#include "platform/physics/rigid_body.h"
#include "player/actions/action_handler.h"
#include "player/actions/prompt.h"
#include "player/facilities/facility_props.h"
#include "player/facilities/stay_action_event.h"
#include "player/stats/status_manager.h"

void ActionHandler::StayActionEnd() {
  // LeaveStaySpot empties `staySpot_`, so the spot is kept here for StepOff.
  const Ref<Object> spot = staySpot_;
  LeaveStaySpot();
  if (spot) StepOff(*spot);
  kTpi->RestoreMotionType();
  UpdateActionMode(ActionMode::IDLE);
}

void ActionHandler::StepOff(const Object& spot) {
  // A spot lies in the middle of the seat or the bed, which gives way only while it is used, so
  // she gets up where she stood to use it. One who has been carried off since stays where she is.
  constexpr float kStillThere = 1;  // metres from the spot
  Object& self = Owner();
  // Heights are ignored. From a spot at (4, 0.5, 2), a player at (4.3, 0, 2.4) is 0.5 away and is
  // moved back; beyond 1 she is left alone.
  if (Distance(Flat(self.Position()), Flat(spot.Position())) > kStillThere) return;
  self.SetPosition(Flat(stoodAt_) + kUp * self.Position().y);
}

void ActionHandler::LeaveStaySpot() {
  Pose("None");
  isStayName = StayPoint::AnimName::None;
  uCount = 0;
  const Ref<Object> spot = std::exchange(staySpot_, nullptr);
  if (!spot) return;
  // OfferStay refuses a spot that is in use, so this makes it available again.
  spot->Get<UseObject>()->inUse = false;
  if (const Ref<StayActionEvent> event = spot->Get<StayActionEvent>()) event->SetEnabled(false);
  if (const Ref<Shower> shower = spot->Get<Shower>()) shower->showerParticles->SetActive(false);
}

void ActionHandler::ForwardTarget(const Object& spot) {
  // The player's own height is kept, so a spot above or below the floor neither lifts nor sinks
  // her.
  Owner().SetPose(Flat(spot.Position()) + kUp * Owner().Position().y, LookRotation(spot.Forward()));
}

void ActionHandler::CountTraining(const std::string& animName) {
  constexpr int kRepetitions = 5;
  // Checked at each repetition, so a set can stall halfway; `uCount` then stays as it is.
  if (StatusManager::stamina.Value() < stamina) {
    return Say("ぐっスタミナが足りない！\n何か食べたい！",
               "not enough stamina.\nI have to eat something!");
  }
  // Shows 1 to 5. The fifth repetition ends the set, and LeaveStaySpot puts the count back to 0.
  operationText->SetText(std::to_string(++uCount));
  if (uCount >= kRepetitions) FinishTrainingSet(animName);
}

void ActionHandler::FinishTrainingSet(const std::string& animName) {
  if (animName == "IsPushUps") {
    Say("ふ〜腕がだるい", "Huh my arms are tired");
    StatusManager::Improve(StatusManager::Fitness::kStrength, stamina);
  } else if (animName == "IsSquat") {
    Say("ふ〜足がだるい", "Huh my Legs are tired");
    StatusManager::Improve(StatusManager::Fitness::kLegStrength, stamina);
  }
  // Reached for every pose name, including one that improves nothing above.
  NpcData::SetDmage(*playerManager->playerData, *Get<AttackHandler>());
  StayActionEnd();
}

// The leading `::` picks the facility type, which this method's own name hides.
void ActionHandler::Locker() { col->Get<::Locker>()->HandOutNext(*this, *Get<PartsConfig>()); }

Routine ActionHandler::Boutique() {
  const ClothTicket& ticket = *col->Get<ClothTicket>();
  if (playerManager->playerData->money < ticket.price) co_return AnnounceNotEnoughMoney();

  const bool isHat = ticket.itemType == ClothTicket::ItemType::hat_OP;
  // A hat fits every character type; clothes for another type end the purchase silently and cost
  // nothing.
  if (!isHat && ticket.charaType != Get<NetworkPlayer>()->charaType) co_return;
  int& worn = isHat ? PlayerData::playerData.hat_OP : PlayerData::playerData.mesh_OP;
  if (worn == ticket.value) co_return Announce("既に身に付けている", "already wearing");

  // `worn` refers into the player's record, so this assignment changes what LeaveChangingZone
  // later reads.
  worn = ticket.value;
  PayFor(ticket);
  const Ref<PartsConfig> parts = Get<PartsConfig>();
  if (!isHat) {
    StartRoutine(parts->UniformChangeOP(worn));
    co_return;
  }

  const Ref<AvatarOptionManager> loaded = Get<AvatarOptionManager>();
  // The old hat goes first because the loop below takes a filled `hatHandle` as the sign that the
  // new one is loading.
  AvatarOptionManager::Removed(0, loaded->hatHandle);
  parts->HatChange(worn);
  while (loaded->hatHandle.empty()) co_await NextFrame();
  const InstanceHandle hat = loaded->hatHandle.front();
  co_await hat;
  if (hat.Succeeded()) Manager<ShaderChange>()->SetShaderInit(hat.Result());
}

void ActionHandler::PayFor(const ClothTicket& ticket) {
  StatusManager::Pay(ticket.price);
  if (PoliceManager::spawn.Value() > 0) Manager<PoliceManager>()->Escape();
}

void ActionHandler::EndPushdown() {
  Pose("None");
  kTpi->RestoreMotionType();
  if (!pushSpot_) return;
  Object& fence = *pushSpot_->Get<PushDown>()->fence;
  // The body is added at the first push only; later pushes reuse it.
  if (!fence.Get<RigidBody>()) fence.Add<RigidBody>();
  fence.Get<RigidBody>()->AddForce({100, 0, 0});
}
