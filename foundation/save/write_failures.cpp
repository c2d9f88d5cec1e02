#include "foundation/save/write_failures.h"

#include <algorithm>

#include "foundation/text/text_localizer.h"
#include "platform/engine.h"

std::string WriteFailures::SaveFailed() {
  return TextLocalizer::textSet("セーブに失敗しました", "Save failed");
}

std::string WriteFailures::ScreenshotFailed() {
  return TextLocalizer::textSet("スクリーンショットを保存できませんでした",
                                "The screenshot could not be saved");
}

void WriteFailures::Report(const std::string& text) {
  if (std::ranges::count(untold_, text) > 0) return;
  // What one launch failed to write is no news to the next one in the same process.
  if (untold_.empty()) Engine::AtShutdown([] { untold_.clear(); });
  untold_.push_back(text);
}

std::optional<std::string> WriteFailures::TakeOldest() {
  if (untold_.empty()) return std::nullopt;
  std::string oldest = std::move(untold_.front());
  untold_.erase(untold_.begin());
  return oldest;
}
