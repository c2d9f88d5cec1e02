#pragma once

#include <string>

#include "interface/alert/yes_no_asker.h"

class Slider;
class Text;
struct SceneLoad;

inline constexpr const char* kTitleScene = "TitleScene";
inline constexpr const char* kLoadingScene = "LoadingScene";
inline constexpr const char* kGameScene = "GameScene";
inline constexpr const char* kAvatarScene = "AvatarScene";

/// Starts a change of scene, at once or after asking.
class SceneChange : public YesNoAsker {
 public:
  Ref<Object> Sceneloading;  // inactive until then; holds a LoadingScene

  void OnButton() { Sceneloading->SetActive(true); }
  void OnConfirm() { Ask(); }

 protected:
  void OnYes() override { OnButton(); }
};

/// Loads a scene as soon as it starts, showing the progress on the slider of its object.
class LoadingScene : public Component {
 public:
  std::string sceneName;
  Ref<Text> loadingValue;

  void OnStart() override { StartRoutine(Load()); }

 private:
  Routine Load();
};

/// Loads the town, as the last link of the loading chain.
class LoadingSceneAdd : public Component {
 public:
  std::string sceneName;
  Ref<Object> sliderObj;
  Ref<Object> loadingObj;  // shown while the scene activates
  Ref<Text> loadingValue;

  void OnStart() override { StartRoutine(Load()); }

 private:
  Routine Load();
};

/// Goes straight to a scene, and frees the assets that are no longer used.
class DeplenishLoad : public Component {
 public:
  static inline std::string sceneName;

  void OnWake() override;
};
