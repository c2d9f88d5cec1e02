/*
 * Keeps named integers in a map and rewrites their JSON file as a whole on each Set. The first use
 * reads the file, and Close drops the map so that the next use reads it again.
 */
#include "platform/system/preferences.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/system/files.h"
#include "platform/system/system.h"

namespace {

struct Store {
  // Must stay above `file`, whose constructor calls Parse and so fills this map.
  std::map<std::string, int> values;
  StoredFile file{System::DataFolder() / "preferences.json",
                  [this](std::string_view text) { return Parse(text); }};

  bool Parse(std::string_view text) {
    // The parser keeps the last of two equal keys; here the first counts.
    using Event = nlohmann::json::parse_event_t;
    std::string key;
    const auto collect = [&](int depth, Event event, nlohmann::json& item) {
      if (depth == 1 && event == Event::key) key = item;
      if (depth == 1 && event == Event::value && item.is_number_integer() &&
          item == item.get<int>()) {
        // `emplace` leaves an existing key alone: of "a": 1 and a later "a": 2, the 1 stays.
        // Nested values, fractions and numbers too big for an int, such as 3000000000, are passed
        // over.
        values.emplace(key, item.get<int>());
      }
      return true;
    };
    if (nlohmann::json::parse(text, collect, false).is_object()) return true;
    values.clear();
    return false;
  }
};

std::unique_ptr<Store> store;

Store& Open() {
  if (!store) store = std::make_unique<Store>();
  return *store;
}

}  // namespace

bool Preferences::Has(const std::string& key) { return Open().values.contains(key); }

int Preferences::Get(const std::string& key, int fallback) {
  return Has(key) ? Open().values[key] : fallback;
}

bool Preferences::Set(const std::string& key, int value) {
  Open().values[key] = value;
  return Open().file.Write(nlohmann::json(Open().values).dump());
}

void Preferences::Close() { store.reset(); }
