/*
 * Prints log lines to stderr, leaving out immediate repeats, and passes every line to the
 * listeners, which it holds weakly so that dropping the handle ends the listening.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace {

std::vector<std::weak_ptr<Log::Listener>> listeners;

/// A fault in a per-frame hook would otherwise fill the console with one line.
bool RepeatsLastLine(const std::string& text) {
  static std::string last;
  return std::exchange(last, text) == text;
}

}  // namespace

void Log::Write(Level level, const std::string& text) {
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  if (!RepeatsLastLine(text)) {
    std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], text.c_str());
  }
  // Walks a copy, because a listener may call `Listen` and so change the vector during the loop.
  for (const auto& weak : std::vector(listeners)) {
    if (const auto listener = weak.lock()) (*listener)(level, text);
  }
}

std::shared_ptr<Log::Listener> Log::Listen(Listener listener) {
  std::erase_if(listeners, [](const auto& weak) { return weak.expired(); });
  auto kept = std::make_shared<Listener>(std::move(listener));
  listeners.push_back(kept);
  return kept;
}
