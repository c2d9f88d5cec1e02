#include "tests/support/editing.h"

#include "avatar/editor/model_change.h"
#include "foundation/loading/scene_change.h"
#include "tests/support/playtest.h"

void OpenEditor(Playtest& game) {
  game.TapNamed("Avatar");
  game.WaitForScene(kAvatarScene);
  game.Frames(3);
}

void LeaveEditor(Playtest& game, const char* answer) {
  game.Tap("Done");
  game.Tap(answer);
  game.WaitForScene(kTitleScene);
}

ModelType& EditorModels() { return *Object::FindComponent<ModelType>(); }

Object& EditorPanel() { return *EditorModels().configUI.at(EditorModels().typeNum); }
