#include "content/content.h"

#include "platform/scene/scenes.h"

void RegisterContent() {}

void LaunchGame() {
  RegisterContent();
  Scenes::Load("TitleScene");
}
