/*
 * Decides when pictures are drawn and at what quality, leaving the drawing to one Compositor that
 * is made on first use. EndFrame announces the cameras' renders, shows the screen if there is a
 * window, then serves the captures asked for. Snapshots draw first and then read the pixels that
 * are left bound, so nothing may draw in between.
 */
#include "platform/render/graphics.h"

#include "platform/render/camera.h"
#include "platform/render/device/compositor.h"
#include "platform/render/device/context.h"
#include "platform/render/device/device_texture.h"
#include "platform/render/light.h"

namespace {

std::unique_ptr<Compositor> compositor;
struct PendingCapture {
  std::filesystem::path file;
  std::function<void()> whenLost;
};
std::vector<PendingCapture> captures;
int framesRendered = 0;
bool unprepared = false;

Compositor& Device() {
  Context::Require();
  if (!compositor) compositor = std::make_unique<Compositor>();
  return *compositor;
}

Compositor::Quality AffordableQuality() {
  Context::Require();
  return Context::IsSoftware() ? Compositor::Quality::kFast : Compositor::Quality::kFine;
}

void DrawAsShown() {
  // The flag is cleared as it is read, so each PrepareWorld leads to one rehearsal at most.
  if (std::exchange(unprepared, false)) Device().Rehearse(AffordableQuality());
  Device().DrawScreen(AffordableQuality());
}

void AnnounceRender(const Camera& camera) {
  ForEachEffect(camera, [](CameraEffect& effect) { effect.OnBeforeRender(); });
}

}  // namespace

void Screen::Capture(std::filesystem::path file, std::function<void()> whenLost) {
  captures.push_back({std::move(file), std::move(whenLost)});
}

void Camera::Render() {
  AnnounceRender(*this);
  Device().DrawCamera(*this, Compositor::Quality::kFine);
}

Texture Graphics::Snapshot() {
  Device().DrawScreen(Compositor::Quality::kFine);
  return ReadBoundPixels(Screen::Size());
}

Texture Graphics::SnapshotAsShown() {
  DrawAndWait();
  return ReadBoundPixels(Screen::Size());
}

void Graphics::DrawAndWait() {
  DrawAsShown();
  glFinish();
}

void Graphics::PrepareWorld() { unprepared = true; }
void Graphics::RecallPixels(Texture& texture) { DeviceTexture::GiveBack(texture); }

Graphics::Work Graphics::LastWork() { return Tally(); }
int Graphics::FramesRendered() { return framesRendered; }

void Graphics::EndFrame() {
  View::NoteLatest();
  Renderer::AnnounceVisibility();

  // With an interval of 3, frames 0, 3 and 6 are drawn. The maximum avoids a modulo by zero.
  if (Time::FrameCount() % std::max(Screen::renderInterval, 1) == 0) {
    ++framesRendered;
    // Goes by index and asks anew each time, so the list may change while effects run.
    for (size_t i = 0; i < Camera::All().size(); ++i) AnnounceRender(*Camera::All()[i]);
    if (Context::HasWindow()) {
      DrawAsShown();
      Context::Present(Screen::vSyncCount);
    }
  }
  // The list is emptied first, so a capture requested by `whenLost` waits for the next frame.
  for (const PendingCapture& capture : std::exchange(captures, {})) {
    if (SavePng(Snapshot(), capture.file)) {
      Log::Info("saved {}", capture.file.string());
    } else if (capture.whenLost) {
      capture.whenLost();
    }
  }
}

void Graphics::Shutdown() {
  compositor.reset();
  captures.clear();
  framesRendered = 0;
  unprepared = false;
  Lighting::sky = nullptr;
  View::NoteLatest();
}
