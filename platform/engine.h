#pragma once

#include <cstdint>
#include <optional>

/// Owns the world and runs its frames. There is one at a time.
class Engine {
 public:
  struct Options {
    /// The same seed gives the same run. Without one the clock decides.
    std::optional<uint64_t> seed;
  };

  explicit Engine(const Options& options);
  Engine(const Engine&) = delete;
  /// Tells the components that the game quits, then destroys everything.
  ~Engine();

  /// Runs one frame that is `seconds` long.
  void Frame(float seconds);

  /// Runs `farewell` when this engine ends, after the last object has gone.
  static void AtShutdown(void (*farewell)());

  /// Asks whoever runs the frames to stop after this one.
  static void Quit() { quitRequested_ = true; }
  static bool QuitRequested() { return quitRequested_; }

 private:
  static void StepPhysics();

  static inline bool quitRequested_ = false;
};
