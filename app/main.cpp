/*
 * Reads the command line, opens the window and runs frames until the engine is asked to quit. Bad
 * arguments end with exit code 2 and an exception from setup or play with EXIT_FAILURE; both print
 * the reason to stderr.
 */
#include <CLI/CLI.hpp>

#include "content/content.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/render/window.h"
#include "platform/system/system.h"

namespace {

constexpr int kBadArguments = 2;

void Play(const Window::Options& options) {
  // Checked before a window opens, so that a missing font ends in main's handler as a plain
  // message.
  if (!System::FontFile()) {
    throw std::runtime_error("the font VL-PGothic-Regular.ttf is missing: install fonts-vlgothic");
  }
  Window window(options);
  Engine engine({});
  LaunchGame();
  while (!Engine::QuitRequested()) engine.Frame(window.BeginFrame());
}

}  // namespace

int main(int argc, char** argv) try {
  Window::Options window;
  CLI::App app("Machinaka: life in a small town", "machinaka");
  app.set_version_flag("--version", fmt::format("{} {}", System::kProductName, System::Version()));
  app.add_option("--width", window.width, "Of the window")->check(CLI::Range(480, 16384));
  app.add_option("--height", window.height, "Of the window")->check(CLI::Range(270, 16384));
  app.add_flag("--full-screen", window.fullScreen, "Fill the display");
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    // Thrown for --help and --version. Success derives from ParseError, so its handler has to come
    // first.
    return app.exit(answered);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "machinaka: {} (see --help)\n", error.what());
    return kBadArguments;
  }
  Play(window);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "machinaka: {}\n", error.what());
  return EXIT_FAILURE;
}
