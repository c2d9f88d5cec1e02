/*
 * Creates the single OpenGL context, either with a visible window or hidden for drawing off
 * screen, and holds it in file-level state. OpenWindow and Require choose the video driver and
 * then both go through Create, which sets the attributes and the lasting GL state. Require does
 * nothing once a context exists, so a program that wants a window has to open it first.
 */
#include "platform/render/device/context.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "platform/core/text.h"
#include "platform/system/system.h"

namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool shown = false;
bool software = false;

bool NamesAnyOf(std::string_view name, std::initializer_list<std::string_view> words) {
  return std::ranges::any_of(words, [&](std::string_view word) { return Contains(name, word); });
}

void Create(glm::ivec2 size, uint32_t flags) {
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // before either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // The window needs no depth buffer: the world is drawn into framebuffers and only copied here.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  window = SDL_CreateWindow(System::kProductName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            size.x, size.y, SDL_WINDOW_OPENGL | flags);
  // Creating the context also makes it current, which the GL calls below rely on.
  context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    throw std::runtime_error(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
  }
  software = NamesAnyOf(reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                        {"llvmpipe", "softpipe", "Software"});
  // GL takes counter-clockwise triangles as front faces by default; the meshes here are wound the
  // other way.
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  // The driver lets go of its textures and buffers only with the context. Meshes that statics
  // hold go after this, and then have nothing left to free.
  std::atexit([] { SDL_GL_DeleteContext(std::exchange(context, nullptr)); });
}

}  // namespace

void Context::OpenWindow(glm::ivec2 size, bool fullScreen) {
#ifdef __linux__
  // Where Wayland cannot be running, trying it only prints a complaint of its own.
  if (!std::getenv("XDG_RUNTIME_DIR") && !std::getenv("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
#endif
  // Without a display SDL quietly picks a driver that shows nothing.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
      NamesAnyOf(SDL_GetCurrentVideoDriver(), {"offscreen", "dummy", "evdev"})) {
    throw std::runtime_error("there is no display to open a window on");
  }
  Create(size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  SDL_SetWindowMinimumSize(window, 480, 270);
  // SDL turns text input on along with desktop video, so it is switched off until something asks
  // for it.
  SDL_StopTextInput();
  shown = true;
}

void Context::Require() {
  if (context) return;
  // Otherwise SDL would catch interrupt and terminate signals and turn them into quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The override priority beats a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(fmt::format("cannot draw off screen ({})", SDL_GetError()));
  }
  // The size hardly matters, since the pictures go into framebuffers of their own. `shown` stays
  // false, which is how HasWindow tells the two cases apart.
  Create({16, 16}, SDL_WINDOW_HIDDEN);
}

void Context::Close() {
  // The context goes before its window, and both before the video subsystem that made them.
  SDL_GL_DeleteContext(std::exchange(context, nullptr));
  SDL_DestroyWindow(std::exchange(window, nullptr));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  shown = false;
}

bool Context::IsOpen() { return context != nullptr; }
bool Context::HasWindow() { return shown; }
bool Context::IsSoftware() { return software; }
SDL_Window* Context::Handle() { return window; }

void Context::Present(int swapInterval) {
  static int applied = -1;
  // The interval is passed on only when it differs from the last one.
  if (std::exchange(applied, swapInterval) != swapInterval) SDL_GL_SetSwapInterval(swapInterval);
  SDL_GL_SwapWindow(window);
}
