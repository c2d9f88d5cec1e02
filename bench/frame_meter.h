#pragma once

#include <ctime>
#include <filesystem>
#include <vector>

class Playtest;

/// Measures real time or, given another clock, the processor's.
class Stopwatch {
 public:
  explicit Stopwatch(clockid_t clock = CLOCK_MONOTONIC) : clock_(clock) { Lap(); }

  /// Milliseconds since it was made or last asked.
  double Lap();

 private:
  clockid_t clock_;
  double start_ = 0;
};

/// Times every frame that the game runs while it exists, and prints the figures when it goes. What
/// the driver does between frames is left out.
class FrameMeter {
 public:
  enum class Frames { kDrawn, kNotDrawn };

  /// When set, a picture is saved there for every second, exactly as it was drawn.
  static inline std::filesystem::path shotFolder;

  /// Runs a few frames first, for the cut to the scene to settle.
  FrameMeter(Playtest& game, Frames frames);
  FrameMeter(const FrameMeter&) = delete;
  ~FrameMeter();

 private:
  /// Processor times stay the same on a busy machine, where real times do not.
  struct Sample {
    double realMs, processorMs, simulationMs, mainThreadMs;
    double triangles, draws, allocations;
  };

  void Begin();
  void Finish(Frames frames);
  double Mean(double Sample::*figure) const;
  double Percentile(double Sample::*figure, size_t percent);

  Playtest& game_;
  Stopwatch real_;
  Stopwatch processor_{CLOCK_PROCESS_CPUTIME_ID};
  Stopwatch mainThread_{CLOCK_THREAD_CPUTIME_ID};
  size_t allocationsBefore_ = 0;
  std::vector<Sample> samples_;
};
