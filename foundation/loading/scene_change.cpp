/*
 * Loads scenes in the background while a slider and a label show how far they are. Both Load
 * routines wait for ShowProgress to end and then allow the activation themselves, which lets
 * LoadingSceneAdd pause for a second and swap its slider for loadingObj first. DeplenishLoad takes
 * neither step and loads its scene directly.
 */
#include "foundation/loading/scene_change.h"

#include "platform/assets/assets.h"
#include "platform/core/text.h"
#include "platform/scene/scenes.h"
#include "platform/ui/controls.h"

namespace {

/// Holds the load back from activating, and ends when it is ready to.
Routine ShowProgress(std::shared_ptr<SceneLoad> load, Ref<Slider> slider, Ref<Text> label,
                     std::string caption) {
  // A progress of 0.45 sets the slider to 0.45 and puts 45% after the caption.
  const auto show = [&](float progress) {
    slider->SetValue(progress);
    label->text = caption + FixedText(progress * 100, 0) + "%";
  };
  load->mayActivate = false;
  slider->SetMax(1);
  while (load->progress < SceneLoad::kReady) {
    show(load->progress);
    co_await NextFrame();
  }
  // The loop leaves at kReady without showing it, so the full bar is drawn here.
  show(1);
}

}  // namespace

Routine LoadingScene::Load() {
  const auto load = Scenes::LoadAsync(sceneName);
  co_await ShowProgress(load, Get<Slider>(), loadingValue, "Scene Load ");
  load->mayActivate = true;
}

Routine LoadingSceneAdd::Load() {
  const auto load = Scenes::LoadAsync(sceneName);
  co_await ShowProgress(load, sliderObj->Get<Slider>(), loadingValue, "Map Load ");
  co_await Seconds(1);
  sliderObj->SetActive(false);
  loadingObj->SetActive(true);
  load->mayActivate = true;
}

void DeplenishLoad::OnWake() {
  Scenes::Load(sceneName);
  Assets::UnloadUnused();
}
