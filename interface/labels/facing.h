#pragma once

#include "platform/render/camera.h"

/// Turns a canvas in the world so that it reads upright through the main camera, if one is on.
inline void FaceMainCamera(Object& canvas) {
  if (const Ref<Camera> camera = Camera::Main()) canvas.SetRotation(camera->Owner().Rotation());
}
