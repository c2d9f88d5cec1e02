/*
 * Carries the settings to the listed cameras, skipping empty entries: the far clip at the start,
 * the render scale whenever it is asked for.
 */
#include "foundation/camera/camera_manager.h"

#include "foundation/camera/render_target_scaler.h"
#include "foundation/records/setup_data.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

void CameraManager::OnStart() {
  Screen::renderInterval = SetupData::setupData.renderFrameRate;
  SetVisibility(SetupData::setupData.visibility);
}

void CameraManager::SetVisibility(float metres) {
  for (const Ref<Camera>& camera : cameras) {
    if (camera) camera->farClip = metres;
  }
}

void CameraManager::SetResolution(float scale) {
  for (const Ref<Camera>& camera : cameras) {
    // The scaler is used without a check, so a listed camera must have one.
    if (camera && camera->Owner().Root().Active()) camera->Get<RenderTargetScaler>()->Setup(scale);
  }
}
