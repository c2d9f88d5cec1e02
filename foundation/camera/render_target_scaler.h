#pragma once

#include <memory>

#include "platform/scene/object.h"

class Camera;
class RenderTarget;
struct CommandList;

/// Has the camera of its object draw into a smaller image, which a second camera stretches over the
/// screen.
class RenderTargetScaler : public Component {
 public:
  // Of the image that was made last, by any scaler.
  static inline int width = 0;
  static inline int height = 0;

  float Scale() const { return _scale; }

  void OnEnabled() override;
  void OnStart() override;

  void Initialize();
  void Setup(float scale);

 private:
  float _scale = 1;
  Ref<Camera> _camera;
  Ref<Camera> _backBufferCamera;
  std::shared_ptr<RenderTarget> _frameBuffer;
  std::shared_ptr<CommandList> _commandBuffer;
};
