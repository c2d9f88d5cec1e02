#pragma once

#include <chrono>
#include <vector>

class Playtest;

/// Measures real time.
class Stopwatch {
 public:
  /// Milliseconds since it was made or last asked.
  double Lap();

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// Times every frame that the game runs while it exists, and prints the figures when it goes.
class FrameMeter {
 public:
  enum class Frames { kDrawn, kNotDrawn };

  /// Runs some frames first, in which shaders are compiled and meshes uploaded.
  FrameMeter(Playtest& game, Frames frames);
  FrameMeter(const FrameMeter&) = delete;
  ~FrameMeter();

 private:
  void Record(Frames frames);

  Playtest& game_;
  Stopwatch stopwatch_;
  std::vector<double> times_;
  double triangles_ = 0;
  double draws_ = 0;
};
