#include "platform/render/window.h"

#include <SDL.h>

#include <thread>

#include "platform/engine.h"
#include "platform/input/device_events.h"
#include "platform/render/device/context.h"
#include "platform/render/screen.h"

namespace {

/// A little above the display's rate: the limit then only bites where vertical sync is missing.
int SyncedRateLimit() {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Context::Handle()), &mode);
  return (mode.refresh_rate > 0 ? mode.refresh_rate : 60) / Screen::vSyncCount + 2;
}

void FollowWindowSize() {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(Context::Handle(), &width, &height);
  Screen::Resize(width, height);
}

}  // namespace

Window::Window(const Options& options) {
  Context::OpenWindow({options.width, options.height}, options.fullScreen);
  FollowWindowSize();
}

Window::~Window() { Context::Close(); }

float Window::BeginFrame() {
  WaitForTurn();
  TakeEvents();
  FollowWindowSize();
  const Clock::time_point previous = std::exchange(frameStart_, Clock::now());
  return std::chrono::duration<float>(frameStart_ - previous).count();
}

void Window::WaitForTurn() {
  const int rate = Screen::vSyncCount > 0 ? SyncedRateLimit() : Screen::targetFrameRate;
  if (rate <= 0) return;
  // Counting from when the last frame was due keeps the rate exact, though sleep overshoots.
  due_ = std::max(due_ + std::chrono::nanoseconds(1'000'000'000 / rate), Clock::now());
  std::this_thread::sleep_until(due_);
}

void Window::TakeEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) Engine::Quit();
    PostDeviceEvent(event);
  }
}
