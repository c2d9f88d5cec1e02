#pragma once

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>

/// The console. A logged error that a test did not expect fails that test.
class Log {
 public:
  enum class Level { kInfo, kWarning, kError };
  using Listener = std::function<void(Level, const std::string&)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kInfo, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kWarning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kError, fmt::format(format, std::forward<Args>(args)...));
  }
  static void Write(Level level, const std::string& text);

  /// The listener hears every line for as long as the result is kept.
  [[nodiscard]] static std::shared_ptr<Listener> Listen(Listener listener);
};
