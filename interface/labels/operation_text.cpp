#include "interface/labels/operation_text.h"

#include "foundation/camera/camera_manager.h"
#include "foundation/loading/main_object.h"
#include "foundation/text/text_localizer.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace {

constexpr float kFontSize = 6;

}  // namespace

void OperationText::SetText(std::string text) {
  if (mCamera && !mCamera->Owner().Active() && !ReturnToFirstCamera()) return;
  currentTime = 0;
  inputText->text = std::move(text);
  inputText->fontSize = kFontSize;
  Owner().SetActive(true);
}

void OperationText::Say(std::string japanese, std::string english) {
  SetText(TextLocalizer::textSet(std::move(japanese), std::move(english)));
}

void OperationText::SetCamera() {
  const Ref<CameraManager> manager = Manager<CameraManager>();
  if (!manager) return;
  const auto inUse = std::ranges::find_if(manager->cameras, [](const Ref<Camera>& camera) {
    return camera && camera->Owner().Root().Active();
  });
  if (inUse == manager->cameras.end()) return;
  mCamera = *inUse;
  Get<Canvas>()->worldCamera = mCamera;
}

/// A label that started during a ride is bound to the ride's camera, and would stay mute for good.
bool OperationText::ReturnToFirstCamera() {
  const Ref<CameraManager> manager = Manager<CameraManager>();
  if (!manager || !manager->cameras.at(0)->Owner().Active()) return false;
  SetCamera();
  return true;
}

void OperationText::OnAfterFrame() {
  // A label outlives the scene in which it started, and with it that scene's camera.
  if (!mCamera) SetCamera();
  if (mCamera) {
    if (!mCamera->Owner().Active()) Owner().SetActive(false);
    Owner().SetRotation(mCamera->Owner().Rotation());
  }
  if (exitTime == 0) return;
  currentTime += Time::Delta();
  if (currentTime < exitTime) return;
  Owner().SetActive(false);
  currentTime = 0;
}
