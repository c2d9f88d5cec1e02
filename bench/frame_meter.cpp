/*
 * Collects a Sample for each frame of a running game. The constructor hooks Begin and Finish
 * around the game's frames, the times and allocations are differences between the readings of the
 * two, and the destructor unhooks them and prints the figures.
 */
#include "bench/frame_meter.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <utility>

#include "bench/allocations.h"
#include "platform/render/graphics.h"
#include "tests/support/playtest.h"

namespace {

constexpr int kWarmUpFrames = 15;
constexpr size_t kFramesPerShot = 30;

long PeakMegabytes() {
  // Linux gives ru_maxrss in kilobytes, as the peak of the process's whole life, loading included.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

}  // namespace

double Stopwatch::Lap() {
  timespec now{};
  clock_gettime(clock_, &now);
  const double previous = std::exchange(start_, now.tv_sec * 1e3 + now.tv_nsec / 1e6);
  return start_ - previous;
}

FrameMeter::FrameMeter(Playtest& game, Frames frames) : game_(game) {
  game.beforeFrame = [this] { Begin(); };
  game.afterFrame = [this, frames] { Finish(frames); };
  game.Frames(kWarmUpFrames);
  // The warm-up frames went through the hooks too. At 15 they stay below the 30 that would save a
  // shot.
  samples_.clear();
}

void FrameMeter::Begin() {
  allocationsBefore_ = AllocationCount();
  for (Stopwatch* stopwatch : {&processor_, &mainThread_, &real_}) stopwatch->Lap();
}

void FrameMeter::Finish(Frames frames) {
  // Simulation ends here. The clock's next lap counts only what follows, so 4 ms here and 3 ms of
  // drawing make a mainThreadMs of 7.
  Sample sample{.simulationMs = mainThread_.Lap()};
  if (frames == Frames::kDrawn) {
    Graphics::DrawAndWait();
    sample.triangles = Graphics::LastWork().triangles;
    sample.draws = Graphics::LastWork().draws;
  }
  sample.realMs = real_.Lap();
  sample.mainThreadMs = sample.simulationMs + mainThread_.Lap();
  sample.processorMs = processor_.Lap();
  sample.allocations = AllocationCount() - allocationsBefore_;
  samples_.push_back(sample);

  // The clocks have been read by now and Begin starts them afresh, so saving a shot is not timed.
  // Sample 30 gives 01.png, sample 60 gives 02.png.
  if (shotFolder.empty() || samples_.size() % kFramesPerShot != 0) return;
  const auto file = shotFolder / fmt::format("{:02}.png", samples_.size() / kFramesPerShot);
  if (!SavePng(Graphics::SnapshotAsShown(), file)) throw std::runtime_error("a shot is lost");
}

double FrameMeter::Mean(double Sample::*figure) const {
  double sum = 0;
  for (const Sample& sample : samples_) sum += sample.*figure;
  return sum / samples_.size();
}

double FrameMeter::Percentile(double Sample::*figure, size_t percent) {
  // Reorders the samples, which the means don't mind. Of 200 samples, percent 99 takes index 198.
  std::ranges::sort(samples_, {}, figure);
  return samples_[samples_.size() * percent / 100].*figure;
}

FrameMeter::~FrameMeter() {
  game_.beforeFrame = game_.afterFrame = nullptr;
  if (samples_.empty() || std::uncaught_exceptions() > 0) return;
  fmt::print("frames {}\n", samples_.size());
  fmt::print("processor_ms {:.2f}\n", Mean(&Sample::processorMs));
  fmt::print("simulation_ms {:.2f}\n", Mean(&Sample::simulationMs));
  fmt::print("main_thread_ms {:.2f}\n", Mean(&Sample::mainThreadMs));
  fmt::print("main_thread_p99_ms {:.2f}\n", Percentile(&Sample::mainThreadMs, 99));
  fmt::print("median_allocations {:.0f}\n", Percentile(&Sample::allocations, 50));
  fmt::print("p99_ms {:.2f}\n", Percentile(&Sample::realMs, 99));
  fmt::print("triangles {:.0f}\n", Mean(&Sample::triangles));
  fmt::print("draws {:.0f}\n", Mean(&Sample::draws));
  fmt::print("peak_rss_mb {}\n", PeakMegabytes());
  fmt::print("ms_per_frame {:.2f}\n", Mean(&Sample::realMs));
}
