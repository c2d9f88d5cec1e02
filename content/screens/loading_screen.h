#pragma once

#include "content/screens/theme.h"

class LoadingSceneAdd;
class NpcDataLoad;
class SceneChange;

/// Lets `owner` lead to a scene behind a progress screen. OnConfirm asks `question` first.
SceneChange& AddSceneChange(Object& owner, const char* sceneName, theme::Words question = {});

/// The screen of the loading scene, whose one bar serves the people and then the map.
void BuildLoadingScreen(NpcDataLoad& people, LoadingSceneAdd& map);
