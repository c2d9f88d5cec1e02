/*
 * Builds the title: a street corner seen by a slowly moving camera, with the title screen added
 * after it. TitleView sits on the camera's object, sets the shared Lighting when it wakes and then
 * moves the camera every frame.
 */
#include "content/scenes/game_camera.h"
#include "content/scenes/scenes.h"
#include "content/screens/hud.h"
#include "content/screens/title_screen.h"
#include "content/sky/skies.h"
#include "content/town/town.h"
#include "foundation/camera/camera_manager.h"
#include "foundation/loading/kept_objects.h"
#include "foundation/loading/main_object.h"
#include "foundation/records/setup_data.h"
#include "foundation/sound/sound_manager.h"
#include "interface/screen/screenshots.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"

namespace {

/// Drifts over the crossing on a fine day, turning between the shops and the cherry trees.
class TitleView : public Component {
 public:
  // Lighting is shared state that another scene may have left dark or foggy, so these values are
  // set anew. Pan runs here too, so that the camera is in place before its first OnFrame.
  void OnWake() override {
    Lighting::sky = SkyOf(SkyKind::kNoon);
    Lighting::ambientIntensity = 1;
    Lighting::nightfall = 0;
    Lighting::fog = false;
    Lighting::shadows = SetupData::setupData.shadow;  // night and rain switch them off
    Lighting::flash = 0;
    Pan();
  }
  void OnFrame() override {
    shown_ += Time::Delta();
    Pan();
  }

 private:
  void Pan() {
    // Runs from 0 to 1 and back: at 0 s it is 0 (yaw -82), after pi / 0.11, about 28.6 s, it is 1
    // (yaw -22), and a full round takes about 57 s. The cosine slows the camera at both ends, so
    // it turns back without a jerk.
    const float swing = 0.5f - 0.5f * std::cos(shown_ * 0.11f);
    Owner().SetPose(Lerp(Vec3(9, 2.1f, -1), Vec3(3, 2.6f, -4), swing),
                    Euler(-5, Lerp(-82, -22, swing), 0));
  }

  float shown_ = 0;  // seconds
};

}  // namespace

SceneBuild BuildTitleScene() {
  Object& manager = Object::Create("TitleManager");
  manager.Add<KeptObjectSweeper>();
  manager.Add<MainObject>();
  manager.Add<SoundManager>();
  manager.Add<TakeScreenshot>();

  Object::Create("Sun").Add<Light>().Owner().SetEulerAngles({48, 30, 0});
  Camera& camera = AddGameCamera(Object::Create("TitleCamera"));
  camera.Owner().Add<TitleView>();
  manager.Add<CameraManager>().cameras = {camera};

  BuildStreetCorner();
  BuildTitleScreen(manager);
  AddWriteFailureLine();
  co_return;
}
