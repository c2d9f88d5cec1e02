/*
 * Two cameras share the work: the object's own draws into an image sized by the scale, and a child
 * camera then runs the command list that copies it to the screen. Each Setup replaces both image
 * and list.
 */
#include "foundation/camera/render_target_scaler.h"

#include "foundation/records/setup_data.h"
#include "platform/render/camera.h"
#include "platform/render/render_target.h"

void RenderTargetScaler::OnEnabled() {
  // The first time there is no camera yet, so this only prepares the pair and leaves the image to
  // OnStart.
  _camera ? Setup(SetupData::setupData.resolution) : Initialize();
}

void RenderTargetScaler::OnStart() { Setup(SetupData::setupData.resolution); }

void RenderTargetScaler::Initialize() {
  _camera = Get<Camera>();
  _backBufferCamera = Owner().AddChild("Back Buffer Camera").Add<Camera>();
  _backBufferCamera->order = _camera->order;
  _backBufferCamera->cullingMask = {};
  _backBufferCamera->clear = Camera::Clear::kNothing;
  _backBufferCamera->multisampled = false;
}

void RenderTargetScaler::Setup(float scale) {
  // The settings reach every camera of an active rig, also one that has never been switched on.
  if (!_camera) Initialize();
  _scale = scale;
  _frameBuffer = std::make_shared<RenderTarget>(scale);
  width = _frameBuffer->Size().x;
  height = _frameBuffer->Size().y;
  _camera->target = _frameBuffer;

  // Without this the list of the previous image would stay and be run as well.
  std::erase(_backBufferCamera->afterEverything, _commandBuffer);
  _commandBuffer =
      std::make_shared<CommandList>(CommandList{"Blit to back buffer", {_frameBuffer}});
  _backBufferCamera->afterEverything.push_back(_commandBuffer);
}
