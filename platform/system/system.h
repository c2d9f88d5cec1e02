#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

/// A day of the calendar.
struct Date {
  int year = 2000;
  int month = 1;  // 1 to 12
  int day = 1;

  Date PlusDays(int days) const;
  /// The 31st becomes the last day of a shorter month.
  Date PlusMonths(int months) const;
  bool operator==(const Date&) const = default;
};

/// What the game learns from, and asks of, the machine that it runs on.
class System {
 public:
  /// A test's stand-ins for the outside world. What is left empty is the real thing.
  struct Overrides {
    std::optional<bool> japanese;
    std::optional<Date> today;
    std::optional<std::filesystem::path> dataFolder;
    std::function<bool(const std::string&)> openAddress;
    std::optional<std::filesystem::path> streamingFolder;
  };
  static Overrides overrides;

  static constexpr const char* kCompanyName = "MachinakaProject";
  static constexpr const char* kProductName = "Machinaka";
  static const char* Version();

  static bool LanguageIsJapanese();
  static Date Today();
  /// Hands an address to the system's opener. An empty one opens nothing; a failure is a warning.
  static void OpenAddress(const std::string& address);

  /// Where the save file and the preferences live.
  static std::filesystem::path DataFolder();
  /// The folder of the running program.
  static std::filesystem::path ProgramFolder();
  /// The text files that ship with the game.
  static std::filesystem::path StreamingFolder();
  /// A file of the streaming folder, by a path such as "/Text/AOI_HAT_OP.txt".
  static std::optional<std::string> ReadStreamingText(const std::string& path);
  /// The game's one font, if it is installed.
  static std::optional<std::filesystem::path> FontFile();
};
