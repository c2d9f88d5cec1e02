/*
 * Writes pictures to disk, either the whole screen on a key press or one camera's view through a
 * render target of its own.
 */
#include "interface/screen/screenshots.h"

#include "foundation/save/write_failures.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/render_target.h"
#include "platform/render/screen.h"
#include "platform/system/system.h"

void TakeScreenshot::OnFrame() {
  if (!Input::Pressed(Key::kF1)) return;
  // The counter goes on between presses and skips names already taken: if screenshot1.png exists,
  // the first press writes screenshot2.png.
  do {
    imagePath = fmt::format("screenshot{}.png", ++screenshotCount);
  } while (std::filesystem::exists(imagePath));
  Screen::Capture(imagePath, [] { WriteFailures::Report(WriteFailures::ScreenshotFailed()); });
}

Routine CaptureCamera::Capture(int width, int height, Ref<Camera> camera) {
  camera->target = std::make_shared<RenderTarget>(width, height);
  co_await EndOfFrame();
  // Rendered explicitly, so the target holds this camera's view before its pixels are read.
  camera->Render();
  const std::string file =
      System::StreamingFolder().string() + CAPUTURED_PICTURE_SAVE_DIRECTORY + "EXAMPLE_NAME.png";
  if (SavePng(camera->target->ReadPixels(), file)) Log::Info("saved {}", file);
  camera->target->Release();
}
