#pragma once

#include <optional>
#include <string>
#include <vector>

/// Writes that failed where no screen of their own could say so: the settings as they close, the
/// player's name, the start-up's item table, the launch count, unlocks and screenshots. The next
/// screen that can speak tells the player, once for each text however often it failed; one that
/// fails before the title is told there.
class WriteFailures {
 public:
  /// The slot save's own words: "Save failed".
  static std::string SaveFailed();
  static std::string ScreenshotFailed();

  static void Report(const std::string& text);
  static void ReportSaveFailed() { Report(SaveFailed()); }
  /// The oldest text that nobody has shown yet, which is then shown.
  static std::optional<std::string> TakeOldest();

 private:
  static inline std::vector<std::string> untold_;
};
