/*
 * Answers what the game asks of the machine: the date, the language, its folders and a font. The
 * date, the language, the opening of addresses and the data and streaming folders look in
 * `overrides` first and turn to the system only when nothing is set there. Nothing is cached, so a
 * changed override counts from the next call.
 */
#include "platform/system/system.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "platform/core/log.h"
#include "platform/system/files.h"

namespace {

namespace chrono = std::chrono;

chrono::year_month_day ToCalendar(const Date& date) {
  return chrono::year(date.year) / date.month / date.day;
}

Date FromCalendar(chrono::year_month_day date) {
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

std::filesystem::path FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  // A relative path counts as unset, so the result would not depend on the working directory.
  return value && value[0] == '/' ? value : "";
}

}  // namespace

System::Overrides System::overrides;

Date Date::PlusDays(int days) const {
  // Counting in days carries over the ends of months: 2024-02-28 plus 2 is 2024-03-01.
  return FromCalendar(chrono::sys_days(ToCalendar(*this)) + chrono::days(days));
}

Date Date::PlusMonths(int months) const {
  const chrono::year_month_day later = ToCalendar(*this) + chrono::months(months);
  // A day the month lacks becomes its last one: 2023-01-31 plus one month is 2023-02-28.
  return FromCalendar(later.ok() ? later : later.year() / later.month() / chrono::last);
}

const char* System::Version() { return MACHINAKA_VERSION; }

bool System::LanguageIsJapanese() {
  if (overrides.japanese) return *overrides.japanese;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  // SDL lists locales by preference and only the first counts, so Japanese in second place gives
  // false.
  const bool japanese =
      locales && locales[0].language && std::string_view(locales[0].language) == "ja";
  SDL_free(locales);
  return japanese;
}

Date System::Today() {
  if (overrides.today) return *overrides.today;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // `tm` counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void System::OpenAddress(const std::string& address) {
  if (address.empty()) return;
  const bool opened =
      overrides.openAddress ? overrides.openAddress(address) : SDL_OpenURL(address.c_str()) == 0;
  if (!opened) Log::Warning("nothing here can open {}", address);
}

std::filesystem::path System::DataFolder() {
  if (overrides.dataFolder) return *overrides.dataFolder;
  std::filesystem::path base = FolderFromEnvironment("XDG_DATA_HOME");
  if (base.empty()) base = FolderFromEnvironment("HOME") / ".local/share";
  return base / "machinaka";
}

std::filesystem::path System::ProgramFolder() {
  // SDL leaves the string to the caller to free, and gives null when it cannot tell the folder.
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), &SDL_free);
  return folder ? folder.get() : "./";
}

std::filesystem::path System::StreamingFolder() {
  if (overrides.streamingFolder) return *overrides.streamingFolder;
  const std::filesystem::path beside = ProgramFolder() / "streaming";
  std::error_code ignored;
  return exists(beside, ignored) ? beside : ProgramFolder() / MACHINAKA_INSTALLED_STREAMING;
}

std::optional<std::string> System::ReadStreamingText(const std::string& path) {
  // Without `relative_path`, a leading slash would make the `/` operator drop the streaming folder
  // altogether.
  return Files::Read(StreamingFolder() / std::filesystem::path(path).relative_path());
}

std::optional<std::filesystem::path> System::FontFile() {
  const char* chosen = std::getenv("MACHINAKA_FONT");
  const std::filesystem::path file =
      chosen ? chosen : "/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf";
  std::error_code ignored;
  // When the variable names no regular file the answer is nothing; the default font is not tried
  // instead.
  if (!is_regular_file(file, ignored)) return std::nullopt;
  return file;
}
