#include "bench/frame_meter.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <numeric>
#include <utility>

#include "platform/render/graphics.h"
#include "tests/support/playtest.h"

namespace {

constexpr int kWarmUpFrames = 15;

long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

}  // namespace

double Stopwatch::Lap() {
  const auto previous = std::exchange(start_, std::chrono::steady_clock::now());
  return std::chrono::duration<double, std::milli>(start_ - previous).count();
}

FrameMeter::FrameMeter(Playtest& game, Frames frames) : game_(game) {
  game.afterFrame = [this, frames] { Record(frames); };
  game.Frames(kWarmUpFrames);
  times_.clear();
  triangles_ = draws_ = 0;
}

void FrameMeter::Record(Frames frames) {
  if (frames == Frames::kDrawn) {
    Graphics::DrawAndWait();
    triangles_ += Graphics::LastWork().triangles;
    draws_ += Graphics::LastWork().draws;
  }
  times_.push_back(stopwatch_.Lap());
}

FrameMeter::~FrameMeter() {
  game_.afterFrame = nullptr;
  if (times_.empty() || std::uncaught_exceptions() > 0) return;
  std::ranges::sort(times_);
  const auto count = static_cast<double>(times_.size());
  fmt::print("p99_ms {:.2f}\n", times_[times_.size() * 99 / 100]);
  fmt::print("triangles {:.0f}\ndraws {:.0f}\n", triangles_ / count, draws_ / count);
  fmt::print("peak_rss_mb {}\n", PeakMegabytes());
  fmt::print("ms_per_frame {:.2f}\n", std::reduce(times_.begin(), times_.end()) / count);
}
