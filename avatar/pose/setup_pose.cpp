#include "avatar/pose/setup_pose.h"

#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/text/text_localizer.h"
#include "interface/adverts/advert_lock.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/population/person_manager.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/ui/graphic.h"
#include "player/actions/action_handler.h"

namespace {

constexpr float kFade = 0.3f;       // seconds
constexpr float kCircleRadius = 2;  // metres

std::vector<Ref<NpcBehaviour>> Followers() {
  std::vector<Ref<NpcBehaviour>> followers = Manager<PersonManager>()->npcBehaviour;
  std::erase_if(followers, [](const Ref<NpcBehaviour>& npc) {
    return !npc || npc->behaviourMode != BehaviourMotor::BehaviourMode::FOLLOW;
  });
  return followers;
}

void Halt(NpcBehaviour& follower) {
  follower.BehaviourUpdate(BehaviourMotor::ActionMode::POSE, BehaviourMotor::BehaviourMode::FOLLOW);
}

/// The walkable ground nearest to `spot`. A long row or a wide circle can reach past the quay or
/// into a wall, where a follower would only hang in the air; with no ground anywhere near, the
/// follower stays where it stands. Right on the spot, too, it stands at the ground's height and not
/// at the player's, who may sit on a ride: well above or below the ground, its walker would never
/// find its feet again.
Vec3 GroundNear(const NpcBehaviour& follower, Vec3 spot) {
  constexpr float kSearch = 30;       // metres
  constexpr float kOnTheSpot = 0.5f;  // metres; the mesh stops short of walls by a body's width
  const std::optional<Vec3> ground = NavMesh::Nearest(spot, kSearch);
  if (!ground) return follower.Owner().Position();
  if (Distance(Flat(*ground), Flat(spot)) >= kOnTheSpot) return *ground;
  return {spot.x, ground->y, spot.z};
}

/// The followers who take places. Somebody in the player's arms or at their hand is let go of
/// first, as a ride does before it seats them. One that something else carries, a seat or the
/// player's shoulder, keeps its place: put elsewhere, it would be dragged along at that distance,
/// and its agent, on again under the carrier, would hold it to the ground as the carrier climbed
/// and leave it below the floor on the way down.
std::vector<Ref<NpcBehaviour>> FollowersOnFoot() {
  std::vector<Ref<NpcBehaviour>> followers = Followers();
  ActionHandler& player = *Player<ActionHandler>();
  for (const Ref<NpcBehaviour>& follower : followers) player.EndHoldOn(follower->Owner());
  std::erase_if(followers, [](const Ref<NpcBehaviour>& follower) {
    return static_cast<bool>(follower->Owner().Parent());
  });
  return followers;
}

void Station(NpcBehaviour& follower, Vec3 spot, Vec3 facing) {
  Halt(follower);
  const Vec3 position = GroundNear(follower, spot);
  follower.agent->SetEnabled(false);
  follower.Owner().SetPose(position, LookRotation(facing));
  follower.agent->SetEnabled(true);
}

/// A metre apart along `way`, seen from the player's heading, beginning a metre from the player,
/// and all facing as the player does. The row keeps level: a ride such as the swing tips the
/// player, and a row along the tipped player would lead into the ground and leave everybody
/// leaning.
void LineUp(Vec3 way) {
  const Object& player = *PlayerLoad::player;
  const Quat heading = Euler(0, YawOf(player.Forward()), 0);
  const Vec3 step = heading * way;
  Vec3 position = player.Position();
  for (const Ref<NpcBehaviour>& follower : FollowersOnFoot()) {
    Station(*follower, position += step, heading * kForward);
  }
}

void RestoreHands(kThirdPersonInput& input) { input.RestoreMotionType(); }

}  // namespace

void SetupPose::StrikeNext(const Family& family, int& number, int last) {
  const Ref<ReWardHandler> lock = Get<ReWardHandler>();
  if (lock && lock->unLock == 0) return;

  PoseStart();
  stateName = family.prefix + std::to_string(number);
  SetChildText(1, TextLocalizer::textSet(family.japanese, family.english) + std::to_string(number));
  if (withPoseNum != kFollowersOnly) animator->CrossFade(stateName, kFade, poseLayer);
  NpcPose(stateName);
  number = number < last ? number + 1 : 0;
}

void SetupPose::FindPlayer() {
  if (!animator) animator = Player<Animator>();
  if (!actionHandler) actionHandler = Player<ActionHandler>();
}

void SetupPose::SetChildText(size_t child, std::string text) {
  Owner().Children().at(child)->Get<Text>()->text = std::move(text);
}

void SetupPose::PoseStart() {
  FindPlayer();
  actionHandler->kTpi->StowMotionType();
  if (actionHandler->actionMode != ActionManager::ActionMode::STAY) return;

  actionHandler->UpdateActionMode(ActionManager::ActionMode::IDLE);
  // Or the camera would go on framing the seat or the bed.
  actionHandler->isStayName = StayPoint::AnimName::None;
  if (const Ref<UseObject> spot =
          actionHandler->col ? actionHandler->col->Get<UseObject>() : nullptr) {
    spot->inUse = false;
  }
  animator->CrossFade("None", kFade, ActionManager::actionLayer);
}

void SetupPose::PoseEnd() {
  FindPlayer();
  animator->CrossFade("None", kFade, poseLayer);
  RestoreHands(*actionHandler->kTpi);
}

void SetupPose::NpcPose(const std::string& stateName) {
  if (withPoseNum == kPlayerOnly) return;
  for (const Ref<NpcBehaviour>& follower : Followers()) {
    Halt(*follower);
    follower->animator->CrossFade(stateName, kFade, npcPoseLayer);
  }
}

void SetupPose::NpcPoseEnd() {
  for (const Ref<NpcBehaviour>& npc : Manager<PersonManager>()->npcBehaviour) {
    if (npc && npc->actionMode == BehaviourMotor::ActionMode::POSE) {
      npc->animator->CrossFade("None", kFade, npcPoseLayer);
    }
  }
}

void SetupPose::OnNpcWithPose() {
  withPoseNum = withPoseNum < kFollowersOnly ? withPoseNum + 1 : kPlayerOnly;
  SetChildText(0, WhoPosesLabel());
}

std::string SetupPose::WhoPosesLabel() {
  switch (withPoseNum) {
    case kEverybody:
      return TextLocalizer::textSet("NPCも同様に\nポーズ", "NPCs also\nPose");
    case kFollowersOnly:
      return TextLocalizer::textSet("NPCのみ\nポーズ", "NPCs Only\nPose");
    default:
      return TextLocalizer::textSet("プレイヤーのみ\nポーズ", "Player Only\nPose");
  }
}

void SetupPose::AlignmentRound() {
  const std::vector<Ref<NpcBehaviour>> followers = FollowersOnFoot();
  const Vec3 center = PlayerLoad::player->Position();
  for (size_t i = 0; i < followers.size(); ++i) {
    const Vec3 outwards = Euler(0, 360.0f * i / followers.size(), 0) * kForward;
    Station(*followers[i], center + outwards * kCircleRadius, -outwards);
  }
}

void SetupPose::AlignmentLineZ() { LineUp(-kForward); }

void SetupPose::AlignmentLineX() { LineUp(kRight); }

void LeavePose::OnStateExit(Animator& animator, const AnimatorState&) const {
  const Ref<kThirdPersonInput> input = animator.Get<kThirdPersonInput>();
  if (input && animator.InState("None", SetupPose::kPlayerLayer)) RestoreHands(*input);
}
