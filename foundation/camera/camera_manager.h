#pragma once

#include <vector>

#include "platform/scene/object.h"

class Camera;

/// Lists the game's cameras, each of which has a RenderTargetScaler, for the settings to reach.
class CameraManager : public Component {
 public:
  std::vector<Ref<Camera>> cameras;

  void OnStart() override;

  /// Sets the far clip of every camera.
  void SetVisibility(float metres);
  /// Sets the render scale of every camera whose root object is active.
  void SetResolution(float scale);
};
