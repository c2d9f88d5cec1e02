#include "content/scenes/scenes.h"
#include "foundation/loading/kept_objects.h"
#include "foundation/sound/sound_manager.h"

SceneBuild BuildTitleScene() {
  Object& manager = Object::Create("TitleManager");
  manager.Add<KeptObjectSweeper>();
  manager.Add<SoundManager>();
  co_return;
}
