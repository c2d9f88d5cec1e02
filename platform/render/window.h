#pragma once

#include <chrono>

/// The game's window: it shows the pictures, hands on the devices' events and paces the frames.
class Window {
 public:
  struct Options {
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
  };

  /// Throws, with one line for the player, when there is no display or no OpenGL ES 3.
  explicit Window(const Options& options);
  Window(const Window&) = delete;
  ~Window();

  /// Waits until the next frame is due, takes in events, and tells the seconds since the last one.
  /// Closing the window, SIGINT and SIGTERM ask the engine to quit.
  float BeginFrame();

 private:
  using Clock = std::chrono::steady_clock;

  void WaitForTurn();
  void TakeEvents();

  Clock::time_point frameStart_ = Clock::now();
  Clock::time_point due_ = Clock::now();
};
