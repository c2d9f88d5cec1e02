/*
 * Mounts and dismounts the animal held in HorseManager::vehicle. Mounting hands it the camera,
 * turns off the player's IK and trigger, and shows the help for its kind; dismounting gives the
 * camera and input back and clears the shared reference, which both methods test first.
 */
#include "foundation/loading/main_object.h"
#include "foundation/missions/mission_data.h"
#include "interface/hud/ui_manager.h"
#include "platform/kits/ik/full_body_ik.h"
#include "platform/physics/collider.h"
#include "player/actions/action_handler.h"
#include "player/camera/k_third_person_camera.h"
#include "vehicles/animals/horse_manager.h"
#include "vehicles/riding.h"
#include "vehicles/vehicle_handler.h"

namespace {

void Follow(kThirdPersonCamera& camera, Ref<Object> target) {
  camera.target = target;
  // Init comes after the new target is set, so that it works from that one.
  camera.Init();
}

}  // namespace

bool VehicleHandler::MayMount() const {
  // The player must be riding nothing already, and col, from which the other vehicles are boarded,
  // must be empty.
  return Enabled() && HorseManager::vehicle && !vehicle && !col;
}

void VehicleHandler::HorseRide() {
  if (!HorseManager::vehicle) return;
  EndPose(*actionHandler);
  kThirdPersonInput& input = *actionHandler->kTpi;
  Follow(*input.tpCamera, HorseManager::vehicle);
  actionHandler->fullBodyBipedIK->SetEnabled(false);
  actionHandler->triggerCollider->SetEnabled(false);
  ClosePrompt();

  Text& help = *Manager<UIManager>()->horseManual;
  help.SetEnabled(true);
  // The object's name picks the help text and the focus. An animal with another name gets neither,
  // yet still enters HORSE_RIDE below.
  if (HorseManager::vehicle->Name() == "My_Horse02") {
    ShowRideHelp(help,
                 "(X) 攻撃\n"
                 "(Y) ジャンプ\n"
                 "(B) ダッシュ\n"
                 "(Action) 降りる",
                 "(X) Attack\n"
                 "(Y) Jump\n"
                 "(B) Sprint\n"
                 "(Action) Get off");
    input.focusSelectedValue.SetValue(FocusList::FocusType::HORSE_RIDE);
    MissionData::Accomplish(Mission::kRideHorse);
  } else if (HorseManager::vehicle->Name() == "My_Dragon") {
    ShowRideHelp(help,
                 "(X) 攻撃\n"
                 "(Y) ジャンプ\n"
                 "(B) 飛行\n"
                 "(A) 飛上昇\n"
                 "(Action) 降りる",
                 "(X) Attack\n"
                 "(Y) Jump\n"
                 "(B) Fly\n"
                 "(A) FlyUp\n"
                 "(Action) Get off");
    input.focusSelectedValue.SetValue(FocusList::FocusType::DRAGON_RIDE);
  }
  actionHandler->UpdateInputMode(kThirdPersonInput::InputMode::HORSE_RIDE);
}

void VehicleHandler::HorseDisMount() {
  if (!HorseManager::vehicle) return;
  Follow(*actionHandler->kTpi->tpCamera, Owner());
  actionHandler->triggerCollider->SetEnabled(true);
  Manager<UIManager>()->horseManual->SetEnabled(false);
  actionHandler->UpdateInputMode(kThirdPersonInput::InputMode::NORMAL);
  // Cleared last, since the guard above needs it. A second call then does nothing, and MayMount
  // refuses until an animal is set again.
  HorseManager::vehicle = nullptr;
}
