#include "content/player/player.h"
#include "content/player/talk_framing.h"
#include "content/scenes/game_camera.h"
#include "content/scenes/scenes.h"
#include "foundation/camera/camera_manager.h"
#include "foundation/loading/player_load.h"
#include "platform/render/camera.h"
#include "player/camera/k_third_person_camera.h"

namespace {

std::vector<FocusList> Focuses() {
  using enum FocusList::FocusType;
  // The settings replace DEFAULT and AIM.
  return {{DEFAULT, 1.2f, 2},   {DEAD, 0.7f, 3},          {AIM, 1.6f, 1.2f, 0.2f},
          {SIT, 1, 2.2f},       {SIT_B, 0.6f, 1.9f},      {SLEEP, 1.1f, 2.4f},
          {CROUCH, 0.8f, 1.8f}, {HORSE_RIDE, 2.2f, 4.5f}, {DRAGON_RIDE, 4, 10},
          {BRANKO, 1.1f, 3.2f}, {SEESAW, 1.1f, 3},        {BUS, 1.4f, 6},
          {TAXI, 1.7f, 5}};
}

}  // namespace

void BuildFollowCamera(Object& gameManager) {
  Camera& camera = AddGameCamera(Object::Create("MainCamera"));
  camera.nearClip = 0.05f;
  camera.fieldOfView = 64;
  AddUnderWaterView(camera);
  gameManager.Get<CameraManager>()->cameras.push_back(camera);

  auto& follow = AddDisabled<kThirdPersonCamera>(camera.Owner());
  follow.focusList = Focuses();
  // Parked and passing cars block the view as walls do.
  follow.cullingLayer = {Layer::Default, Layer::Zarn, Layer::Sightline};
  follow.clipPlaneMargin = 0.08f;
  follow.smoothCameraRotation = 18;
  // Tipped further down, it looks straight down on the crown of her head and sees nothing else.
  follow.yMaxLimit = 60;
  // Out from a wall it draws back, not springs.
  follow.smoothFollow = 5;
  gameManager.Get<PlayerLoad>()->kTCamera = follow;
  camera.Owner().Add<TalkFraming>();
}
