#include "content/scenes/game_camera.h"
#include "content/scenes/scenes.h"
#include "content/screens/title_screen.h"
#include "content/sky/skies.h"
#include "content/town/town.h"
#include "foundation/camera/camera_manager.h"
#include "foundation/loading/kept_objects.h"
#include "foundation/loading/main_object.h"
#include "foundation/sound/sound_manager.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"

namespace {

/// Stands in the crossing on a fine day, and looks slowly up and down the street.
class TitleView : public Component {
 public:
  void OnWake() override {
    Lighting::sky = SkyOf(SkyKind::kNoon);
    Lighting::ambientIntensity = 1;
    Lighting::fog = false;
    Lighting::flash = 0;
    Pan();
  }
  void OnFrame() override {
    shown_ += Time::Delta();
    Pan();
  }

 private:
  void Pan() {
    const Quat heading = Euler(0, 50 + 2.5f * shown_, 0);
    Owner().SetPose(heading * Vec3(0, 2.4f, -4), heading * Euler(-5, 0, 0));
  }

  float shown_ = 0;  // seconds
};

}  // namespace

SceneBuild BuildTitleScene() {
  Object& manager = Object::Create("TitleManager");
  manager.Add<KeptObjectSweeper>();
  manager.Add<MainObject>();
  manager.Add<SoundManager>();

  Object::Create("Sun").Add<Light>().Owner().SetEulerAngles({48, 30, 0});
  Camera& camera = AddGameCamera(Object::Create("TitleCamera"));
  camera.Owner().Add<TitleView>();
  manager.Add<CameraManager>().cameras = {camera};

  BuildStreetCorner();
  BuildTitleScreen(manager);
  co_return;
}
