#pragma once

#include <string>

#include "platform/scene/object.h"

class Camera;

/// F1 saves the screen into the working folder, under the first name that is free.
class TakeScreenshot : public Component {
 public:
  int screenshotCount = 0;
  std::string imagePath;

  void OnFrame() override;
};

/// A developer's tool: saves one camera's view as a small picture in the streaming folder.
class CaptureCamera : public Component {
 public:
  static constexpr const char* CAPUTURED_PICTURE_SAVE_DIRECTORY = "/";

  Ref<Camera> _captureCamera;

  void OnStart() override { StartRoutine(Capture(128, 128, _captureCamera)); }

 private:
  Routine Capture(int width, int height, Ref<Camera> camera);
};
