/*
 * Hands the builders of assets and scenes to their registries, then starts the game at its title
 * screen.
 */
#include "content/content.h"

#include "content/cast/cast.h"
#include "content/clips/controllers.h"
#include "content/combat/combat.h"
#include "content/items/items.h"
#include "content/people/figure.h"
#include "content/player/player.h"
#include "content/scenes/scenes.h"
#include "content/screens/screens.h"
#include "content/sounds/sounds.h"
#include "foundation/loading/game_initial.h"
#include "foundation/loading/scene_change.h"

void RegisterContent() {
  RegisterSounds();
  RegisterMusic();
  RegisterClips();
  RegisterItems();
  RegisterCombat();
  RegisterScreens();
  RegisterWardrobe();
  RegisterNpcModels();
  RegisterPlayerModels();

  // The builders are passed as functions and do not run here.
  Scenes::Register(kTitleScene, BuildTitleScene);
  Scenes::Register(kLoadingScene, BuildLoadingScene);
  Scenes::Register(kGameScene, BuildGameScene);
  Scenes::Register(kAvatarScene, BuildAvatarScene);
}

// Registration has to come first, since Load asks for the title scene by the key it was registered
// under.
void LaunchGame() {
  RegisterContent();
  Scenes::Load(kTitleScene);
  Scenes::EndFrame();
  GameInitial::OnRuntimeMethodLoad();
  AddBeamGunRow();
}
