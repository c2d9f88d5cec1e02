/*
 * Starts a stay at the prop the player has selected, then runs the service that belongs to it.
 * StayAction picks the pose, records the spot and marks it in use, and last of all calls
 * ApplyFacility, which chooses missions, effects and paid services by the spot's object name. The
 * helpers work on shared state: the mission list, the money, the player record and the HUD.
 */
#include "player/actions/action_stay_action.h"

#include "avatar/parts/parts_config.h"
#include "foundation/loading/main_object.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/player_data.h"
#include "foundation/util/saturating.h"
#include "interface/hud/ui_manager.h"
#include "npc/routes/salon.h"
#include "platform/ui/graphic.h"
#include "player/actions/action_handler.h"
#include "player/actions/prompt.h"
#include "player/facilities/facility_props.h"
#include "player/facilities/stay_action_event.h"
#include "player/movement/k_third_person_controller.h"
#include "player/stats/status_manager.h"

namespace {

// Compared with the whole object name, so renaming a prop in the scene cuts it off from its
// mission.
constexpr std::pair<std::string_view, Mission> kFacilityMissions[] = {
    {"Toilet", Mission::kToilet}, {"Toilet_D", Mission::kToilet},    {"Bed", Mission::kSleep},
    {"Bath", Mission::kBath},     {"Shower_Base", Mission::kShower}, {"MyDesk", Mission::kOwnDesk},
};

void CollectRewards(ActionHandler& player) {
  int total = 0;
  bool any = false;
  for (MissionData& mission : MissionData::mission) {
    if (!mission.clear || mission.achievement) continue;
    // Marking the mission as paid keeps a second visit from paying it again. The flag is separate
    // from the total, so a cleared mission with a reward of 0 still counts as collected.
    mission.achievement = any = true;
    Raise(total, mission.reward);
  }
  if (any) {
    Announce("全ての報酬を獲得した!", "All Get Reward!");
    player.Say("報酬いただき！", "Get rewarded!");
    StatusManager::RingUp(total);
  } else {
    Announce("もらえる報酬はなかった", "There was no reward");
    player.Say("ミッション頑張ろっと", "let's mission！");
  }
  Manager<UIManager>()->missionCount->text.clear();
}

void VisitSalon(ActionHandler& player, SalonPoint& chair) {
  constexpr int kFee = ActionStayAction::kSalonFee;
  // Both refusals come before Pay and cost nothing: 149 is turned away, 150 is enough. The haircut
  // mission is completed only past them, so it is not in kFacilityMissions.
  if (StatusManager::money.Value() < kFee) {
    return AnnounceNotEnoughMoney("", fmt::format("({})", kFee));
  }
  if (!chair.HasHairdresser()) return Announce("店員がいなかった", "There was no clerk");

  StatusManager::Pay(kFee);
  chair.Receive(player.Owner());
  player.UpdateInputMode(kThirdPersonInput::InputMode::GETIN);
  player.kTpi->focusSelectedValue.SetValue(FocusList::FocusType::SIT);
  MissionData::Accomplish(Mission::kHaircut);
}

void ChangeEyes(const Object& player) {
  constexpr int kEyeCount = 6;
  if (!player.Get<NetworkPlayer>()->IsUniformModel()) return;
  const int next = PlayerData::playerData.eye + 1;
  // Eyes run from 0 to 5: after 4 comes 5, and after 5 the 6 wraps to 0.
  player.Get<PartsConfig>()->EyeChangeOnly(next >= kEyeCount ? 0 : next);
}

}  // namespace

void ActionStayAction::StayAction(ActionHandler& actionHandler) {
  Object& spot = *actionHandler.col;
  // An NPC may have sat down here since the prompt appeared.
  const Ref<StayPoint> point = spot.Get<StayPoint>();
  if (point->nb && spot.Get<UseObject>()->inUse) return;

  // The counter carries over between spots, so it is checked against this spot's list before the
  // lookup. With three poses 0 goes to 1; a 4 left by a longer list becomes 5 and restarts at 0.
  if (++a >= std::ssize(point->animFlag)) a = 0;
  actionHandler.isStayName = point->animFlag.at(a);
  actionHandler.Pose(NameOf(actionHandler.isStayName));
  actionHandler.kTpi->StowMotionType();
  // Using the dressing table again does not make its stool the place that she stood.
  if (actionHandler.staySpot_ != spot) actionHandler.stoodAt_ = actionHandler.Owner().Position();
  actionHandler.ForwardTarget(spot);
  actionHandler.kTpc->isCrouching = false;
  HidePrompt();
  actionHandler.UpdateActionMode(ActionManager::ActionMode::STAY);
  // Recorded only now, because the comparison above needs the previous spot.
  actionHandler.staySpot_ = spot;
  spot.Get<UseObject>()->inUse = true;
  if (const Ref<StayActionEvent> event = spot.Get<StayActionEvent>()) event->SetEnabled(true);
  ApplyFacility(actionHandler, spot);
}

void ActionStayAction::ApplyFacility(ActionHandler& player, Object& spot) {
  const std::string& name = spot.Name();
  for (const auto& [facility, mission] : kFacilityMissions) {
    if (name == facility) MissionData::Accomplish(mission);
  }
  if (name == "Toilet_D") ShowTrickle(player.Owner().Position() + Owner().Up() * 0.1f);
  if (name == "Shower_Base") spot.Get<Shower>()->showerParticles->SetActive(true);
  if (name == "MyHomeCair") CollectRewards(player);
  if (name == "SalonPoint") VisitSalon(player, *spot.Get<SalonPoint>());
  if (name == "DressingTable") ChangeEyes(player.Owner());
}
