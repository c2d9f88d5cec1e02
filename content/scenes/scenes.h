#pragma once

#include "platform/scene/scenes.h"

SceneBuild BuildTitleScene();
SceneBuild BuildLoadingScene();
SceneBuild BuildGameScene();
SceneBuild BuildAvatarScene();

/// A component that something else will enable when its turn comes.
template <class T>
T& AddDisabled(Object& object) {
  T& component = object.Add<T>();
  component.SetEnabled(false);
  return component;
}
