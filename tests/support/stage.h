#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/scene/scenes.h"

/// A fresh folder that goes with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Fails the running test for every logged error that the test does not claim.
class ErrorWatch {
 public:
  ErrorWatch();
  ErrorWatch(const ErrorWatch&) = delete;
  ~ErrorWatch();

  /// Claims the errors so far that contain `part`, and tells how many there were.
  int Take(std::string_view part);
  bool Any() const { return !errors_.empty(); }

 private:
  std::vector<std::string> errors_;
  std::shared_ptr<Log::Listener> listening_;
};

/// The real engine with an empty world and an empty profile, in English, for a rule test.
class Stage {
 public:
  static constexpr float kFrame = 1.0f / 30;

  Stage();

  /// Runs `build` with its objects dormant, then wakes them together, as a scene does.
  void Build(const std::function<void()>& build);
  void Frames(int count = 1);
  void Wait(float seconds);
  /// False when `seconds` pass first.
  bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);

  TemporaryFolder profile;
  ErrorWatch errors;
  Engine engine;
};
