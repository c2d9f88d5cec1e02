/*
 * Gives a test a temporary folder, a watch on logged errors and an engine stepped by hand. Stage
 * declares them in that order, so they are destroyed in reverse: errors logged while the engine
 * goes down still reach the watch, and the folder goes last.
 */
#include "tests/support/stage.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/text.h"
#include "platform/system/system.h"

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "machinaka-XXXXXX";
  // mkdtemp writes the chosen name into the string itself.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // The overload with an error code keeps a failed removal from throwing in a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

ErrorWatch::ErrorWatch()
    : listening_(Log::Listen([this](Log::Level level, const std::string& text) {
        if (level == Log::Level::kError) errors_.push_back(text);
      })) {}

ErrorWatch::~ErrorWatch() {
  if (errors_.empty()) return;
  ADD_FAILURE() << errors_.size() << " unexpected errors were logged, first: " << errors_.front();
}

int ErrorWatch::Take(std::string_view part) {
  return static_cast<int>(
      std::erase_if(errors_, [&](const std::string& error) { return Contains(error, part); }));
}

Stage::Stage() : engine({.seed = 1}) {
  System::overrides = {.japanese = false, .today = Date{2025, 4, 14}, .dataFolder = profile.Path()};
}

void Stage::Build(const std::function<void()>& build) {
  Construction construction;
  build();
  construction.Wake();
}

void Stage::Frames(int count) {
  for (int i = 0; i < count; ++i) engine.Frame(kFrame);
}

// The small allowance stops rounding error from adding a frame, as when 0.1 s comes to slightly
// over 3 frames.
void Stage::Wait(float seconds) { Frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-3f))); }

bool Stage::WaitUntil(const std::function<bool()>& condition, float seconds) {
  for (const float end = Time::Now() + seconds; !condition(); Frames()) {
    if (Time::Now() >= end) return false;
  }
  return true;
}
